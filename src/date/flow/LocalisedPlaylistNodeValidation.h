#pragma once
#include <string>

namespace OrvaData {
class StoryManager;
}

namespace QOVA {

// Lets one story hold lines for English and for the translations side by side: in English a
// playlist never draws an output whose name begins with "loc", in any other language only those.
class LocalisedPlaylistNodeValidation {
public:
    // Read at each draw, so a language changed mid-story is followed at once.
    bool ValidateForCurrentLanguage(const std::string& outputName) const;
    // Makes this filter the playlist filter of the manager's logic handler.
    static void Install(OrvaData::StoryManager& manager);
};

} // namespace QOVA
