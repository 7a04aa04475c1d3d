#pragma once
#include <string>
#include <string_view>

namespace Platform {

// The rich-text markup that labels read ("<b>", "<color=...>", "<size=...>", "<sprite ...>").
// Text between "<noparse>" and "</noparse>" is shown as it stands.
class TextMarkup {
public:
    static constexpr std::string_view NoParse = "<noparse>";
    static constexpr std::string_view EndNoParse = "</noparse>";

    // A person's text (a typed name, a friend's user name) made safe to put into marked-up text: it
    // is drawn as the characters typed. Text without "<" is returned unchanged.
    static std::string Literal(std::string_view text);
    // `text` with every `symbol` replaced by `value` drawn as typed (through `Literal`): how a
    // person's name goes into a sentence.
    static std::string ReplaceWithLiteral(std::string text, std::string_view symbol, std::string_view value);
    // Where the next "</noparse>" starts at or after `from`, in any letter case; npos when none.
    static size_t FindEndNoParse(std::string_view text, size_t from);
};

} // namespace Platform
