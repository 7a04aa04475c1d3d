/*
 * Puts Prefix in front of each text and passes the line to Platform::Log at the level that belongs
 * to the method called; the single instance is built on first use and has no fields.
 */
#include "core/toolbox/Logger.h"

#include <string>

#include "platform/Log.h"

namespace QOVA::Model {
namespace {
void Write(Platform::LogLevel level, std::string_view text) {
    std::string line(Logger::Prefix);
    line += text;
    Platform::Log::Write(level, line);
}
} // namespace

Logger& Logger::Instance() {
    static Logger instance;
    return instance;
}

void Logger::Log(std::string_view text) const { Write(Platform::LogLevel::Message, text); }
void Logger::LogWarning(std::string_view text) const { Write(Platform::LogLevel::Warning, text); }
void Logger::LogError(std::string_view text) const { Write(Platform::LogLevel::Error, text); }

} // namespace QOVA::Model
