#pragma once
#include <cstddef>
#include <string>

namespace QOVA {

// Text another player wrote (user names, leaderboard neighbours, names inside avatars and
// letters). It is kept as plain text: control, line-separator and bidirectional characters dropped
// and the length capped, and the screens show it through plain-text labels (or, inside a sentence,
// through `TextMarkup::Literal`), never as markup or "@" symbols.
class PeerText {
public:
    static constexpr std::size_t MaxNameLength = 32;
    static constexpr std::size_t MaxIdLength = 64;

    // At most `maxCharacters` characters (code points), cut on a character boundary and never
    // inside a "<...>" tag (a cut there goes back to before the "<").
    static std::string Plain(const std::string& text, std::size_t maxCharacters = MaxNameLength);
};

} // namespace QOVA
