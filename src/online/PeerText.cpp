#include "online/PeerText.h"

namespace QOVA {

namespace {
// Characters that would break a one-line label or turn the text around: C0 and C1 controls
// (U+0085 among them), the line and paragraph separators, and the bidirectional marks, embeddings,
// overrides and isolates.
bool Dropped(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x061C || c == 0x200E ||
           c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}
} // namespace

std::string PeerText::Plain(const std::string& text, std::size_t maxCharacters) {
    std::string result;
    result.reserve(text.size() < 4 * maxCharacters ? text.size() : 4 * maxCharacters);
    std::size_t characters = 0;
    // Where the last "<" not yet closed by ">" was put, so a cut never leaves half a tag.
    std::size_t openTagAt = std::string::npos;
    bool cut = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Overlong forms, surrogates and values past U+10FFFF are no characters.
        static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < Least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            ++i;
            continue;
        }
        if (!Dropped(c)) {
            if (characters == maxCharacters) {
                cut = true;
                break;
            }
            if (c == '<') openTagAt = result.size();
            if (c == '>') openTagAt = std::string::npos;
            result.append(text, i, length);
            ++characters;
        }
        i += length;
    }
    // Cut inside what looks like a tag: the cut goes back to before it.
    if (cut && openTagAt != std::string::npos) result.resize(openTagAt);
    return result;
}

} // namespace QOVA
