#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace VXToolbox {

// UTF-8 code points and the culture-independent letter case of the Latin scripts the game is
// written in (ASCII, Latin-1 and Latin Extended-A); other characters keep their case.
class TextCase {
public:
    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(const std::vector<char32_t>& codePoints);
    static void Append(std::string& out, char32_t c);

    static bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
    static bool IsLetter(char32_t c);
    static bool IsUpper(char32_t c);
    static bool IsLower(char32_t c);
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);

    // The text with its first character mapped, the rest unchanged.
    static std::string MapFirst(const std::string& text, char32_t (*map)(char32_t));
};

// An ASCII digit; no byte of a multi-byte UTF-8 character is one.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace VXToolbox
