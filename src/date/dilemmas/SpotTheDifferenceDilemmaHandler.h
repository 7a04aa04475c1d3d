/*
 * Declares the handler for the appearance-change dilemma, whose two private node methods share the
 * minigame held by the base class. The result mapping is inline and free of side effects;
 * reporting is left to the caller.
 */
#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/appearance/SpotTheDifferenceMiniGame.h"

namespace QOVA {

// "Spot the Difference": the candidate comes back from the restroom with one thing changed.
class SpotTheDifferenceDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<SpotTheDifferenceMiniGame> {
public:
    SpotTheDifferenceDilemmaHandler();
    std::string StoryName() const override { return "Spot the Difference"; }
    // Anything but Success or Fail gives nullopt without a log line, so callers must handle the
    // empty case themselves.
    static std::optional<std::string> OutputFor(SpotTheDifferenceMiniGameResult result) {
        if (result == SpotTheDifferenceMiniGameResult::Success) return "Success";
        if (result == SpotTheDifferenceMiniGameResult::Fail) return "Fail";
        return std::nullopt;
    }

private:
    void ChangeCandidateAppearance(OrvaData::StoryContext& context);
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
