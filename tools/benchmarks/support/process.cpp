/*
 * Runs another program with one end of a socket pair as its input, output and log, and keeps the
 * other end as a stream. Write and WaitForLine talk over that stream, while the costs are read
 * from outside, from the program's processor clock and its status under /proc.
 */
#include "support/process.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <stdexcept>

#include "platform/files/descriptor.h"
#include "platform/files/files.h"
#include "support/processor_time.h"

namespace benchmarks {

Process::Process(std::vector<std::string> command) {
    std::array<int, 2> ends{};
    // Both ends close on exec, but the copies that dup2 makes for the three standard streams do
    // not, so the program gets just those.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw std::runtime_error("No channel");
    mChannel.reset(fdopen(ends[0], "r"));
    const platform::Descriptor farEnd(ends[1]);

    // The extra element stays null and ends the argument list, as posix_spawnp requires. The
    // command must not be empty, since its first element names the program.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_adddup2(&actions, farEnd.Number(), stream);
    }
    const int error = posix_spawnp(&mId, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(command[0] + " cannot be started");
}

Process::~Process() {
    // The program gets no chance to shut down by itself. Waiting for it afterwards keeps it from
    // staying behind as a zombie.
    kill(mId, SIGKILL);
    waitpid(mId, nullptr, 0);
}

void Process::Write(std::string_view text) const {
    // Without MSG_NOSIGNAL, writing to a program that has gone would raise SIGPIPE and could end
    // the benchmark too. A partial send also counts as a failure.
    if (send(fileno(mChannel.get()), text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text)) {
        throw std::runtime_error("The program does not listen");
    }
}

void Process::WaitForLine(std::string_view text) const {
    std::array<char, 1024> line{};
    while (std::fgets(line.data(), line.size(), mChannel.get())) {
        if (std::string_view(line.data()).find(text) != std::string_view::npos) return;
    }
    // At the end of the stream fgets leaves the buffer as it was, so the message quotes the last
    // line read.
    throw std::runtime_error(fmt::format("The program ended without saying \"{}\": {}", text, line.data()));
}

double Process::MillisecondsWorked() const {
    clockid_t clock = 0;
    if (clock_getcpuclockid(mId, &clock) != 0) throw std::runtime_error("The program has ended");
    return benchmarks::MillisecondsWorked(clock);
}

double Process::PeakMegabytes() const {
    return MegabytesOf(mId, "VmHWM");
}

double MegabytesOf(pid_t process, const std::string& field) {
    const std::string status = platform::ReadFile(fmt::format("/proc/{}/status", process)).value_or("");
    const std::size_t place = status.find(field + ":");
    if (place == std::string::npos) throw std::runtime_error("The process does not tell its " + field);
    // The kernel gives these sizes in kB, and stod skips the blanks and stops at the unit: "VmRSS:
    // 51200 kB" gives 50.
    return std::stod(status.substr(place + field.size() + 1)) / 1024;
}

}  // namespace benchmarks
