#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace benchmarks {

/// Another program, which runs for as long as this lives. What cannot be done throws std::runtime_error.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return mId; }
    /// To its standard input.
    void Write(std::string_view text) const;
    /// Reads its output and its log up to a line that contains a text.
    void WaitForLine(std::string_view text) const;
    /// Processor time, of all its threads.
    double MillisecondsWorked() const;
    /// The most memory that it has had resident.
    double PeakMegabytes() const;

private:
    pid_t mId = 0;
    /// Both ways.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> mChannel{nullptr, std::fclose};
};

/// A size from a process's status, such as "VmRSS" for its resident memory.
double MegabytesOf(pid_t process, const std::string& field);

}  // namespace benchmarks
