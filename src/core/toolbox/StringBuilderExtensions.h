#pragma once
#include <string>
#include <string_view>

namespace QOVA {

// Searches on a growable text buffer without copying it into a new string.
class StringBuilderExtensions {
public:
    static int IndexOf(const std::string& buffer, std::string_view text);
    // First position p with start <= p < end where the whole text occurs; only its first
    // character must lie before end. -1 when the text is empty or not found.
    static int IndexOf(const std::string& buffer, std::string_view text, int start, int end);
    static bool Contains(const std::string& buffer, std::string_view text);
    // Whether the whole text occurs inside [start, end).
    static bool Contains(const std::string& buffer, std::string_view text, int start, int end);
    static void Clear(std::string& buffer) { buffer.clear(); }
};

} // namespace QOVA
