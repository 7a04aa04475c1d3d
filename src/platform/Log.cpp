/*
 * Sends each log line to stderr, unless that is muted, and then to the attached sinks in the order
 * they were added. Message, Warning and Error only pick the level for Write, while AddSink and
 * RemoveSink edit the list that Write copies before it calls out.
 */
#include "platform/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace Platform {
namespace {
struct SinkEntry {
    int handle;
    Log::Sink sink;
};
std::vector<SinkEntry>& Sinks() {
    // Built on first use, so a static initialiser in another source can already log or add a sink.
    static std::vector<SinkEntry> sinks;
    return sinks;
}
int g_nextHandle = 1;
bool g_echo = true;
} // namespace

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    std::string line(text);
    if (g_echo) {
        const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", tag, line.c_str());
    }
    // Copy so a sink may add or remove sinks while being called.
    auto sinks = Sinks();
    for (auto& entry : sinks) entry.sink(level, line);
}

int Log::AddSink(Sink sink) {
    int handle = g_nextHandle++;
    Sinks().push_back({handle, std::move(sink)});
    return handle;
}

// Handles come from a rising counter, so removing one twice finds no match and does nothing.
void Log::RemoveSink(int handle) {
    auto& sinks = Sinks();
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->handle == handle) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetEchoToStderr(bool echo) { g_echo = echo; }
bool Log::EchoToStderr() { return g_echo; }

} // namespace Platform
