#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QOVA::Model {

// The model's logging hub: records report here without knowing where the lines go. The game
// connects one listener per level to the engine log ("MODEL: " before the text); a line
// logged with no listener goes nowhere.
class Logger {
public:
    using Listener = std::function<void(const std::string&)>;

    static Logger& Instance();
    // Drops the instance with all its listeners and makes a new one. References to the old
    // instance must not be kept across this call.
    static Logger& NewInstance();

    void AddMessageLogger(Listener listener);
    void AddWarningLogger(Listener listener);
    void AddErrorLogger(Listener listener);

    void Log(std::string_view text) const;
    void LogWarning(std::string_view text) const;
    void LogError(std::string_view text) const;

private:
    static void Call(const std::vector<Listener>& listeners, std::string_view text);

    std::vector<Listener> _messageListeners;
    std::vector<Listener> _warningListeners;
    std::vector<Listener> _errorListeners;
};

} // namespace QOVA::Model
