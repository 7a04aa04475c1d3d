#pragma once
#include <cstddef>
#include <string>

namespace QOVA {

// Text another player wrote (user names, leaderboard neighbours, names inside avatars and
// letters). It is kept as plain text: control characters dropped and the length capped, and the
// screens show it through plain-text labels, never as markup or "@" symbols.
class PeerText {
public:
    static constexpr std::size_t MaxNameLength = 32;
    static constexpr std::size_t MaxIdLength = 64;

    // At most `maxCharacters` characters (code points), cut on a character boundary.
    static std::string Plain(const std::string& text, std::size_t maxCharacters = MaxNameLength);
};

} // namespace QOVA
