#pragma once
#include <string_view>

namespace QOVA::Model {

// The model's log. Records report here without knowing the engine; every line goes into the one
// engine log (Platform::Log) with "MODEL: " in front, so the game and the tests see the same lines.
class Logger {
public:
    static constexpr std::string_view Prefix = "MODEL: ";

    static Logger& Instance();

    void Log(std::string_view text) const;
    void LogWarning(std::string_view text) const;
    void LogError(std::string_view text) const;
};

} // namespace QOVA::Model
