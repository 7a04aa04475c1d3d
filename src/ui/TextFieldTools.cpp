/*
 * Small text helpers for trimming, caseless search and keyboard key captions, none of which keep
 * state.
 */
#include "ui/TextFieldTools.h"

#include "core/toolbox/StringToolbox.h"
#include "core/toolbox/TextCase.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
// Works on whole code points, so a letter encoded in several bytes is lowered as one.
std::string Lower(const std::string& text) {
    auto points = VXToolbox::TextCase::Decode(text);
    for (char32_t& c : points) c = VXToolbox::TextCase::ToLower(c);
    return VXToolbox::TextCase::Encode(points);
}
} // namespace

std::string TextFieldTools::Trimmed(const std::string& text) {
    return std::string(VXToolbox::StringToolbox::Trim(text));
}

bool TextFieldTools::ContainsIgnoringCase(const std::string& text, const std::string& part) {
    // Both sides are lowered first; an empty part counts as contained in any text.
    return Lower(text).find(Lower(part)) != std::string::npos;
}

// Captions are looked up on each call, so after a language change the map has to be fetched again.
std::map<std::string, std::string> TextFieldTools::KeyboardCaptions() {
    return {{"Shift", "\u21E7"},
            {"Back", "\u232B"},
            {"Space", Model::GameText::GetString("#keyboardSpace")},
            {"Submit", Model::GameText::GetString("#playerCreationDone")}};
}

} // namespace QOVA
