/*
 * Runs a pick-a-box game: gifts are shown, shut into boxes and shuffled, and the player tries to
 * find the kind the character likes. Setup deals the gifts and sorts the boxes into right and
 * wrong lists; Show, StartShuffle, ShuffleStep and WaitForPick then follow one another through
 * clicks and delayed calls. Each box plays its own closing and opening and reports by two events:
 * the click locks the choice, and the finished opening leads to EndGame. Delayed calls check an
 * ObjectRef first, since the box or the game may be gone by the time they run.
 */
#include "minigames/puzzle/RoseOrKnickersMiniGame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/helpers/DelayedCall.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/characters/Character.h"
#include "model/progression/MinigameStatTracker.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/Shuffler.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

namespace {
constexpr const char* RoseOrKnickersPrefix = "[RoseOrKnickersMiniGame] ";

// The picture's name, the colour of the disc used when the picture is lacking, and the text key of
// the caption.
struct GiftLook {
    const char* sprite;
    Platform::Color colour;
    const char* caption;
};
// Gender matters for underwear only, as roses return before it is looked at. Any gender besides
// Male and Female gets the briefs.
GiftLook LookOf(bool rose, Model::Gender gender, bool expensive) {
    if (rose)
        return expensive ? GiftLook{"expensiveRose", {0.6f, 0.02f, 0.12f, 1}, "#roseKnickersLuxuryRoses"}
                         : GiftLook{"cheapRose", {0.95f, 0.3f, 0.35f, 1}, "#roseKnickersRose"};
    switch (gender) {
    case Model::Gender::Male:
        return expensive ? GiftLook{"expensiveMaleKnicker", {0.1f, 0.2f, 0.55f, 1}, "#roseKnickersSilkBoxers"}
                         : GiftLook{"cheapMaleKnicker", {0.45f, 0.65f, 0.95f, 1}, "#roseKnickersBoxers"};
    case Model::Gender::Female:
        return expensive ? GiftLook{"expensiveFemaleKnicker", {0.75f, 0.1f, 0.45f, 1}, "#roseKnickersLaceKnickers"}
                         : GiftLook{"cheapFemaleKnicker", {1, 0.6f, 0.8f, 1}, "#roseKnickersKnickers"};
    default:
        return expensive ? GiftLook{"expensiveNonBinaryKnicker", {0.4f, 0.15f, 0.6f, 1}, "#roseKnickersSilkBriefs"}
                         : GiftLook{"cheapNonBinaryKnicker", {0.75f, 0.6f, 0.95f, 1}, "#roseKnickersBriefs"};
    }
}
} // namespace

RoseOrKnickersTuning RoseOrKnickersTuning::Load(const std::string& address) {
    RoseOrKnickersTuning tuning;
    const MiniGameTuningReader reader(RoseOrKnickersPrefix, address);
    // If the file did not load, the members' defaults are returned untouched.
    if (!reader.IsLoaded()) return tuning;
    using T = RoseOrKnickersTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyShuffleDuration", &T::easyShuffleDuration, 0.1, 2},
        {"mediumShuffleDuration", &T::mediumShuffleDuration, 0.1, 2},
        {"hardShuffleDuration", &T::hardShuffleDuration, 0.1, 2},
        {"easyNumberOfShuffles", &T::easyNumberOfShuffles, 1, 10},
        {"mediumNumberOfShuffles", &T::mediumNumberOfShuffles, 1, 10},
        {"hardNumberOfShuffles", &T::hardNumberOfShuffles, 1, 10},
        {"timeBetweenShuffles", &T::timeBetweenShuffles, 0, 3},
        {"closePresentTime", &T::closePresentTime, 0.2, 2},
        {"presentStartPositionY", &T::presentStartPositionY, -2000, 2000},
        {"presentInBoxPositionY", &T::presentInBoxPositionY, -2000, 2000},
        {"presentRevealPositionY", &T::presentRevealPositionY, -2000, 2000},
        {"boxLidOpenPositionY", &T::boxLidOpenPositionY, -2000, 2000},
        {"boxLidClosedPositionY", &T::boxLidClosedPositionY, -2000, 2000},
        {"boxLidRevealDisappearPositionY", &T::boxLidRevealDisappearPositionY, -2000, 2000},
        {"presentStartScale", &T::presentStartScale, 0.05, 5},
        {"presentInBoxScale", &T::presentInBoxScale, 0.05, 5},
        {"presentRevealScale", &T::presentRevealScale, 0.05, 5},
        {"boxLidRevealDisappearScale", &T::boxLidRevealDisappearScale, 0, 5},
        {"closingSeconds", &T::closingSeconds, 0.1, 5},
        {"timesCanCheat", &T::timesCanCheat, -1, 3},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, tuning, fields);
    // A point does not fit the table of single numbers with a range, so it is read by itself.
    reader.Point("chosenBoxFinalPosition", tuning.chosenBoxFinalPosition);
    return tuning;
}

// ---- RoseOrKnickersPresent ----

const RoseOrKnickersTuning& RoseOrKnickersPresent::Tune() const {
    // One shared set of defaults serves until SetTuning has supplied a pointer, so a box also
    // works without a game.
    static const RoseOrKnickersTuning defaults;
    return _tuning ? *_tuning : defaults;
}

// Puts the box on show before the closing: gift and caption visible, lid in its open place, rays
// off, clicks refused. ClosePresentAnimation carries on from these positions.
void RoseOrKnickersPresent::Setup(bool isRose, Model::Gender underwearGender, bool isExpensive) {
    _isRose = isRose;
    _isExpensive = isExpensive;
    // A rose leaves the stored gender as it was; EndGame reads the gender only for underwear.
    if (!isRose) _gender = underwearGender;
    const GiftLook look = LookOf(isRose, underwearGender, isExpensive);
    _spriteName = look.sprite;
    if (auto* image = _parts.presentImage) {
        // The pack's picture of the gift; a disc in the gift's colour if the pack lacks it.
        image->sprite = Engine::ShapeSprites::Icon(PictureAtlas, PictureName(_spriteName),
                                                   Model::GameText::GetString(look.caption), look.colour);
        // White leaves a real picture in its own colours; only the placeholder is tinted.
        image->SetColor(image->sprite && image->sprite->IsPlaceholder() ? look.colour : Platform::Color::White());
    }
    if (auto* caption = _parts.presentCaption) {
        caption->SetText(Model::GameText::GetString(look.caption));
        caption->GetGameObject()->SetActive(true);
    }
    const RoseOrKnickersTuning& t = Tune();
    if (auto* gift = _parts.presentRT) {
        // Only y is changed, so the gift keeps the x it has in the layout.
        gift->SetAnchoredPosition({gift->AnchoredPosition().x, t.presentStartPositionY});
        gift->GetTransform().SetLocalScale({t.presentStartScale, t.presentStartScale, 1});
    }
    if (auto* lid = _parts.boxLidImage) {
        auto* rect = Engine::UI::RectTransform::Of(lid->GetGameObject());
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, t.boxLidOpenPositionY});
        // The lid is active but fully transparent, so it stays unseen while the gift is on show,
        // until the closing fades it in.
        lid->SetColor(VXToolbox::ColorToolbox::WithAlpha(lid->GetColor(), 0));
        lid->GetGameObject()->SetActive(true);
    }
    if (_parts.selectedRaysGroup) {
        _parts.selectedRaysGroup->alpha = 0;
        _parts.selectedRaysGroup->GetGameObject()->SetActive(false);
    }
    SetInteractable(false);
}

// Changes the canvas group and the inner button together: the group decides whether pointers reach
// the box, and the button's flag is what IsInteractable reads back.
void RoseOrKnickersPresent::SetInteractable(bool interactable) {
    if (_parts.canvasGroup) {
        _parts.canvasGroup->interactable = interactable;
        _parts.canvasGroup->blocksRaycasts = interactable;
    }
    if (_parts.button)
        if (auto* inner = _parts.button->Button()) inner->SetInteractable(interactable);
}

// A box without a button is never interactable, so OnPresentClicked ignores it.
bool RoseOrKnickersPresent::IsInteractable() const {
    return _parts.button && _parts.button->Button() && _parts.button->Button()->Interactable();
}

// Names the cell where the box is now. An x within 1 of the centre counts as Middle, which absorbs
// small leftovers of movement: (-300, 150) gives "Top Left" and (0.4, -150) gives "Bottom Middle".
std::string RoseOrKnickersPresent::GetPositionInGrid() const {
    const Platform::Vector2 at = Engine::UI::RectTransform::Of(GetGameObject())->AnchoredPosition();
    const std::string row = at.y >= 0 ? "Top" : "Bottom";
    const std::string column = at.x < -1 ? "Left" : (at.x > 1 ? "Right" : "Middle");
    return row + " " + column;
}

void RoseOrKnickersPresent::OnPresentClicked() {
    if (!IsInteractable()) return;
    // The event goes out before the opening starts, so the game can lock all the boxes and fade
    // out the others while this one opens.
    onPresentClicked.Invoke(this);
    OpenPresentAnimation();
}

// The gift lifts by 50, waits, shrinks into the box, and the lid fades in and comes down. With a
// closePresentTime of c this takes about 0.8 + 3c seconds, so 2.3 at 0.5. StartShuffle does not
// listen for the end but waits closingSeconds, so the two values have to be tuned together.
void RoseOrKnickersPresent::ClosePresentAnimation() {
    // A copy, because the callbacks run later and should keep one set of values to the end.
    const RoseOrKnickersTuning t = Tune();
    Engine::UI::RectTransform* gift = _parts.presentRT;
    Engine::UI::Image* lid = _parts.boxLidImage;
    if (!gift) return;
    OneShotAudio::Event("RoseOrKnickersBoxesClose1SFX")();
    Engine::ObjectRef<RoseOrKnickersPresent> self(this);
    Engine::GameObject* giftObject = gift->GetGameObject();
    Engine::ObjectTweens::AnchoredY(giftObject, t.presentStartPositionY + 50, 0.25f)
        ->SetEase(Engine::Ease::OutCubic)
        .OnComplete([self, giftObject, lid, t] {
            if (!self) return;
            DelayedCall::AfterSeconds(0.2f, [self, giftObject, lid, t] {
                if (!self) return;
                OneShotAudio::Event("RoseOrKnickersBoxesClose2SFX")();
                // Its name goes with it into the box: it would tell what the closed box holds.
                if (auto* caption = self->_parts.presentCaption) caption->GetGameObject()->SetActive(false);
                Engine::ObjectTweens::Scale(giftObject, {t.presentInBoxScale, t.presentInBoxScale, 1},
                                            t.closePresentTime);
                Engine::ObjectTweens::AnchoredY(giftObject, t.presentInBoxPositionY, t.closePresentTime)
                    ->SetEase(Engine::Ease::InCubic)
                    .OnComplete([self, lid, t] {
                        // Without a lid the closing ends here, with the gift lowered.
                        if (!self || !lid) return;
                        Engine::GameObject* lidObject = lid->GetGameObject();
                        Engine::ObjectTweens::Alpha(lidObject, 1, t.closePresentTime);
                        // Waits out the lid's fade and 0.35 seconds more, so the lid is fully
                        // visible before it moves down.
                        DelayedCall::AfterSeconds(t.closePresentTime + 0.35f, [self, lidObject, t] {
                            if (!self) return;
                            OneShotAudio::Event("RoseOrKnickersBoxesClose3SFX")();
                            Engine::ObjectTweens::AnchoredY(lidObject, t.boxLidClosedPositionY, t.closePresentTime)
                                ->SetEase(Engine::Ease::OutCubic)
                                .OnComplete([] { OneShotAudio::Event("RoseOrKnickersBoxesClose4SFX")(); });
                        });
                    });
            });
        });
}

void RoseOrKnickersPresent::OpenPresentAnimation() {
    const RoseOrKnickersTuning t = Tune();
    OneShotAudio::Event("RoseOrKnickersBoxOpenSlideSFX")();
    Engine::ObjectRef<RoseOrKnickersPresent> self(this);
    Engine::ObjectTweens::AnchoredPosition(GetGameObject(), t.chosenBoxFinalPosition, 1)
        ->SetEase(Engine::Ease::InOutSine)
        .OnComplete([self, t] {
            if (!self) return;
            const Parts& parts = self->_parts;
            OneShotAudio::Event("RoseOrKnickersBoxOpenSFX")();
            Engine::GameObject* lid = parts.boxLidImage ? parts.boxLidImage->GetGameObject() : nullptr;
            // Kept as a named step because two paths lead to it: the end of the lid's movement, or
            // at once if there is no lid. Both must reach it, since the event that ends the game
            // is sent from inside.
            auto reveal = [self, t] {
                if (!self) return;
                const Parts& p = self->_parts;
                if (p.boxLidImage) p.boxLidImage->GetGameObject()->SetActive(false);
                if (p.presentCaption) p.presentCaption->GetGameObject()->SetActive(true);
                OneShotAudio::Event("RoseOrKnickersRevealSparkleSFX")();
                if (p.presentRT) {
                    Engine::GameObject* gift = p.presentRT->GetGameObject();
                    Engine::ObjectTweens::Scale(gift, {t.presentRevealScale, t.presentRevealScale, 1}, 0.75f)
                        ->SetEase(Engine::Ease::OutCubic);
                    Engine::ObjectTweens::AnchoredY(gift, t.presentRevealPositionY, 0.75f)
                        ->SetEase(Engine::Ease::OutCubic);
                }
                if (auto* rays = p.selectedRaysGroup) {
                    rays->GetGameObject()->SetActive(true);
                    rays->alpha = 0;
                    Engine::ObjectTweens::Alpha(rays->GetGameObject(), 1, 0.375f);
                    // A loop count of -1 repeats without end, one full turn every 2 seconds.
                    Engine::ObjectTweens::RotateZBy(rays->GetGameObject(), -360, 2)
                        ->SetEase(Engine::Ease::Linear)
                        .SetLoops(-1);
                }
                // Matches the gift's rise of 0.75 seconds, so the box disappears only once the
                // gift is out of it.
                DelayedCall::AfterSeconds(0.75f, [self] {
                    if (!self) return;
                    const Parts& q = self->_parts;
                    if (q.boxBottomFrontImage) q.boxBottomFrontImage->GetGameObject()->SetActive(false);
                    if (q.boxBottomImage) Engine::ObjectTweens::Alpha(q.boxBottomImage->GetGameObject(), 0, 0.25f);
                    DelayedCall::AfterSeconds(1.25f, [self] {
                        if (self) self->onPresentOpened.Invoke(self.Get());
                    });
                });
            };
            if (!lid) {
                reveal();
                return;
            }
            Engine::ObjectTweens::Scale(lid, {1, t.boxLidRevealDisappearScale, 1}, 0.3f);
            // The delay and the fade add up to 0.3 seconds, so the lid turns invisible just as its
            // rise ends and the reveal begins.
            Engine::ObjectTweens::Alpha(lid, 0, 0.15f)->SetDelay(0.15f);
            Engine::ObjectTweens::AnchoredY(lid, t.boxLidRevealDisappearPositionY, 0.3f)
                ->SetEase(Engine::Ease::InCubic)
                .OnComplete(reveal);
        });
}

// Fades for half a second and then destroys the box instead of hiding it, so whatever is needed
// from it later has to be read beforehand.
void RoseOrKnickersPresent::FadeOut() {
    Engine::GameObject* object = GetGameObject();
    Engine::ObjectRef<Engine::GameObject> ref(object);
    SetInteractable(false);
    auto* group = MemoryGameKit::Group(object);
    // Starts from the current alpha, so a box that is already partly faded does not jump back to
    // full.
    Engine::ObjectTweens::Value(object, group->alpha, 0.0f, 0.5f, [group](float a) {
        group->alpha = a;
    })->OnComplete([ref] {
        if (ref) Engine::Destroy(ref.Get());
    });
}

// ---- RoseOrKnickersMiniGame ----

void RoseOrKnickersMiniGame::SetParts(const Parts& parts) {
    _parts = parts;
    // The boxes get a pointer to the game's own member, so a later SetTuning reaches them without
    // wiring them again. The pointer holds only as long as the game exists.
    for (RoseOrKnickersPresent* present : _parts.presents) present->SetTuning(&_tuning);
}

void RoseOrKnickersMiniGame::SetTuning(const RoseOrKnickersTuning& tuning) {
    _tuning = tuning;
    // The cheat limits are kept apart from the tuning, so they have to be passed on at every
    // change.
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// A pick is right when both flags agree: a romantic with a rose, or a character who is not with
// underwear. So false, false, true gives SuccessExpensive.
RoseOrKnickersMiniGameResult RoseOrKnickersMiniGame::ResultFor(bool romantic, bool isRose, bool isExpensive) {
    const bool right = romantic == isRose;
    if (right)
        return isExpensive ? RoseOrKnickersMiniGameResult::SuccessExpensive
                           : RoseOrKnickersMiniGameResult::SuccessCheap;
    return isExpensive ? RoseOrKnickersMiniGameResult::FailExpensive : RoseOrKnickersMiniGameResult::FailCheap;
}

// Null before the first Setup, and also when there are too few boxes and this gift was not dealt.
RoseOrKnickersPresent* RoseOrKnickersMiniGame::GoodExpensivePresent() const {
    return _goodExpensivePresents.empty() ? nullptr : _goodExpensivePresents.front();
}

void RoseOrKnickersMiniGame::Setup(const CharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    // Must be set before SetupPresents, which reads the character's taste to tell right boxes from
    // wrong.
    _character = params.Character;
    _selectedPresent = nullptr;
    _waitingForPick = false;
    _started = false;
    _shufflesDone = 0;
    SetupPresents();
    SetupDifficulty(params.Difficulty);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->GetGameObject()->SetActive(false);
    // Hints stay off until WaitForPick, when the boxes are closed and the shuffling is over.
    SetCanCheatInner(false);
}

void RoseOrKnickersMiniGame::SetupPresents() {
    _goodCheapPresents.clear();
    _goodExpensivePresents.clear();
    _wrongCheapPresents.clear();
    _wrongExpensivePresents.clear();
    _wrongPresents.clear();
    // Pairs of rose and expensive: each kind has one expensive gift and two cheap ones. Whatever
    // the taste, six boxes therefore hold three right gifts and three wrong ones, with one
    // expensive gift on each side.
    std::vector<std::pair<bool, bool>> gifts{{true, true},  {true, false},  {true, false},
                                             {false, true}, {false, false}, {false, false}};
    VXToolbox::ArrayToolbox::Shuffle(gifts, true);
    const auto state = Model::GameState::Current();
    // The underwear is cut for the candidate in the game state, else for the character given to
    // Setup, else for Male. The taste below comes from the given character alone.
    std::shared_ptr<Model::Character> candidate = state && state->Candidate() ? state->Candidate() : _character;
    const Model::Gender gender = candidate ? candidate->Gender : Model::Gender::Male;
    // Without a character or a personality this is false, so underwear counts as the right choice.
    _prefersRoses = _character && _character->Personality && _character->Personality->RomanticTrait();
    // A replayed Setup replaces the pick handlers instead of adding a second set.
    _presentSubscriptions.clear();
    // Stops at the shorter list: with fewer than six boxes the last shuffled gifts are left out,
    // and boxes beyond the sixth are not set up.
    for (std::size_t i = 0; i < _parts.presents.size() && i < gifts.size(); ++i) {
        RoseOrKnickersPresent* present = _parts.presents[i];
        const auto [rose, expensive] = gifts[i];
        present->Setup(rose, gender, expensive);
        _presentSubscriptions.push_back(
            present->onPresentClicked.Subscribe([this](RoseOrKnickersPresent* p) { OnPresentClicked(p); }));
        _presentSubscriptions.push_back(
            present->onPresentOpened.Subscribe([this](RoseOrKnickersPresent* p) { EndGame(p); }));
        const bool right = rose == _prefersRoses;
        auto& list = right ? (expensive ? _goodExpensivePresents : _goodCheapPresents)
                           : (expensive ? _wrongExpensivePresents : _wrongCheapPresents);
        // The lists hold boxes, not places, so they stay right however the boxes are moved later.
        list.push_back(present);
        if (!right) _wrongPresents.push_back(present);
    }
    Platform::Log::Message(std::string("Preferred present type: <b>") + (_prefersRoses ? "Rose" : "Knickers") + "</b>");
}

// Any value other than Hard and Medium gets the easy numbers.
void RoseOrKnickersMiniGame::SetupDifficulty(Model::Difficulty difficulty) {
    if (difficulty == Model::Difficulty::Hard) {
        _numberOfShuffles = _tuning.hardNumberOfShuffles;
        _shuffleDuration = _tuning.hardShuffleDuration;
    } else if (difficulty == Model::Difficulty::Medium) {
        _numberOfShuffles = _tuning.mediumNumberOfShuffles;
        _shuffleDuration = _tuning.mediumShuffleDuration;
    } else {
        _numberOfShuffles = _tuning.easyNumberOfShuffles;
        _shuffleDuration = _tuning.easyShuffleDuration;
    }
    _useFastShuffleSFX = difficulty != Model::Difficulty::Easy;
}

// Steps capture a bare pointer to the game, so they are dropped here if the game was destroyed
// during the wait. A step still runs if the game is merely inactive.
void RoseOrKnickersMiniGame::After(float seconds, std::function<void()> step) {
    Engine::ObjectRef<RoseOrKnickersMiniGame> self(this);
    DelayedCall::AfterSeconds(seconds, [self, step = std::move(step)] {
        if (self) step();
    });
}

void RoseOrKnickersMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    Engine::ObjectRef<RoseOrKnickersMiniGame> self(this);
    if (UIFullscreenButton* full = _parts.fullscreenButton)
        full->AssignOnClick([self] {
            if (self) self->StartShuffle();
        });
    FadeInDarkenBackground();
    // Comes after the entrance: the tutorial first, then the fullscreen button and the start
    // message. A click on that button starts the shuffle.
    auto next = [self] {
        if (!self) return;
        MemoryGameKit::ShowTutorialThen(TutorialKey, [self] {
            if (!self) return;
            if (self->_parts.fullscreenButton) self->_parts.fullscreenButton->GetGameObject()->SetActive(true);
            if (BelvyMessageTitle* title = self->_parts.belvyMessageTitle) {
                title->GetGameObject()->SetActive(true);
                title->Show(Model::GameText::GetString(StartKey));
            }
        });
    };
    OneShotAudio::Event("RoseOrKnickersGameAppearSFX")();
    // With no entrance there is no tween whose end could call next, so it is called directly.
    if (!animate || _parts.presents.empty()) {
        next();
        return;
    }
    // Hidden during the entrance, so a click cannot start the shuffle while the boxes are still
    // sliding in.
    if (_parts.fullscreenButton) _parts.fullscreenButton->GetGameObject()->SetActive(false);
    for (std::size_t i = 0; i < _parts.presents.size(); ++i) {
        auto* rect = Engine::UI::RectTransform::Of(_parts.presents[i]->GetGameObject());
        // The present position is taken as the resting place, so the boxes have to be laid out
        // before Show moves them 700 down.
        const Platform::Vector2 rest = rect->AnchoredPosition();
        rect->SetAnchoredPosition({rest.x, rest.y - 700});
        auto tween = Engine::ObjectTweens::AnchoredPosition(rect->GetGameObject(), rest, 0.5f);
        tween->SetEase(Engine::Ease::OutBack).SetDelay(0.1f * static_cast<float>(i));
        // The last box has the longest delay and so arrives last. With six boxes it starts after
        // 0.5 seconds and next runs at 1 second.
        if (i + 1 == _parts.presents.size()) tween->OnComplete(next);
    }
}

void RoseOrKnickersMiniGame::StartShuffle() {
    // Further clicks do nothing until Setup clears the flag.
    if (_started) return;
    _started = true;
    if (_parts.fullscreenButton) _parts.fullscreenButton->GetGameObject()->SetActive(false);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(true);
    for (RoseOrKnickersPresent* present : _parts.presents) present->ClosePresentAnimation();
    After(_tuning.closingSeconds, [this] { ShuffleStep(_numberOfShuffles); });
}

void RoseOrKnickersMiniGame::ShuffleStep(std::int32_t remaining) {
    if (remaining <= 0) {
        WaitForPick();
        return;
    }
    if (_useFastShuffleSFX)
        OneShotAudio::Event("RoseOrKnickersFastShuffleSFX")();
    else
        OneShotAudio::Event("RoseOrKnickersShuffleSFX")();
    std::vector<Engine::UI::RectTransform*> rects;
    for (RoseOrKnickersPresent* present : _parts.presents)
        rects.push_back(Engine::UI::RectTransform::Of(present->GetGameObject()));
    // The whole boxes are passed, not the gifts, so each gift travels with its box.
    Shuffler::Shuffle(rects, _shuffleDuration);
    ++_shufflesDone;
    After(_shuffleDuration + _tuning.timeBetweenShuffles, [this, remaining] { ShuffleStep(remaining - 1); });
}

// The boxes accept clicks only from here on. The positions are logged after the last shuffle, so
// they show where each box ended up.
void RoseOrKnickersMiniGame::WaitForPick() {
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle) {
        title->GetGameObject()->SetActive(true);
        title->Show(Model::GameText::GetString(PickKey));
    }
    SetPresentsInteractable(true);
    _waitingForPick = true;
    SetCanCheatInner(true);
    LogPositions();
    AddSelectableCandidate();
}

void RoseOrKnickersMiniGame::LogPositions() const {
    Platform::Log::Message(std::string("Candidate is ") + (_prefersRoses ? "Romantic" : "Spicy") + ".");
    auto log = [](const char* label, const std::vector<RoseOrKnickersPresent*>& list) {
        for (auto* present : list) Platform::Log::Message(std::string(label) + present->GetPositionInGrid());
    };
    log("Good expensive position: ", _goodExpensivePresents);
    log("Good cheap position: ", _goodCheapPresents);
    log("Wrong expensive position: ", _wrongExpensivePresents);
    log("Wrong cheap position: ", _wrongCheapPresents);
}

void RoseOrKnickersMiniGame::SetPresentsInteractable(bool interactable) {
    for (RoseOrKnickersPresent* present : _parts.presents) present->SetInteractable(interactable);
}

// Marks one box as the starting point for selection: the first visible one going column by column
// from the left, top before bottom. Markers on other boxes are switched off, so at most one is
// active.
void RoseOrKnickersMiniGame::AddSelectableCandidate() {
    std::vector<RoseOrKnickersPresent*> order = _parts.presents;
    auto place = [](RoseOrKnickersPresent* p) {
        return Engine::UI::RectTransform::Of(p->GetGameObject())->AnchoredPosition();
    };
    std::stable_sort(order.begin(), order.end(), [&](RoseOrKnickersPresent* a, RoseOrKnickersPresent* b) {
        // Rounding keeps tiny differences in position from splitting a column: -300.2 and -299.8
        // both count as -300.
        const long ax = std::lround(place(a).x), bx = std::lround(place(b).x);
        if (ax != bx) return ax < bx;
        return std::lround(place(a).y) > std::lround(place(b).y);
    });
    bool placed = false;
    for (RoseOrKnickersPresent* present : order) {
        Engine::GameObject* object = present->GetParts().button ? present->GetParts().button->GetGameObject()
                                                                : present->GetGameObject();
        auto* marker = object->GetComponent<UISelectableCandidate>();
        // A box hidden by a hint is passed over, and the next one in order gets the marker.
        const bool take = !placed && present->GetGameObject()->ActiveInHierarchy();
        if (take) {
            if (!marker) marker = object->AddComponent<UISelectableCandidate>();
            marker->SetEnabled(true);
            placed = true;
        } else if (marker) {
            marker->SetEnabled(false);
        }
    }
}

void RoseOrKnickersMiniGame::OnPresentClicked(RoseOrKnickersPresent* present) {
    // Only the first pick counts; the flag is lowered before anything else happens.
    if (!_waitingForPick) return;
    _waitingForPick = false;
    SetCanCheatInner(false);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(true);
    // Boxes already hidden by a hint are left alone, as there is nothing to fade.
    for (RoseOrKnickersPresent* other : _parts.presents)
        if (other != present && other->GetGameObject()->ActiveSelf()) other->FadeOut();
    FadeOutDarkenBackground();
    _selectedPresent = present;
    // Locks the chosen box too, so a second click cannot start its opening again.
    SetPresentsInteractable(false);
    OneShotAudio::Event("RoseOrKnickersChooseBoxSFX")();
}

void RoseOrKnickersMiniGame::EndGame(RoseOrKnickersPresent* present) {
    if (!present) return;
    auto in = [present](const std::vector<RoseOrKnickersPresent*>& list) {
        return std::find(list.begin(), list.end(), present) != list.end();
    };
    // The lists filled in SetupPresents decide the result, and a box found in none of the first
    // three counts as FailCheap.
    RoseOrKnickersMiniGameResult result = in(_goodExpensivePresents)    ? RoseOrKnickersMiniGameResult::SuccessExpensive
                                          : in(_goodCheapPresents)      ? RoseOrKnickersMiniGameResult::SuccessCheap
                                          : in(_wrongExpensivePresents) ? RoseOrKnickersMiniGameResult::FailExpensive
                                                                        : RoseOrKnickersMiniGameResult::FailCheap;
    // Indexed by the result's numeric value, so the texts must stay in the order of the enum.
    static const char* texts[] = {"<color=yellow>Success Cheap</color>", "<color=green>Success Expensive</color>",
                                  "<color=red>Fail Cheap</color>", "<color=red>Fail Expensive</color>"};
    Platform::Log::Message(std::string("Result: ") + texts[static_cast<int>(result)]);
    const bool success = result == RoseOrKnickersMiniGameResult::SuccessCheap ||
                         result == RoseOrKnickersMiniGameResult::SuccessExpensive;
    // Only underwear that was the right choice is recorded. The name joins price, gender and
    // "Knickers", so finding the same kind again yields the same name.
    if (success && !present->IsRose())
        Model::MinigameStatTracker::TrackUniqueFlag(
            std::string(present->IsExpensive() ? "Expensive" : "Cheap") + " " +
                Platform::EnumInfo<Model::Gender>::ToString(present->Gender()) + " Knickers",
            Model::MinigameStatType::Knickers, Model::StatStrings::uniqueKnickersFound);
    // Read now because the box is destroyed after its fade of 0.5 seconds, while the step below
    // runs after 1 second.
    const bool rose = present->IsRose();
    present->FadeOut();
    After(1, [this, result, success, rose] {
        if (success) MemoryGameKit::ReportSuccess(SuccessKey, _player);
        // The game is switched off before OnComplete, so the listener finds it already closed.
        GetGameObject()->SetActive(false);
        if (OnComplete) OnComplete(result, rose);
    });
}

// Hides one random wrong box that is still visible. With three wrong boxes, up to three hints can
// have an effect.
void RoseOrKnickersMiniGame::OnCheatApplied() {
    // Only a wrong box still on show is worth hiding: a hint on a hidden one would buy nothing.
    std::vector<RoseOrKnickersPresent*> shown;
    for (RoseOrKnickersPresent* present : _wrongPresents)
        if (present->GetGameObject()->ActiveSelf()) shown.push_back(present);
    if (shown.empty()) return;
    RoseOrKnickersPresent* pick =
        shown[static_cast<std::size_t>(VXToolbox::RandomToolbox::Next(static_cast<int>(shown.size()), true))];
    Engine::GameObject* object = pick->GetParts().button ? pick->GetParts().button->GetGameObject()
                                                         : pick->GetGameObject();
    auto* marker = object->GetComponent<UISelectableCandidate>();
    // Has to be read before the box is hidden. If it carried the selection marker, the marker is
    // placed anew once the box is off, so that the search skips it.
    const bool hadMarker = marker && marker->Enabled();
    pick->GetGameObject()->SetActive(false);
    if (hadMarker) AddSelectableCandidate();
    // The box just hidden was the last wrong one, so a further hint would have nothing to do.
    if (shown.size() == 1) SetCanCheatInner(false);
}

} // namespace QOVA
