#include "platform/TextMarkup.h"

#include <cctype>

namespace Platform {

size_t TextMarkup::FindEndNoParse(std::string_view text, size_t from) {
    for (size_t at = text.find("</", from); at != std::string_view::npos; at = text.find("</", at + 1)) {
        if (text.size() - at < EndNoParse.size()) return std::string_view::npos;
        bool same = true;
        for (size_t i = 2; i < EndNoParse.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(text[at + i])) == EndNoParse[i];
        if (same) return at;
    }
    return std::string_view::npos;
}

std::string TextMarkup::Literal(std::string_view text) {
    if (text.find('<') == std::string_view::npos) return std::string(text);
    // A closing tag typed in the text itself is left outside the literal stretch, where an unmatched
    // closing tag is plain text, and the stretch goes on after it.
    std::string out(NoParse);
    size_t from = 0;
    for (size_t end = FindEndNoParse(text, 0); end != std::string_view::npos; end = FindEndNoParse(text, from)) {
        out.append(text.substr(from, end - from));
        out.append(EndNoParse);
        out.append(text.substr(end, EndNoParse.size()));
        out.append(NoParse);
        from = end + EndNoParse.size();
    }
    out.append(text.substr(from));
    out.append(EndNoParse);
    return out;
}

std::string TextMarkup::ReplaceWithLiteral(std::string text, std::string_view symbol, std::string_view value) {
    if (symbol.empty()) return text;
    const std::string literal = Literal(value);
    for (size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + literal.size()))
        text.replace(at, symbol.size(), literal);
    return text;
}

} // namespace Platform
