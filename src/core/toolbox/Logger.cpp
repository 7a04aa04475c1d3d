#include "core/toolbox/Logger.h"

#include <utility>

namespace QOVA::Model {
namespace {
std::unique_ptr<Logger>& Holder() {
    static std::unique_ptr<Logger> instance;
    return instance;
}
} // namespace

Logger& Logger::Instance() {
    auto& instance = Holder();
    if (!instance) instance = std::make_unique<Logger>();
    return *instance;
}

Logger& Logger::NewInstance() {
    Holder() = std::make_unique<Logger>();
    return *Holder();
}

void Logger::AddMessageLogger(Listener listener) { if (listener) _messageListeners.push_back(std::move(listener)); }
void Logger::AddWarningLogger(Listener listener) { if (listener) _warningListeners.push_back(std::move(listener)); }
void Logger::AddErrorLogger(Listener listener) { if (listener) _errorListeners.push_back(std::move(listener)); }

void Logger::Log(std::string_view text) const { Call(_messageListeners, text); }
void Logger::LogWarning(std::string_view text) const { Call(_warningListeners, text); }
void Logger::LogError(std::string_view text) const { Call(_errorListeners, text); }

void Logger::Call(const std::vector<Listener>& listeners, std::string_view text) {
    std::string line(text);
    // Copied: a listener may add listeners while it runs.
    auto current = listeners;
    for (auto& listener : current) listener(line);
}

} // namespace QOVA::Model
