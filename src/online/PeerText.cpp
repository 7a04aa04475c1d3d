#include "online/PeerText.h"

namespace QOVA {

std::string PeerText::Plain(const std::string& text, std::size_t maxCharacters) {
    std::string result;
    result.reserve(text.size() < 4 * maxCharacters ? text.size() : 4 * maxCharacters);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < maxCharacters;) {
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
        // Line breaks, tabs and other control characters would break a one-line label.
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        if (!control) {
            result.append(text, i, length);
            ++characters;
        }
        i += length;
    }
    return result;
}

} // namespace QOVA
