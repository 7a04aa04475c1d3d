/*
 * Finds text in a string buffer by comparing at each position, allocating nothing. The short
 * overloads search the whole buffer, and the ranged ones first clamp start and end to it, so
 * out-of-range bounds are accepted.
 */
#include "core/toolbox/StringBuilderExtensions.h"

#include <algorithm>

namespace QOVA {

int StringBuilderExtensions::IndexOf(const std::string& buffer, std::string_view text) {
    return IndexOf(buffer, text, 0, static_cast<int>(buffer.size()));
}

int StringBuilderExtensions::IndexOf(const std::string& buffer, std::string_view text, int start, int end) {
    if (text.empty()) return -1;
    const int size = static_cast<int>(buffer.size());
    start = std::max(start, 0);
    end = std::min(end, size);
    const int textLength = static_cast<int>(text.size());
    // A match may run past end but not past the buffer: "cd" in "abcdef" with end 3 is found at 2.
    for (int p = start; p < end && p + textLength <= size; ++p)
        if (buffer.compare(static_cast<std::size_t>(p), text.size(), text) == 0) return p;
    return -1;
}

bool StringBuilderExtensions::Contains(const std::string& buffer, std::string_view text) {
    return Contains(buffer, text, 0, static_cast<int>(buffer.size()));
}

bool StringBuilderExtensions::Contains(const std::string& buffer, std::string_view text, int start, int end) {
    if (text.empty()) return false;
    const int size = static_cast<int>(buffer.size());
    start = std::max(start, 0);
    end = std::min(end, size);
    const int textLength = static_cast<int>(text.size());
    // Here the match must finish by end, so the same search gives false.
    for (int p = start; p + textLength <= end; ++p)
        if (buffer.compare(static_cast<std::size_t>(p), text.size(), text) == 0) return true;
    return false;
}

} // namespace QOVA
