/*
 * Gives the player what a letter brings, then plays it back as a chain of coroutines and clicks.
 * Setup fills the view by the letter's concrete type and changes the player's state. Show(true)
 * leads through Opening, StartReveal, Reveal and FinishReveal, while Show(false) goes straight to
 * the close button. ShowNextReward picks the next reward, and the reputation and pearl sequences
 * return to it when they end. The fullscreen button is shared: it skips during the reveal and
 * starts the rewards afterwards. Setup must run before Show, because the later steps read the
 * amounts and flags it leaves.
 */
#include "menus/letters/UILetter.h"

#include <algorithm>

#include "core/helpers/DelayedCall.h"
#include "core/helpers/SceneToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/couple_photo/UILetterPhoto.h"
#include "menus/letters/LetterPearlsPopup.h"
#include "menus/letters/UIGiftLetterScreen.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UINameBadge.h"
#include "ui/UIPearlsDisplay.h"

namespace QOVA {

namespace {
using Model::GameState;

using VXToolbox::SetActive;
// Takes a pointer to any component type and skips null, so optional parts can be passed without a
// check at the call.
template <class T>
void SetActive(T* component, bool on) {
    if (component) component->GetGameObject()->SetActive(on);
}

// Returns null when the root, its display or the component is absent, so callers check the result
// before using it.
UIPearlsDisplay* PearlsCounter() {
    Top* top = Top::Instance();
    Engine::GameObject* display = top ? top->PearlsDisplay() : nullptr;
    return display ? display->GetComponent<UIPearlsDisplay>() : nullptr;
}

// The gift's row key in "gifts", or empty when the letter's gift is not in the table.
std::string GiftKey(int giftRow) {
    const auto gifts = Model::GenerationTable::Get(Model::LetterMatchedCouple::GiftsTable);
    if (giftRow < 1 || !gifts.HasRow(giftRow)) return {};
    return gifts.Cell(giftRow, 0);
}

using DelayedRoutines::AfterSeconds;
} // namespace

void UILetter::SetParts(const Parts& parts) {
    _parts = parts;
    // The rest positions are read once, here, and the animations end at them. SetParts therefore
    // has to run while stamp and paper stand at their layout places.
    if (auto* stamp = _parts.stampTransform) _stampRest = stamp->AnchoredPosition();
    if (auto* paper = _parts.paper) _paperRest = paper->AnchoredPosition();
}

void UILetter::Setup(std::shared_ptr<Model::LetterInformationBase> letter) {
    _letterInformation = std::move(letter);
    // Amounts and shown flags are cleared before anything else, so a view reused for another
    // letter does not replay the previous rewards.
    _hasShownReputation = _hasShownPearls = _hasShownGift = false;
    _addedPearls = 0;
    _addedReputation = 0;
    _hasGift = false;
    _showsStamp = false;
    if (!_letterInformation) return;
    const auto& state = GameState::Current();
    // Sampled before the flag is set at the end of Setup. A second Setup of the same letter sees
    // it as read and grants nothing.
    const bool unread = !_letterInformation->Read;
    Model::Player* player = state ? &state->Player : nullptr;

    if (auto* couple = dynamic_cast<Model::LetterMatchedCouple*>(_letterInformation.get())) {
        if (_parts.nameBadge) _parts.nameBadge->Setup();
        _showsStamp = true;
        SetText(couple->BuildLetterText(state.get()));
        const std::int32_t level = couple->MatchedCouple ? couple->MatchedCouple->RelationshipLevelForCouple() : 99;
        _stamp = LettersRules::StampForLevel(level);
        if (auto* image = _parts.stampImage) image->sprite = _parts.stamps[static_cast<int>(_stamp)];
        if (unread && couple->MatchedCouple && player) {
            _addedReputation = couple->MatchedCouple->ReputationFromRelationshipLevel();
            // The value before the change has to be taken before SetReputationPoints, because the
            // badge's gauge later animates from it to the new one.
            _previousNormalizedReputation = player->NormalizedReputation();
            player->SetReputationPoints(player->ReputationPoints() + _addedReputation);
            player->DailyChallenges.ReportEvent(Model::ChallengeEventType::LetterReceived, level, 0);
            Top* top = Top::Instance();
            // An online manager given through SetOnlineManager wins over the root's; with neither,
            // the change stays local.
            OnlineManager* online = _online ? _online : top ? top->GetOnlineManager() : nullptr;
            if (online) online->SendReputationScoreUpdate(_addedReputation, nullptr);
        }
        SetActive(_parts.photo, true);
        if (_parts.photo) {
            // A letter whose couple is absent gets the negative photo.
            const bool positive = couple->MatchedCouple &&
                                  couple->MatchedCouple->RelationshipStatus == Model::CoupleRelationshipStatus::Positive;
            if (positive) _parts.photo->GeneratePositivePhoto(*couple);
            else _parts.photo->GenerateNegativePhoto(*couple);
        }
        ShowDecoration(couple->LetterStyleIndex);
    } else if (auto* avatar = dynamic_cast<Model::LetterOnlineAvatar*>(_letterInformation.get())) {
        if (_parts.nameBadge) _parts.nameBadge->Setup();
        SetText(avatar->BuildLetterText());
        SetActive(_parts.photo, true);
        if (_parts.photo) _parts.photo->GeneratePhoto(*avatar);
        ShowDecoration(0);
    } else if (auto* board = dynamic_cast<Model::LetterFriendsLeaderboard*>(_letterInformation.get())) {
        // Pearls come only from an unread end-of-week leaderboard; any other board leaves the
        // amount at 0 and its sequence is skipped.
        if (unread && board->IsEndOfWeek) _addedPearls = LettersRules::LeaderboardPearls(*board);
        // A reward list from the service that adds up to nothing, or less, pays nothing.
        if (_addedPearls < 0) _addedPearls = 0;
        if (_addedPearls != 0 && player) player->AddPearls(_addedPearls);
        SetText(board->BuildLetterText());
        SetActive(_parts.photo, false);
        ShowDecoration(1);
    }
    SetActive(_parts.stampTransform, _showsStamp);

    // The gift is the player's as soon as the letter is read; the gift screen only unwraps it.
    if (unread && _letterInformation->HasGift()) {
        // GiftID is a row number while the player's gifts are stored by key. For an unknown row
        // _hasGift stays false, so the gift screen is not opened for it.
        const std::string key = GiftKey(_letterInformation->GiftID);
        if (key.empty()) {
            Platform::Log::Error("UILetter: the letter's gift " + std::to_string(_letterInformation->GiftID) +
                                 " is not in the gifts table");
        } else if (player) {
            _hasGift = true;
            player->AddGift(key);
            player->Stats.UpdateStat(GiftsStat);
        }
    }

    _letterInformation->Read = true;
    bool found = false;
    // The comparison is by pointer, so a match is the very object already marked above. The loop
    // mainly finds out whether the game state holds this letter; a letter from elsewhere, or no
    // state at all, ends in the warning.
    if (state)
        for (const auto& held : state->Letters)
            if (held == _letterInformation) {
                held->Read = true;
                found = true;
            }
    if (!found) Platform::Log::Warning("Letter not found in GameState.Letters when setting read status.");
}

void UILetter::SetText(const std::string& text) {
    if (auto* label = _parts.letterText) {
        label->SetText(text);
        label->maxVisibleCharacters = -1;
    }
}

void UILetter::ShowDecoration(int index) {
    // All decorations go off before one goes on, so at most one shows, and an index out of range
    // leaves none.
    for (auto* decoration : _parts.decorations) SetActive(decoration, false);
    if (index >= 0 && index < static_cast<int>(_parts.decorations.size())) SetActive(_parts.decorations[index], true);
}

int UILetter::ShownDecoration() const {
    for (std::size_t i = 0; i < _parts.decorations.size(); ++i)
        if (_parts.decorations[i] && _parts.decorations[i]->ActiveSelf()) return static_cast<int>(i);
    return -1;
}

bool UILetter::ShowsStamp() const { return _parts.stampTransform && _parts.stampTransform->GetGameObject()->ActiveSelf(); }

bool UILetter::IsDone() const {
    return !_revealing && _parts.closeButton && _parts.closeButton->GetGameObject()->ActiveSelf();
}

void UILetter::Focus(UIButton* button) {
    if (auto* events = Engine::UI::EventSystem::Current())
        if (button) events->SetSelectedGameObject(button->GetGameObject());
}

// A null action keeps the handler assigned earlier and changes only the visibility, which is how
// callers hide the button.
void UILetter::SetFullscreen(bool on, void (UILetter::*action)()) {
    UIButton* button = _parts.fullscreenButton;
    if (!button) return;
    if (action) {
        Engine::ObjectRef<UILetter> self(this);
        button->AssignOnClick([self, action] {
            if (auto* letter = self.Get()) (letter->*action)();
        });
    }
    button->GetGameObject()->SetActive(on);
    if (on) Focus(button);
}

void UILetter::ShowClose() {
    SetFullscreen(false, nullptr);
    SetActive(_parts.closeButton, true);
    Focus(_parts.closeButton);
}

void UILetter::Show(bool animate) {
    GetGameObject()->SetActive(true);
    if (auto* group = _parts.canvasGroup) group->alpha = 0;
    OneShotAudio::Event("OpenLetterSFX")();
    // Ends the routines of an earlier showing, which would otherwise go on changing the text and
    // buttons of this one.
    StopAllRoutines();
    _revealing = animate;
    // The skip handler is assigned while the button is still hidden; StartReveal turns it on, so
    // the opening slide cannot be skipped by a click.
    SetFullscreen(false, &UILetter::SkipAnimation);
    if (auto* group = _parts.canvasGroup) group->alpha = 1;
    if (animate) {
        SetActive(_parts.closeButton, false);
        // Zero scale keeps the stamp out of sight without deactivating it, so ShowsStamp still
        // answers true before it lands.
        if (auto* stamp = _parts.stampTransform) stamp->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});
        if (auto* label = _parts.letterText) label->maxVisibleCharacters = 0;
        StartRoutine(Opening());
    } else {
        if (auto* stamp = _parts.stampTransform) {
            stamp->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
            stamp->SetAnchoredPosition(_stampRest);
        }
        if (auto* label = _parts.letterText) label->maxVisibleCharacters = -1;
        ShowClose();
    }
}

Engine::Routine UILetter::Opening() {
    // The letter slides up out of its envelope.
    if (auto* paper = _parts.paper) {
        const Platform::Vector2 rest = _paperRest;
        // A slide left over from an earlier opening would pull against the new start position, so
        // it is killed first.
        Engine::Tweens::Kill(paper->GetGameObject());
        paper->SetAnchoredPosition({rest.x, rest.y - 1100});
        OnEnvelopeSlideInAnimationCallback();
        Engine::ObjectTweens::AnchoredPosition(paper->GetGameObject(), rest, OpeningSeconds)
            ->SetEase(Engine::Ease::OutCubic);
    }
    // The wait is split to place the second sound halfway: with 0.6 seconds in all it plays at
    // 0.3, and the reveal is started at 0.6.
    co_await Engine::Wait::Seconds(OpeningSeconds / 2);
    OnLetterSlideInAnimationCallback();
    co_await Engine::Wait::Seconds(OpeningSeconds / 2);
    Engine::ObjectRef<UILetter> self(this);
    auto start = [self] {
        if (auto* letter = self.Get()) letter->StartReveal();
    };
    // With a root, the start of the reveal is handed to the tutorial call as a callback; without
    // one it runs directly.
    if (Top* top = Top::Instance()) top->ShowTutorial(TutorialKey, start);
    else start();
}

void UILetter::StartReveal() {
    SetFullscreen(true, &UILetter::SkipAnimation);
    // The handle is kept so that SkipAnimation can stop the reveal alone.
    _reveal = StartRoutine(Reveal());
}

Engine::Routine UILetter::Reveal() {
    _textLoop = Engine::AudioManager::Play(TextLoopSound, 1);
    Engine::UI::Label* label = _parts.letterText;
    const int length = label ? label->CharacterCount() : 0;
    // Counts from 0 up to and including the length, so 100 characters take 101 steps of 0.025
    // seconds, a little over 2.5 seconds. Without a label the loop is passed over.
    for (int shown = 0; label && shown <= length; ++shown) {
        label->maxVisibleCharacters = shown;
        co_await Engine::Wait::Seconds(TypewriterSeconds);
    }
    if (label) label->maxVisibleCharacters = -1;
    if (_showsStamp) co_await StampAnimation();
    FinishReveal();
}

Engine::Routine UILetter::StampAnimation() {
    Engine::UI::RectTransform* stamp = _parts.stampTransform;
    if (!stamp) co_return;
    OneShotAudio::Event("GetLetterGradeSFX")();
    Engine::GameObject* object = stamp->GetGameObject();
    Engine::Tweens::Kill(object);
    // The stamp starts 30 right of and 300 below its rest at double size, then shrinks into place
    // within StampSeconds.
    stamp->SetAnchoredPosition({_stampRest.x + 30, _stampRest.y - 300});
    object->GetTransform().SetLocalScale({2, 2, 1});
    Engine::ObjectTweens::AnchoredPosition(object, _stampRest, StampSeconds)->SetEase(Engine::Ease::InCubic);
    Engine::ObjectTweens::Scale(object, {1, 1, 1}, StampSeconds)->SetEase(Engine::Ease::InCubic);
    co_await Engine::Wait::Seconds(StampSeconds);
    // The end values are written outright, so the stamp rests exactly in place wherever the tweens
    // stopped.
    object->GetTransform().SetLocalScale({1, 1, 1});
    stamp->SetAnchoredPosition(_stampRest);
}

void UILetter::SkipAnimation() {
    if (!_revealing) return;
    // The reveal may already be inside the stamp animation. Both the routine and the stamp's
    // tweens are stopped, so the stamping can start afresh below.
    _reveal.Stop();
    if (auto* stamp = _parts.stampTransform) Engine::Tweens::Kill(stamp->GetGameObject());
    SetFullscreen(false, nullptr);
    if (auto* label = _parts.letterText) label->maxVisibleCharacters = -1;
    // Skipping cuts the typing short but still plays the stamp; _revealing stays true until that
    // has finished.
    if (_showsStamp) {
        _reveal = StartRoutine(StampThenFinish());
        return;
    }
    FinishReveal();
}

Engine::Routine UILetter::StampThenFinish() {
    co_await StampAnimation();
    FinishReveal();
}

void UILetter::FinishReveal() {
    StopTextSound();
    _revealing = false;
    // With a reward waiting, the next click leads to ShowNextReward; otherwise the close button
    // appears at once.
    if (_addedReputation != 0 || _addedPearls != 0 || _hasGift) {
        SetFullscreen(true, &UILetter::ShowNextReward);
        return;
    }
    ShowClose();
}

// Works through reputation, pearls and gift in that order. Each flag is set before its sequence
// starts, so the call made when the sequence ends moves on to the next. A letter with reputation
// and a gift runs the first on the click, then comes back here and opens the gift screen without
// another click.
void UILetter::ShowNextReward() {
    SetFullscreen(false, nullptr);
    if (_addedReputation != 0 && !_hasShownReputation) {
        _hasShownReputation = true;
        StartRoutine(ReputationSequence());
        return;
    }
    if (_addedPearls != 0 && !_hasShownPearls) {
        _hasShownPearls = true;
        PearlSequence();
        return;
    }
    if (_hasGift && !_hasShownGift) {
        _hasShownGift = true;
        if (_parts.giftScreen) {
            // No callback is passed: the gift is the last reward, and the gift screen itself
            // brings up the close button it was given.
            _parts.giftScreen->Setup(_letterInformation ? _letterInformation->GiftID : -1, {});
            return;
        }
    }
    ShowClose();
}

Engine::Routine UILetter::ReputationSequence() {
    Engine::UI::CanvasGroup* popup = _parts.reputationCanvasGroup;
    Engine::UI::RectTransform* holder = _parts.nameBadgeHolder;
    if (auto* amount = _parts.reputationAmount) {
        amount->SetText(LettersRules::ReputationChangeText(_addedReputation));
        amount->SetColor(_addedReputation > 0 ? Platform::Color{0, 1, 0, 1} : Platform::Color{1, 0, 0, 1});
    }
    Engine::UI::RectTransform* popupRect = popup ? Engine::UI::RectTransform::Of(popup->GetGameObject()) : nullptr;
    // The popup is moved and shrunk below, so its place is remembered and put back at the end for
    // the next letter.
    const Platform::Vector2 popupRest = popupRect ? popupRect->AnchoredPosition() : Platform::Vector2{};
    if (popup) {
        popup->alpha = 0;
        popup->GetGameObject()->SetActive(true);
    }
    OneShotAudio::Event("LetterReputationPopupAppear")();
    if (holder) {
        holder->GetGameObject()->SetActive(true);
        holder->SetAnchoredPosition({holder->AnchoredPosition().x, -880});
        Engine::ObjectTweens::AnchoredY(holder->GetGameObject(), 0, 0.75f)->SetEase(Engine::Ease::OutBack);
    }
    OneShotAudio::Event("LetterReputationValueAppear")();
    // The fade ends at 0.15 + 0.35 = 0.5 seconds, inside the 0.75 seconds waited next.
    if (popup) Engine::ObjectTweens::Alpha(popup->GetGameObject(), 1, 0.35f)->SetDelay(0.15f);
    co_await Engine::Wait::Seconds(0.75f);
    if (popupRect) {
        Engine::ObjectTweens::AnchoredY(popupRect->GetGameObject(), popupRest.y - 50, 1)->SetEase(Engine::Ease::InBack);
        Engine::ObjectTweens::Scale(popupRect->GetGameObject(), {0, 0, 1}, 1)->SetEase(Engine::Ease::InBack);
    }
    OneShotAudio::Event("LetterReputationValueAnimate")();
    co_await Engine::Wait::Seconds(0.5f);
    const auto& state = GameState::Current();
    // Setup has already applied the change, so the current value is the gauge's target; without a
    // state the gauge stays where it was.
    const float now = state ? state->Player.NormalizedReputation() : _previousNormalizedReputation;
    // The flag is shared with the callback, so it remains valid if the gauge answers after this
    // routine has been stopped.
    auto gaugeDone = std::make_shared<bool>(false);
    if (_parts.nameBadge) _parts.nameBadge->AnimateReputation(_previousNormalizedReputation, now, [gaugeDone] {
        *gaugeDone = true;
    });
    else *gaugeDone = true;
    // A badge without a gauge never answers; the sequence goes on regardless.
    bool* done = gaugeDone.get();
    // Time is counted as 1/60 second per frame, so the limit is about 180 frames, and its real
    // length follows the frame rate.
    for (float waited = 0; !*done && waited < 3; waited += 1.0f / 60) co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Seconds(1);
    if (holder) Engine::ObjectTweens::AnchoredY(holder->GetGameObject(), -1000, 0.5f)->SetEase(Engine::Ease::InBack);
    co_await Engine::Wait::Seconds(0.5f);
    if (popupRect) {
        // Tweens are killed before place and scale are restored, since one still running would
        // overwrite them.
        Engine::Tweens::Kill(popupRect->GetGameObject());
        popupRect->SetAnchoredPosition(popupRest);
        popupRect->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (popup) popup->GetGameObject()->SetActive(false);
    ShowNextReward();
}

void UILetter::PearlSequence() {
    // With nothing to show or no popup the chain moves straight on, so the letter can still be
    // closed.
    if (_addedPearls == 0 || !_parts.pearlsPopup) {
        ShowNextReward();
        return;
    }
    if (auto* counter = PearlsCounter()) counter->Show();
    _pearlsCounterShown = true;
    Engine::ObjectRef<UILetter> self(this);
    _parts.pearlsPopup->Show(_addedPearls, [self] {
        auto* letter = self.Get();
        if (!letter) return;
        letter->ShowNextReward();
        // The counter stays for half a second after the popup is done, while the next reward
        // already begins.
        letter->StartRoutine(AfterSeconds(0.5f, [self] {
            if (auto* counter = PearlsCounter()) counter->Hide();
            if (auto* l = self.Get()) l->_pearlsCounterShown = false;
        }));
    });
}

void UILetter::StopTextSound() {
    _textLoop.Stop();
    _textLoop = {};
}

void UILetter::Hide() {
    // This also cancels the delayed hiding of the pearl counter, which is why the flag is checked
    // next.
    StopAllRoutines();
    // A letter closed while its pearls were on show takes the counter away with it.
    if (_pearlsCounterShown)
        if (auto* counter = PearlsCounter()) counter->Hide();
    _pearlsCounterShown = false;
    if (auto* paper = _parts.paper) {
        // A letter closed during its slide would otherwise keep moving, so the tween goes before
        // the paper is put back at rest.
        Engine::Tweens::Kill(paper->GetGameObject());
        paper->SetAnchoredPosition(_paperRest);
    }
    StopTextSound();
    _revealing = false;
    if (_parts.giftScreen) _parts.giftScreen->GetGameObject()->SetActive(false);
    GetGameObject()->SetActive(false);
}

// Stops the typing loop when the object is disabled by some way other than Hide; after Hide the
// handle is already empty.
void UILetter::OnDisable() { StopTextSound(); }

void UILetter::OnEnvelopeSlideInAnimationCallback() { OneShotAudio::Event("LetterEnvelopeSlideInSFX")(); }
void UILetter::OnLetterSlideInAnimationCallback() { OneShotAudio::Event("LetterSlideInSFX")(); }

} // namespace QOVA
