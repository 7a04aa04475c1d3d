#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Message, Warning, Error };

// The engine log: every line goes to stderr and to each attached sink (tests capture lines this way).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns a handle for RemoveSink. Sinks run synchronously in the order added.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);

    // Mutes the stderr copy (tests that log on purpose keep their output readable).
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
};

} // namespace Platform
