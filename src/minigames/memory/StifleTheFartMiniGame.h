/*
 * Declares a higher-or-lower card game together with the designer values it reads. A click on
 * either button ends in Guess with a flag for the direction, and Judge turns two card values and
 * that flag into one of three verdicts, which are matched by three routines. The game is handed
 * its scene objects through SetParts and its numbers through SetTuning. Round state such as the
 * deck position and the right answers so far lives in the game itself and is open to readers
 * through getters.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "minigames/memory/StifleTheFartCard.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageMultilineTitle;
class BelvyMessageTitle;
class DialoguePlayer;
class SpreadsheetTable;
class UIButton;
struct ConversationCharacter;

QOVA_ENUM(StifleTheFartMiniGameResult, Success = 0, Failure = 1)

// The designer's values of the card game, read from "StifleTheFartMiniGame" in the tuning folder.
struct StifleTheFartTuning {
    int easyNumberOfCorrectAnswersToWin = 2, mediumNumberOfCorrectAnswersToWin = 3,
        hardNumberOfCorrectAnswersToWin = 4; // 1..5
    int tieCoins = 15;
    int timesCanCheat = 1;
    int cheatCost = 20;

    static StifleTheFartTuning Load(const std::string& address = "tuning/StifleTheFartMiniGame.json");
};

// Higher or lower with a 52-card deck while the client holds back wind: enough right guesses win,
// one wrong guess fails, a tie pays coins.
class StifleTheFartMiniGame : public MiniGameObject<DialogueMiniGameParams> {
public:
    static constexpr int DeckSize = 52;
    static constexpr const char* TableName = "stifle_the_fart_game";
    static constexpr const char* TutorialKey = "#tutorial51";
    static constexpr const char* SuccessKey = "#fart";
    static constexpr float BannerSeconds = 1.65f;
    static constexpr float BannerGapSeconds = 0.35f;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float FailDelay = 1.25f;
    static constexpr float DarkAlpha = 0.5f;

    // Empty until the owner assigns it. Calling an empty std::function throws, so it has to be
    // tested before a call.
    std::function<void(StifleTheFartMiniGameResult)> OnComplete;

    // Plain pointers to objects of the scene, null until a builder fills them in. The struct does
    // not delete what it points to.
    struct Parts {
        Engine::UI::CanvasGroup* gameCanvasGroup = nullptr;
        Engine::UI::RectTransform* cardsTransform = nullptr;
        StifleTheFartCard* card1 = nullptr;
        StifleTheFartCard* card2 = nullptr;
        StifleTheFartCard* card3 = nullptr;
        UIButton* higherButton = nullptr;
        UIButton* lowerButton = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        BelvyMessageMultilineTitle* belvyMessageMultilineTitle = nullptr;
        Engine::UI::Image* darkBackground = nullptr;
    };
    StifleTheFartMiniGame();
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const StifleTheFartTuning& tuning);
    const StifleTheFartTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const DialogueMiniGameParams& params) override;
    void Show(bool animate) override;
    void OnHigherButtonClicked() { Guess(true); }
    void OnLowerButtonClicked() { Guess(false); }

    // The next card of the deck face down on the right, reshuffling after the last.
    void DealNextCard();

    const std::array<std::string, DeckSize>& Deck() const { return _deck; }
    int CurrentCardIndex() const { return _currentCardIndex; }
    int CorrectAnswers() const { return _correctAnswers; }
    int NumberOfCorrectAnswersToWin() const { return _numberOfCorrectAnswersToWin; }
    // Null until a card has been given the left side, so callers need to check the result.
    StifleTheFartCard* LeftCard() const { return _leftCard.Get(); }
    StifleTheFartCard* RightCard() const { return _rightCard.Get(); }
    bool IsWaitingForGuess() const { return _waitingForGuess; }

    // How a guess is judged: a tie, else the guess, else an ace on either side saves it.
    QOVA_NESTED_ENUM(Verdict, Tie = 0, Right = 1, Wrong = 2)
    static Verdict Judge(int left, int right, bool guessedHigher);

protected:
    void OnCheatApplied() override;

private:
    void Guess(bool higher);
    void ShowButtons(bool shown);
    void OpeningMessage();
    void ShowNextCardsBanner();
    void NextRound();
    Engine::Routine TieRoutine();
    Engine::Routine RightRoutine();
    Engine::Routine WrongRoutine();
    void Win();
    void SetDarkAlpha(float alpha, float seconds);

    StifleTheFartTuning _tuning;
    Parts _parts;
    // The three cards themselves. They are kept apart from _leftCard and _rightCard, so a card can
    // change sides without these references changing.
    Engine::ObjectRef<StifleTheFartCard> _card1, _card2, _card3;
    // DeckSize empty strings at first; a card name can be read from here only after the deck has
    // been filled.
    std::array<std::string, DeckSize> _deck{};
    int _currentCardIndex = 0;
    int _correctAnswers = 0;
    // Starts at 1 rather than 0, so that a count of no right answers does not already meet the
    // goal.
    int _numberOfCorrectAnswersToWin = 1;
    Platform::Vector2 _leftCardAnchoredPosition{}, _rightCardAnchoredPosition{}, _helperCardAnchoredPosition{};
    Platform::Vector2 _holderRest{};
    // The positions above start as zeros, which are also valid places; this flag tells whether
    // they have been read from the scene.
    bool _placesRead = false;
    Engine::ObjectRef<StifleTheFartCard> _leftCard, _rightCard;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    ConversationCharacter* _character = nullptr;
    std::shared_ptr<SpreadsheetTable> _table;
    bool _waitingForGuess = false;
    bool _finished = false;
};

} // namespace QOVA
