/*
 * Ties the playlist filter of a story's logic handler to the game's current text language.
 */
#include "date/flow/LocalisedPlaylistNodeValidation.h"

#include "core/story/LogicNodeHandler.h"
#include "core/story/StoryManager.h"
#include "model/text/GameText.h"

namespace QOVA {

bool LocalisedPlaylistNodeValidation::ValidateForCurrentLanguage(const std::string& outputName) const {
    return OrvaData::LogicNodeHandler::LanguageFilter(Model::GameText::Language())(outputName);
}

void LocalisedPlaylistNodeValidation::Install(OrvaData::StoryManager& manager) {
    if (auto* logic = manager.LogicNodeHandler()) {
        // The callback holds its own copy of the stateless filter, so nothing else has to outlive
        // Install for it to work.
        logic->SetPlaylistItemFilterCallback([validation = LocalisedPlaylistNodeValidation()](const std::string& name) {
            return validation.ValidateForCurrentLanguage(name);
        });
    }
}

} // namespace QOVA
