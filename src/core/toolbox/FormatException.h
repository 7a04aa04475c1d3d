#pragma once
#include <stdexcept>
#include <string>

namespace VXToolbox {

// Raised by the toolbox's Parse operations on a text that is not a number or flag.
class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace VXToolbox
