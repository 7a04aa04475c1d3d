#pragma once
#include <string>
#include <string_view>

namespace OrvaData {

// The story library's own small helpers.
class ToolBox {
public:
    // Ordinal equality, lengths compared first. An absent string (nullptr) equals only another absent one.
    static bool StringCompare(std::string_view a, std::string_view b) { return a.size() == b.size() && a == b; }
    static bool StringCompare(const std::string* a, const std::string* b) {
        if (a == nullptr || b == nullptr) {
            return a == b;
        }
        return StringCompare(std::string_view(*a), std::string_view(*b));
    }
};

} // namespace OrvaData
