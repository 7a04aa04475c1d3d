#pragma once
#include <map>
#include <string>

namespace QOVA {

// Shared by the text fields and the search bar.
struct TextFieldTools {
    // The text without white space at either end.
    static std::string Trimmed(const std::string& text);
    // Whether `text` holds `part`, letter case ignored (the Latin letters the game is written in).
    static bool ContainsIgnoringCase(const std::string& text, const std::string& part);
    // What an on-screen keyboard's keys show: Shift and delete as their signs, the wide keys what
    // they do in the player's language.
    static std::map<std::string, std::string> KeyboardCaptions();
};

} // namespace QOVA
