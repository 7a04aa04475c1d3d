/*
 * Turns UTF-8 text into code points and back, and classifies or changes the letter case of single
 * code points by range arithmetic instead of locale tables. Decode and Append are counterparts: a
 * byte that fits no sequence becomes a code point in 0xDC80 to 0xDCFF, which Append writes out
 * again as that one byte. The case methods share the two range helpers, so a changed range shifts
 * IsUpper, IsLower, ToUpper and ToLower together. MapFirst combines decoding, a caller's mapping
 * and Append for the first character only.
 */
#include "core/toolbox/TextCase.h"

namespace VXToolbox {
namespace {

// Latin Extended-A pairs upper/lower: even-odd in these ranges, odd-even in the others.
bool EvenUpperRange(char32_t c) { return (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177); }
// The parity flips because 0x138 and 0x178 stand outside the pairs; 0x139 is upper and 0x13A its
// lower form.
bool OddUpperRange(char32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }

// Gives the byte count announced by a lead byte, or 0 for a byte that cannot start a sequence,
// such as a continuation byte.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

} // namespace

std::vector<char32_t> TextCase::Decode(std::string_view text) {
    std::vector<char32_t> out;
    // Each code point uses up at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t len = SequenceLength(lead);
        // The length check keeps a sequence cut off at the end of the text from being read past
        // it.
        bool valid = len > 0 && i + len <= text.size();
        char32_t c = 0;
        if (valid) {
            // The shift leaves just the payload bits of the lead: 0x1F for two bytes, 0x0F for
            // three, 0x07 for four. Bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
            c = len == 1 ? lead : lead & (0x7F >> len);
            for (size_t k = 1; k < len; ++k) {
                auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                c = (c << 6) | (next & 0x3F);
            }
        }
        if (!valid) {
            // A stray byte stands for itself so that nothing is lost on the way back.
            out.push_back(0xDC00 + lead);
            // Moves on by one byte only, so a good character right after a broken lead is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

void TextCase::Append(std::string& out, char32_t c) {
    // Must be tested before the three-byte branch, which would otherwise write an escaped stray
    // byte as three bytes.
    if (c >= 0xDC80 && c <= 0xDCFF) {
        out += static_cast<char>(c - 0xDC00);
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string TextCase::Encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

bool TextCase::IsLetter(char32_t c) {
    if (c < 0x80) return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7) return false;
    // Escaped stray bytes are no letters.
    if (c >= 0xDC80 && c <= 0xDCFF) return false;
    // Punctuation, symbols, private use and pictographs are not letters; other scripts are.
    if ((c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xE000 && c <= 0xF8FF) || c >= 0x1F000)
        return false;
    return true;
}

bool TextCase::IsUpper(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z';
    if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
    if (EvenUpperRange(c)) return c % 2 == 0;
    if (OddUpperRange(c)) return c % 2 == 1;
    return c == 0x178;
}

bool TextCase::IsLower(char32_t c) {
    if (c < 0x80) return c >= U'a' && c <= U'z';
    // These three, like 0xDF, 0x138, 0x149 and 0x17F, count as lower case, yet ToUpper returns
    // them unchanged.
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
    if (c >= 0xDF && c <= 0xFF) return c != 0xF7;
    if (EvenUpperRange(c)) return c % 2 == 1;
    if (OddUpperRange(c)) return c % 2 == 0;
    return c == 0x138 || c == 0x149 || c == 0x17F;
}

char32_t TextCase::ToUpper(char32_t c) {
    if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    // The capital of 0xFF lies outside Latin-1, so subtracting 32 does not work here; ToLower has
    // the matching exception for 0x178.
    if (c == 0xFF) return 0x178;
    if (EvenUpperRange(c) && c % 2 == 1) return c - 1;
    if (OddUpperRange(c) && c % 2 == 0) return c - 1;
    return c;
}

char32_t TextCase::ToLower(char32_t c) {
    if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (EvenUpperRange(c) && c % 2 == 0) return c + 1;
    if (OddUpperRange(c) && c % 2 == 1) return c + 1;
    return c;
}

std::string TextCase::MapFirst(const std::string& text, char32_t (*map)(char32_t)) {
    if (text.empty()) return text;
    auto lead = static_cast<unsigned char>(text[0]);
    size_t len = SequenceLength(lead);
    // Text that starts with a stray or cut-off sequence is returned unchanged.
    if (len == 0 || len > text.size()) return text;
    auto first = Decode(std::string_view(text).substr(0, len));
    // A bad continuation byte makes Decode return several entries for this one sequence, so
    // anything but a single entry means malformed input.
    if (first.size() != 1) return text;
    std::string out;
    Append(out, map(first[0]));
    out.append(text, len, std::string::npos);
    return out;
}

} // namespace VXToolbox
