#pragma once
#include <string>

namespace QOVA::Model {

// The progression records' shorthand for the model logger (message, warning and error levels).
struct ModelLog {
    static void Message(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
};

} // namespace QOVA::Model
