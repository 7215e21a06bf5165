#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogLine {
    LogType type = LogType::Log;
    std::string message;
    /// For an exception, the callback that it ended, with its component and object.
    std::string trace;

    bool IsProblem() const { return type != LogType::Log && type != LogType::Warning; }
};

/// The process's log. It prints nothing itself: whoever wants the lines listens.
namespace Log {

using Listener = std::function<void(const LogLine&)>;
/// Keeps a listener subscribed for as long as it is held.
using Subscription = std::shared_ptr<Listener>;

[[nodiscard]] Subscription Listen(Listener listener);
/// A line written by a listener does not come back to that listener.
void Write(const LogLine& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogType::Log, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogType::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

/// For faults of the program or its surroundings. A sound run logs none.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogType::Error, fmt::format(format, std::forward<Args>(args)...)});
}

}  // namespace Log
}  // namespace engine
