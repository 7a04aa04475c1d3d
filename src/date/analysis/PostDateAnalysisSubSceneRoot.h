#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "date/analysis/PostDateAnalysis.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "model/dates/DateOutcome.h"
#include "platform/Math.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace QOVA {

class PostDateAnalysisCharactersUI;
class PostDateAnalysisHeartsUI;
class PostDateAnalysisReputationUI;
class PostDateAnalysisTotalCoinsUI;
class SceneCharacter;
class UIButton;
class UIFullscreenButton;
class UINameBadge;

// The last screen of a date: the outcome and its stars, then four panels one after another (the
// hearts, both characters' parting words and tips, the coin rows with the total, the reputation
// card). The coin total flies to the root's coin counter and is paid when it lands; the card pays the
// pearls, experience and reputation. A tap anywhere (or Submit) skips to the card, each reward still
// credited once, and Continue leaves for the date's end.
class PostDateAnalysisSubSceneRoot : public SubSceneRoot {
public:
    // Longest a reward flight is waited for before its amount is paid without it.
    static constexpr float MaxFlightSeconds = 6;
    // The panels in the order they play.
    enum class Stage { Title, Hearts, Characters, Coins, Reputation, Done };

    struct LabelStyle {
        Platform::Color colour{1, 1, 1, 1};
        std::optional<std::pair<Platform::Color, Platform::Color>> gradient; // the bad style's only
        int outlineWidth = 0;
        Platform::Color outlineColour{0, 0, 0, 1};
    };

    struct Parts {
        SceneCharacter* client = nullptr;
        SceneCharacter* candidate = nullptr;
        Engine::UI::Label* clientName = nullptr;
        Engine::UI::Label* candidateName = nullptr;
        Engine::UI::Label* label = nullptr;                 // the outcome
        Engine::UI::Label* labelContainer = nullptr;        // behind it, with the same text
        Engine::UI::Label* summary = nullptr;
        LabelStyle goodStyle, badStyle;
        UIFullscreenButton* fullscreenButton = nullptr;     // skips the first panels
        UIButton* continueButton = nullptr;
        Engine::GameObject* stars = nullptr;                // its child images show for a good outcome
        PostDateAnalysisHeartsUI* hearts = nullptr;
        PostDateAnalysisCharactersUI* characters = nullptr;
        PostDateAnalysisTotalCoinsUI* totalCoins = nullptr;
        PostDateAnalysisReputationUI* reputation = nullptr;
        Engine::GameObject* canvas = nullptr;
    };
    void SetParts(const Parts& parts);

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void CreateTestData() override;

    // The panels before the reputation card at their end at once; the coin total flies now, unless
    // it is already on its way, and the card plays as usual.
    void Skip();
    // Moves the date on (the Continue button).
    void ContinueButtonClicked();
    // Kept for the date's flow and its tests: the same as the Continue button.
    void Continue() { ContinueButtonClicked(); }

    Model::DateOutcome DateOutcome() const { return _analysis.Get().outcome; }
    Stage CurrentStage() const { return _stage; }
    const DateAnalysis::PostDateAnalysis& Analysis() const { return _analysis; }
    UIButton* ContinueButton() const { return _parts.continueButton; }
    UIFullscreenButton* SkipButton() const { return _parts.fullscreenButton; }
    const Parts& GetParts() const { return _parts; }
    // Hearts on screen: three for a match, else the hearts the analysis counted.
    int HeartsShown() const;
    UINameBadge* NameBadge() const;
    // The coin total has set off for the counter (it pays on landing).
    bool CoinsFlying() const;
    Engine::GameObject* Canvas() const { return _parts.canvas; }

    // The fee row's title for a reputation tier (1..5).
    static std::string FeeTitleKey(int reputationTier);
    // The date-number bonus row's label: "#2datebonus", none for a first date, else "#3datebonus".
    static std::string DateBonusKey(int dateNumber);

private:
    Engine::Routine SceneSequence();
    Engine::Routine SkipSequence();
    // The coins away, then the card to its end and Continue.
    Engine::Routine PlayCard();
    void ShowTitle();
    void SetLabel(const std::string& text, bool good);
    void FlyCoins();
    void LandCoins();
    void SetStage(Stage stage);
    void Finish();
    void CreditEverything();
    void Focus(Engine::GameObject* object);
    std::vector<Engine::UI::Image*> Stars() const;

    Parts _parts;
    DateAnalysis::PostDateAnalysis _analysis;
    Stage _stage = Stage::Title;
    Engine::RoutineHandle _sequence;
    bool _begun = false;
    bool _skipped = false;
    bool _continued = false;
    bool _coinFlightStarted = false;
};

} // namespace QOVA
