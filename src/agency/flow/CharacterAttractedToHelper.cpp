/*
 * Turns an attraction into a text key and then into the line a client speaks, for example MenWomen
 * into "#lobbySpeech04" and its text.
 */
#include "agency/flow/CharacterAttractedToHelper.h"

#include "model/text/GameText.h"

namespace QOVA {

std::string CharacterAttractedToHelper::AttractedToKey(Model::AttractedTo attractedTo) {
    using Model::AttractedTo;
    switch (attractedTo) {
    case AttractedTo::Men: return "#lobbySpeech02";
    case AttractedTo::Women: return "#lobbySpeech03";
    case AttractedTo::MenWomen: return "#lobbySpeech04";
    case AttractedTo::NonBinary: return "#lobbySpeech05";
    case AttractedTo::NonBinaryAndMen: return "#lobbySpeech06";
    case AttractedTo::NonBinaryAndWomen: return "#lobbySpeech07";
    case AttractedTo::All: return "#lobbySpeech08";
    }
    // Reached only by a value that matches no case; the empty key makes
    // GetAttractedToDialogueString return its fixed English phrase without a text lookup.
    return {};
}

std::string CharacterAttractedToHelper::GetAttractedToDialogueString(Model::AttractedTo attractedTo) {
    const std::string key = AttractedToKey(attractedTo);
    return key.empty() ? std::string("something undefined") : Model::GameText::GetString(key);
}

} // namespace QOVA
