#pragma once
#include <string>
#include <utility>
#include <vector>

#include "date/analysis/PostDateAnalysis.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/ObjectRef.h"
#include "model/dates/DateOutcome.h"
#include "shell/SubSceneRoot.h"

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace QOVA {

class SceneCharacter;
class UIButton;
class UINameBadge;

// The last screen of a date: the outcome, the hearts, both characters' parting comments and tips,
// the coin rows and the reputation card, played one after another. The coin total flies to the
// root's coin counter and is paid when it lands; the card sends the pearls flying to their counter,
// runs the badge's experience bar and moves its reputation gauge. A tap skips the panels before the
// card; each reward is credited once either way, and Continue leaves for the date's end.
class PostDateAnalysisSubSceneRoot : public SubSceneRoot {
public:
    // Longest a reward flight is waited for before its amount is paid without it.
    static constexpr float MaxFlightSeconds = 6;
    // The panels in the order they play.
    enum class Stage { Title, Hearts, Characters, Coins, Reputation, Done };

    struct Timings {
        float title = 1.0f;
        float hearts = 1.0f;
        float characters = 1.5f;
        float coins = 1.5f;
        float reputation = 1.5f;
    };

    struct Parts {
        Engine::UI::Label* label = nullptr;
        Engine::UI::Label* summary = nullptr;
        std::vector<Engine::UI::Image*> stars;
        std::vector<Engine::UI::Image*> hearts;
        SceneCharacter* client = nullptr;
        SceneCharacter* candidate = nullptr;
        Engine::UI::Label* clientName = nullptr;
        Engine::UI::Label* candidateName = nullptr;
        Engine::UI::Label* clientComment = nullptr;
        Engine::UI::Label* candidateComment = nullptr;
        Engine::UI::Label* clientTip = nullptr;
        Engine::UI::Label* candidateTip = nullptr;
        Engine::GameObject* commentCards = nullptr;
        Engine::GameObject* coinPanel = nullptr;
        Engine::UI::Label* coinRows = nullptr; // one line per row, tips first, the fee under its title
        Engine::UI::Label* coinTotal = nullptr;
        Engine::GameObject* reputationPanel = nullptr;
        Engine::UI::Label* reputationRows = nullptr;
        UIButton* skipButton = nullptr;
        UIButton* continueButton = nullptr;
        UINameBadge* nameBadge = nullptr;   // on the reputation card
        Engine::GameObject* canvas = nullptr; // where the reward flights fly
        Timings timings;
    };
    void SetParts(const Parts& parts);

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void Update() override;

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
    UIButton* SkipButton() const { return _parts.skipButton; }
    // Hearts on screen: three for a match, else the hearts the analysis counted.
    int HeartsShown() const;
    UINameBadge* NameBadge() const { return _parts.nameBadge; }
    // The coin total has set off for the counter (it pays on landing).
    bool CoinsFlying() const { return _coinFlightStarted && !_analysis.CoinsCredited(); }

    // The fee row's title for a reputation tier (1..5).
    static std::string FeeTitleKey(int reputationTier);
    // The stars of a tip card for the tipper's affluence: one to three, any other as VIPs.
    static std::string TipStarsKey(int affluence);
    // The date-number bonus row's label: "#2datebonus", none for a first date, else "#3datebonus".
    static std::string DateBonusKey(int dateNumber);

protected:
    void OnDisable() override;

private:
    void ShowStage(Stage stage);
    void FlyCoins();
    void LandCoins();
    void LandPearls();
    Engine::Routine HeartsAppear();
    Engine::Routine CommentsAppear();
    Engine::Routine RowsAppear();
    Engine::Routine ReputationCard();
    void CreditCoins();
    void CreditReputationCard();
    void Focus(UIButton* button);
    // The coin rows in the order they come in, each with its title and value.
    std::vector<std::pair<std::string, int>> CoinRows() const;
    // The first `shown` rows and their running total.
    void ShowCoinRows(std::size_t shown);
    std::string ReputationText() const;

    Parts _parts;
    DateAnalysis::PostDateAnalysis _analysis;
    Stage _stage = Stage::Title;
    float _stageTime = 0;
    bool _running = false;
    bool _continued = false;
    bool _coinFlightStarted = false;
    bool _cardStarted = false;
};

} // namespace QOVA
