/*
 * Runs a higher-or-lower card game as a loop of guess, flip, verdict and next round. Setup deals
 * two cards, Show brings in the panel, and the opening message unlocks the first turn. Guess flips
 * the right card and starts the routine for the verdict: a tie pays coins, a right answer counts
 * towards the win, and a wrong one ends the game. NextRound then swaps the roles of the two card
 * objects and deals again. The flags _waitingForGuess and _finished keep input and late callbacks
 * from acting at the wrong time.
 */
#include "minigames/memory/StifleTheFartMiniGame.h"

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/progression/Player.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
constexpr const char* StifleTheFartPrefix = "[StifleTheFart] ";
constexpr float OffscreenY = -1000;

using MiniGameHelpers::RectOf;
} // namespace

// Reads the values over the struct's defaults; each difficulty has its own number of right
// answers, from 1 to 5.
StifleTheFartTuning StifleTheFartTuning::Load(const std::string& address) {
    StifleTheFartTuning tuning;
    MiniGameTuningReader read(StifleTheFartPrefix, address);
    using T = StifleTheFartTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyNumberOfCorrectAnswersToWin", &T::easyNumberOfCorrectAnswersToWin, 1, 5},
        {"mediumNumberOfCorrectAnswersToWin", &T::mediumNumberOfCorrectAnswersToWin, 1, 5},
        {"hardNumberOfCorrectAnswersToWin", &T::hardNumberOfCorrectAnswersToWin, 1, 5},
        {"tieCoins", &T::tieCoins, 0, 100},
        {"timesCanCheat", &T::timesCanCheat, -1, 5},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(read, tuning, fields);
    return tuning;
}

// Writes the 52 codes from "h1" to "s13" in the form that StifleTheFartCard::Setup parses. Setup
// shuffles them before the first deal.
StifleTheFartMiniGame::StifleTheFartMiniGame() {
    std::size_t i = 0;
    for (char suit : {'h', 'd', 'c', 's'})
        for (int number = 1; number <= 13; ++number) _deck[i++] = std::string(1, suit) + std::to_string(number);
}

void StifleTheFartMiniGame::SetParts(const Parts& parts) {
    _parts = parts;
    _card1 = parts.card1;
    _card2 = parts.card2;
    _card3 = parts.card3;
    // New parts bring new resting places, so the next Setup has to measure them again.
    _placesRead = false;
}

void StifleTheFartMiniGame::SetTuning(const StifleTheFartTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// An ace counts as both high and low. From 5 to 9, "higher" is right and "lower" is wrong; from 1
// to 9, both are right. Equal numbers are tested first, so two aces are a tie and not a win.
StifleTheFartMiniGame::Verdict StifleTheFartMiniGame::Judge(int left, int right, bool guessedHigher) {
    if (left == right) return Verdict::Tie;
    if (guessedHigher == (right > left)) return Verdict::Right;
    return left == 1 || right == 1 ? Verdict::Right : Verdict::Wrong;
}

void StifleTheFartMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    // The panel takes no input until OpeningMessage hands over the first turn.
    if (auto* group = _parts.gameCanvasGroup) group->interactable = false;
    if (auto* dark = _parts.darkBackground) {
        Platform::Color c = dark->GetColor();
        // Keeps the tint and clears the alpha, so the backdrop can fade in from nothing.
        dark->SetColor({c.r, c.g, c.b, 0});
    }
}

void StifleTheFartMiniGame::Setup(const DialogueMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _dialoguePlayer = params.DialoguePlayer;
    _character = params.DialoguePlayer ? params.DialoguePlayer->GetConversationCharacter("client") : nullptr;
    _table = SpreadsheetDatabase::Instance().GetTable(TableName);
    _correctAnswers = 0;
    _finished = false;
    _waitingForGuess = false;
    // A routine left over from an earlier play would otherwise go on to score or deal in this one.
    StopAllRoutines();

    StifleTheFartCard* card1 = _card1.Get();
    StifleTheFartCard* card2 = _card2.Get();
    StifleTheFartCard* card3 = _card3.Get();
    // The resting places are read once, while the cards still lie where the layout put them. After
    // a play the cards have changed places and the holder may be off the screen, so reading them
    // again would store wrong positions.
    if (!_placesRead) {
        if (auto* r = RectOf(card1)) _leftCardAnchoredPosition = r->AnchoredPosition();
        if (auto* r = RectOf(card2)) _rightCardAnchoredPosition = r->AnchoredPosition();
        if (auto* r = RectOf(card3)) _helperCardAnchoredPosition = r->AnchoredPosition();
        if (auto* holder = _parts.cardsTransform) _holderRest = holder->AnchoredPosition();
        _placesRead = true;
    }
    // A replay finds the cards where the last play left them.
    for (auto [card, place] :
         {std::pair{card1, _leftCardAnchoredPosition}, std::pair{card2, _rightCardAnchoredPosition},
          std::pair{card3, _helperCardAnchoredPosition}})
        if (auto* r = RectOf(card)) {
            // A running tween would move the card away again after it is put back.
            Engine::Tweens::Kill(card->GetGameObject());
            r->SetAnchoredPosition(place);
            card->GetTransform().SetLocalScale({1, 1, 1});
        }
    if (auto* holder = _parts.cardsTransform) {
        Engine::Tweens::Kill(holder->GetGameObject());
        holder->SetAnchoredPosition(_holderRest);
    }

    VXToolbox::ArrayToolbox::Shuffle(_deck, true);
    _currentCardIndex = 0;
    if (card1) card1->Setup(_deck[0], true);
    // NextRound swaps these two references, so each play sets them back to the original objects.
    _leftCard = card1;
    // Points at the last card dealt: deck entry 0 lies on the left, entry 1 on the right, and the
    // next deal takes entry 2.
    _currentCardIndex = 1;
    if (card2) card2->Setup(_deck[1], false);
    _rightCard = card2;
    // The helper stands in for the next right card while the cards slide. It stays face down, so
    // its number does not matter.
    if (card3) card3->Setup(1, StifleTheFartCardSuit::Moon, false);

    if (auto* title = _parts.belvyMessageTitle) title->GetGameObject()->SetActive(false);
    if (auto* multiline = _parts.belvyMessageMultilineTitle) multiline->GetGameObject()->SetActive(false);
    _numberOfCorrectAnswersToWin = params.Difficulty == Model::Difficulty::Hard
                                       ? _tuning.hardNumberOfCorrectAnswersToWin
                                   : params.Difficulty == Model::Difficulty::Medium
                                       ? _tuning.mediumNumberOfCorrectAnswersToWin
                                       : _tuning.easyNumberOfCorrectAnswersToWin;
    // The buttons are visible already, but Guess ignores them until _waitingForGuess is set.
    ShowButtons(true);
    // The turn can be skipped once the opening message is up.
    SetCanCheatInner(false);
}

void StifleTheFartMiniGame::SetDarkAlpha(float alpha, float seconds) {
    Engine::UI::Image* dark = _parts.darkBackground;
    if (!dark) return;
    // An older fade would go on changing the alpha after this call has set it.
    Engine::Tweens::Kill(dark->GetGameObject());
    if (seconds <= 0) {
        dark->SetColor({0, 0, 0, alpha});
        return;
    }
    Engine::ObjectTweens::Alpha(dark->GetGameObject(), alpha, seconds);
}

// Brings in the panel and ends in OpeningMessage either way: at once without animation or a panel
// rect, otherwise when the panel has landed. Setup must have run first, since it puts the card
// holder back at the rest place used here.
void StifleTheFartMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (auto* dark = _parts.darkBackground) dark->GetGameObject()->SetActive(true);
    Engine::UI::CanvasGroup* panel = _parts.gameCanvasGroup;
    auto* panelRect = RectOf(panel);
    Engine::ObjectRef<StifleTheFartMiniGame> self(this);
    if (!animate || !panelRect) {
        SetDarkAlpha(DarkAlpha, 0);
        OpeningMessage();
        return;
    }
    SetDarkAlpha(DarkAlpha, 0.5f);
    // The present place is the target; the panel is then moved 900 down and slides back up to it.
    const Platform::Vector2 rest = panelRect->AnchoredPosition();
    panelRect->SetAnchoredPosition({rest.x, rest.y - 900});
    Engine::ObjectTweens::AnchoredPosition(panel->GetGameObject(), rest, 0.7f)
        ->SetEase(Engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) self->OpeningMessage();
        });
    if (auto* holder = _parts.cardsTransform) {
        const Platform::Vector2 holderRest = holder->AnchoredPosition();
        // The holder starts 200 above its place inside the panel, so the cards settle against the
        // panel's rise.
        holder->SetAnchoredPosition({holderRest.x, holderRest.y + 200});
        Engine::ObjectTweens::AnchoredPosition(holder->GetGameObject(), holderRest, 0.7f)
            ->SetEase(Engine::Ease::OutBack);
    }
    OneShotAudio::Event("GenericHUDAppearSFX")();
}

void StifleTheFartMiniGame::OpeningMessage() {
    Engine::ObjectRef<StifleTheFartMiniGame> self(this);
    // The first turn opens in this callback, so no guess or skip can come in before the tutorial
    // step is done.
    MemoryGameKit::ShowTutorialThen(TutorialKey, [self] {
        if (!self) return;
        if (auto* group = self->_parts.gameCanvasGroup) group->interactable = true;
        self->_waitingForGuess = true;
        self->SetCanCheatInner(true);
        self->ShowNextCardsBanner();
    });
}

void StifleTheFartMiniGame::ShowNextCardsBanner() {
    if (auto* multiline = _parts.belvyMessageMultilineTitle)
        multiline->Show(Model::GameText::GetString("#belvyhighlow01"), Model::GameText::GetString("#belvyhighlow01a"));
    OneShotAudio::Event("StifleFartNextCardsSFX")();
}

void StifleTheFartMiniGame::ShowButtons(bool shown) {
    for (UIButton* button : {_parts.higherButton, _parts.lowerButton})
        if (button) button->GetGameObject()->SetActive(shown);
}

// Starts the turn's outcome. The verdict waits for the end of the flip, so that the player sees
// the card before the result is announced.
void StifleTheFartMiniGame::Guess(bool higher) {
    StifleTheFartCard* left = _leftCard.Get();
    StifleTheFartCard* right = _rightCard.Get();
    if (!_waitingForGuess || _finished || !left || !right) return;
    // Cleared before the flip starts; a second press or a skip during the turn is then ignored.
    _waitingForGuess = false;
    SetCanCheatInner(false);
    ShowButtons(false);
    if (auto* multiline = _parts.belvyMessageMultilineTitle) multiline->Hide(false);
    OneShotAudio::Event("StifleFartSelectAndFlipCardSFX")();
    Engine::ObjectRef<StifleTheFartMiniGame> self(this);
    right->PlayFlipAnimation([self, higher] {
        // The game or a card may have gone during the flip, in which case no verdict is given.
        if (!self || !self->_leftCard || !self->_rightCard) return;
        switch (Judge(self->_leftCard->CardNumber(), self->_rightCard->CardNumber(), higher)) {
        case Verdict::Tie:
            self->StartRoutine(self->TieRoutine());
            break;
        case Verdict::Right:
            self->StartRoutine(self->RightRoutine());
            break;
        case Verdict::Wrong:
            self->StartRoutine(self->WrongRoutine());
            break;
        }
    });
}

// A tie pays the tuned coins and moves on, without adding to the right answers or ending the game.
Engine::Routine StifleTheFartMiniGame::TieRoutine() {
    if (auto* title = _parts.belvyMessageTitle) {
        std::string text = Model::GameText::GetString("#belvyhighlow03");
        const std::string symbol = "@Coins";
        // Puts the amount in place of the first symbol: with tieCoins at 10, "@Coins" becomes
        // "10". Text without the symbol is shown as it is.
        if (auto at = text.find(symbol); at != std::string::npos)
            text.replace(at, symbol.size(), std::to_string(_tuning.tieCoins));
        title->Show(BelvyMessageTitleType::Positive, text);
    }
    if (_player) _player->AddCoins(_tuning.tieCoins);
    co_await Engine::Wait::Seconds(BannerSeconds);
    if (auto* title = _parts.belvyMessageTitle) title->Hide(true);
    co_await Engine::Wait::Seconds(BannerGapSeconds);
    NextRound();
}

Engine::Routine StifleTheFartMiniGame::RightRoutine() {
    if (auto* title = _parts.belvyMessageTitle)
        title->Show(BelvyMessageTitleType::Positive, Model::GameText::GetString("#belvyhighlow04"));
    OneShotAudio::Event("PositiveResultSFX")();
    co_await Engine::Wait::Seconds(BannerSeconds);
    if (auto* title = _parts.belvyMessageTitle) title->Hide(true);
    co_await Engine::Wait::Seconds(BannerGapSeconds);
    // Counted before the test, so with three answers needed the third one wins and the client has
    // no further line to say.
    ++_correctAnswers;
    if (_correctAnswers >= _numberOfCorrectAnswersToWin) {
        Win();
        co_return;
    }
    SceneCharacter* body = _character ? _character->SceneCharacter.Get() : nullptr;
    const bool first = VXToolbox::RandomToolbox::RandomBool(true);
    if (body) body->PlayAnimation(first ? "characterAnim_clenching01" : "characterAnim_clenching02", true, 1);
    std::string key;
    // The count is at least 1 here, so row 0 is never used. With three answers needed, the first
    // two bring up rows 1 and 2. A missing row is logged and costs only the line, not the round.
    if (_table && _correctAnswers < _table->Length() && !_table->Item(_correctAnswers).empty())
        key = _table->Item(_correctAnswers)[0];
    else
        Platform::Log::Warning(std::string(StifleTheFartPrefix) + "\"" + TableName + "\" has no row " +
                               std::to_string(_correctAnswers) + ".");
    // The callback may come long after this routine has ended, so it tests the game before use.
    Engine::ObjectRef<StifleTheFartMiniGame> self(this);
    auto next = [self] {
        if (self) self->NextRound();
    };
    // With a line to say, the next round waits for the dialogue; without one it starts straight
    // away, or the game would stop here.
    if (_dialoguePlayer && _character && !key.empty())
        _dialoguePlayer->DoLine(_character, MemoryGameKit::VoicedText(key, MemoryGameKit::VoiceOf(_character)), true,
                                next);
    else
        next();
    // Reached as soon as the line has been started, so the sound plays along with it.
    if (VXToolbox::RandomToolbox::RandomBool(false))
        OneShotAudio::Event("StifleFartStillClenchingSFX")();
    else
        OneShotAudio::Event("StifleFartPressureIncreasingSFX")();
}

void StifleTheFartMiniGame::Win() {
    // Set first, so that a late NextRound or landing callback does nothing.
    _finished = true;
    SetDarkAlpha(0, 0.35f);
    MemoryGameKit::ReportSuccess(SuccessKey, _player);
    Engine::ObjectRef<StifleTheFartMiniGame> self(this);
    if (auto* holder = _parts.cardsTransform)
        Engine::ObjectTweens::AnchoredY(holder->GetGameObject(), OffscreenY, 0.5f)
            ->SetEase(Engine::Ease::InBack)
            .OnComplete([self] {
                if (self) self->GetGameObject()->SetActive(false);
            });
    // The result is reported while the cards are still dropping; the object hides itself when they
    // are gone.
    if (OnComplete) OnComplete(StifleTheFartMiniGameResult::Success);
}

Engine::Routine StifleTheFartMiniGame::WrongRoutine() {
    // Closes the game before the first wait, so no guess or skip can start during the banner.
    _finished = true;
    if (auto* title = _parts.belvyMessageTitle)
        title->Show(BelvyMessageTitleType::Negative, Model::GameText::GetString("#belvyhighlow05"));
    OneShotAudio::Event("NegativeResultSFX")();
    co_await Engine::Wait::Seconds(BannerSeconds);
    if (auto* title = _parts.belvyMessageTitle) title->Hide(true);
    SetDarkAlpha(0, 0.35f);
    if (auto* holder = _parts.cardsTransform)
        Engine::ObjectTweens::AnchoredY(holder->GetGameObject(), OffscreenY, 0.5f)->SetEase(Engine::Ease::InBack);
    co_await Engine::Wait::Seconds(BannerGapSeconds);
    SceneCharacter* body = _character ? _character->SceneCharacter.Get() : nullptr;
    // The clip's length sets how long the failure report waits; without a client, only FailDelay
    // remains.
    const float clip = body ? body->PlayAnimation("characterAnim_farting", false, 1) : 0;
    OneShotAudio::Event("StifleFartFailFartSFX")();
    Engine::ObjectRef<StifleTheFartMiniGame> self(this);
    // The game's object goes now; the call waits for the client's clip, so it cannot ride on a routine.
    DelayedCall::AfterSeconds(clip + FailDelay, [self] {
        if (self && self->OnComplete) self->OnComplete(StifleTheFartMiniGameResult::Failure);
    });
    GetGameObject()->SetActive(false);
}

// Slides the helper to the right place and the right card to the left, while the old left card
// drops out. With entries 0 and 1 on the table, entry 1 becomes the left card and the object that
// showed entry 0 returns as entry 2.
void StifleTheFartMiniGame::NextRound() {
    if (_finished) return;
    OneShotAudio::Event("GenericHUDAppearSFX")();
    StifleTheFartCard* left = _leftCard.Get();
    StifleTheFartCard* right = _rightCard.Get();
    StifleTheFartCard* helper = _card3.Get();
    if (helper) Engine::ObjectTweens::AnchoredX(helper->GetGameObject(), _rightCardAnchoredPosition.x, SlideSeconds);
    if (right) Engine::ObjectTweens::AnchoredX(right->GetGameObject(), _leftCardAnchoredPosition.x, SlideSeconds);
    // The roles swap at once, while the objects are still moving; the landing code below already
    // uses the new roles.
    _leftCard = right;
    _rightCard = left;
    Engine::ObjectRef<StifleTheFartMiniGame> self(this);
    auto landed = [self] {
        if (!self || self->_finished) return;
        StifleTheFartMiniGame& game = *self.Get();
        // The dropped card takes over from the helper at the right place, and the helper goes back
        // to wait. DealNextCard turns the dropped card face down in the same call, so both show a
        // back when they change over.
        if (auto* r = RectOf(game._rightCard.Get())) r->SetAnchoredPosition(game._rightCardAnchoredPosition);
        if (auto* r = RectOf(game._card3.Get())) r->SetAnchoredPosition(game._helperCardAnchoredPosition);
        game.ShowNextCardsBanner();
        game.ShowButtons(true);
        game._waitingForGuess = true;
        game.SetCanCheatInner(true);
        game.DealNextCard();
    };
    // The drop carries the callback that opens the next turn; without a left card it must be
    // called directly, or no turn would follow.
    if (left)
        Engine::ObjectTweens::AnchoredY(left->GetGameObject(), OffscreenY, SlideSeconds)->OnComplete(landed);
    else
        landed();
}

void StifleTheFartMiniGame::DealNextCard() {
    ++_currentCardIndex;
    // When the deck runs out, it is shuffled and dealing goes on from entry 0, so the number of
    // rounds has no limit.
    if (_currentCardIndex >= DeckSize) {
        _currentCardIndex = 0;
        VXToolbox::ArrayToolbox::Shuffle(_deck, true);
    }
    if (auto* right = _rightCard.Get()) right->Setup(_deck[static_cast<std::size_t>(_currentCardIndex)], false);
}

// Skips the turn: the right card is shown and the next round follows with no verdict, so the count
// of right answers stays as it was and no coins are paid.
void StifleTheFartMiniGame::OnCheatApplied() {
    StifleTheFartCard* right = _rightCard.Get();
    if (!_waitingForGuess || _finished || !right) return;
    // Blocks a guess during the flip, which would otherwise start a second outcome for the same
    // card.
    _waitingForGuess = false;
    ShowButtons(false);
    SetCanCheatInner(false);
    if (auto* multiline = _parts.belvyMessageMultilineTitle) multiline->Hide(false);
    Engine::ObjectRef<StifleTheFartMiniGame> self(this);
    right->PlayFlipAnimation([self] {
        if (self) self->NextRound();
    });
}

} // namespace QOVA
