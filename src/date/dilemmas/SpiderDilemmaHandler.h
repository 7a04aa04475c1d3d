#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/physics/SpiderMiniGame.h"

namespace QOVA {

// "Spider": a spider drops onto the table; trap it, then call the waiter or show it to the
// candidate, which only a controlling candidate minds.
class SpiderDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<SpiderMiniGame> {
public:
    static constexpr int ControllingTrait = 1;
    static constexpr const char* OutcomesCounter = "spiderOutcomesFound";
    SpiderDilemmaHandler();
    std::string StoryName() const override { return "Spider"; }

    // The story's branch after the player's choice.
    static std::string ChoiceOutcome(bool showedCandidate, bool success);
    // Records the choice (its unique flag included); false for a value that is no choice.
    bool RecordChoice(SpiderMiniGameResult choice, bool candidateControlling);
    static std::optional<std::string> CompletionOutput(SpiderMiniGameResult result);
    bool ShowedCandidate() const { return _showedCandidate; }
    bool ChoiceSucceeded() const { return _success; }
    // True while the story waits at "Show Choice Bubble".
    bool AwaitingChoice() const { return static_cast<bool>(_choiceFollower); }

private:
    void AnimateSpider(OrvaData::StoryContext& context);
    void PlayMinigame(OrvaData::StoryContext& context);
    void ShowChoiceBubble(OrvaData::StoryContext& context);
    void RemoveSpider(OrvaData::StoryContext& context);
    static bool CandidateIsControlling();

    OutputFollower _choiceFollower;
    bool _showedCandidate = false;
    bool _success = false;
};

} // namespace QOVA
