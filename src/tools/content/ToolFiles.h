#pragma once
#include <string>
#include <string_view>

namespace QOVA::Tools {

// File helpers of the content tools.
struct ToolFiles {
    // Writes the whole file, creating its folder when missing; false (logged) on failure.
    static bool WriteText(const std::string& path, std::string_view text);
    // False (logged) when the file is missing or unreadable.
    static bool ReadText(const std::string& path, std::string& text);
    // A name fit to be part of a file name: letters, digits, "_" and "-" only (blanks become "_",
    // separators, dots and everything else are dropped), at most maxLength bytes; "character" when
    // nothing is left.
    static std::string SafeFileName(std::string_view name, std::size_t maxLength = 48);
};

} // namespace QOVA::Tools
