/*
 * Turns hexadecimal colour codes into colours with float channels. TryHexToColor trims the text,
 * checks its length and digits, and writes the result only when all of them pass; HexToColor wraps
 * it and puts white in place of a failure.
 */
#include "core/toolbox/ColorToolbox.h"

namespace VXToolbox {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool ColorToolbox::TryHexToColor(std::string_view text, Platform::Color& color) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    int digits[8];
    // This length check also keeps the loop below inside digits[8].
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if ((digits[i] = HexDigit(text[i])) < 0) return false;
    // Alpha starts at 255, so the 3 and 6 digit forms come out opaque.
    int channels[4] = {255, 255, 255, 255};
    bool shortForm = text.size() <= 4;
    int count = static_cast<int>(shortForm ? text.size() : text.size() / 2);
    // A short digit stands for itself doubled, d * 16 + d = d * 17: "#F80" gives 255, 136, 0, the
    // same as "#FF8800".
    for (int k = 0; k < count; ++k) channels[k] = shortForm ? digits[k] * 17 : digits[2 * k] * 16 + digits[2 * k + 1];
    color = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

Platform::Color ColorToolbox::HexToColor(std::string_view text) {
    Platform::Color color = Platform::Color::White();
    if (!TryHexToColor(text, color)) return Platform::Color::White();
    return color;
}

} // namespace VXToolbox
