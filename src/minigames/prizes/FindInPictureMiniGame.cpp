/*
 * Runs a timed search for one candidate in a crowd shown on a phone. Setup resets the game and
 * starts making the crowd, one person per frame; Show slides the phone in, offers the tutorial and
 * starts two routines, one seating the crowd and one playing the loading bar until the seating is
 * done. ShowPicture then starts the clock that Update counts down. A click, a gamepad tap or the
 * end of the time sets _result and meets in EndGame, which reports it once. _minigameStarted and
 * _gameFinished bound the span in which input and the clock count.
 */
#include "minigames/prizes/FindInPictureMiniGame.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "characters/CharacterCustomizer.h"
#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/helpers/TimedCallRunner.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/prizes/FindInPictureChairCharacter.h"
#include "minigames/prizes/FindInPictureExtraCoin.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIInputPromptText.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

namespace {
constexpr const char* FindInPicturePrefix = "[FindInPicture] ";
constexpr const char* CandidateNameSymbol = "@candidateName";
const Platform::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
const Platform::Color Red{1, 0, 0, 1};

using MiniGameHelpers::SetActive;
} // namespace

// Starts from the members' defaults, lays the values of the file over them and then repairs the
// crowd ranges, so that a later draw has at least one number to choose from.
FindInPictureTuning FindInPictureTuning::Load(const std::string& address) {
    FindInPictureTuning tuning;
    MiniGameTuningReader file(FindInPicturePrefix, address);
    using T = FindInPictureTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyMinCharacters", &T::easyMinCharacters, 1, 80},
        {"easyMaxCharacters", &T::easyMaxCharacters, 1, 80},
        {"mediumMinCharacters", &T::mediumMinCharacters, 1, 80},
        {"mediumMaxCharacters", &T::mediumMaxCharacters, 1, 80},
        {"timeToFindCharacter", &T::timeToFindCharacter, 1, 30},
        {"allowedDistance", &T::allowedDistance, 30.0f, 250.0f},
        {"scrollSpeed", &T::scrollSpeed, 100.0f, 1000.0f},
        {"possibleExpressions", &T::possibleExpressions},
        {"timesCanCheat", &T::timesCanCheat, -1, 5},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(file, tuning, fields);
    // The upper bound is exclusive, so it must lie above the lower one.
    tuning.easyMaxCharacters = std::max(tuning.easyMaxCharacters, tuning.easyMinCharacters + 1);
    // A minimum of 20 with a maximum of 10 becomes 20 to 21, which always draws 20. With both at
    // 80 the maximum becomes 81, one above the table's limit, yet the largest draw is still 80.
    tuning.mediumMaxCharacters = std::max(tuning.mediumMaxCharacters, tuning.mediumMinCharacters + 1);
    return tuning;
}

// Belongs before Setup, which reads the crowd sizes and the length of the clock from here. A later
// call does not resize a crowd already begun or refill the time left.
void FindInPictureMiniGame::SetTuning(const FindInPictureTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// Meant to be called once: each call adds listeners to the buttons and removes none.
void FindInPictureMiniGame::SetParts(const Parts& parts) {
    _parts = parts;
    if (auto* button = parts.showPictureButton) button->onClick.AddListener([this] { ShowPicture(); });
    if (auto* trigger = parts.correctCharacterTrigger)
        trigger->onClick.AddListener([this] { OnCorrectCharacterClicked(); });
}

bool FindInPictureMiniGame::UsingGamepad() const {
    InputManager* manager = InputRoot::CurrentInputManager();
    return manager && manager->CurrentInputType() == InputType::Gamepad;
}

// Places are numbered row by row. With 11 per row, place 27 is row 2, column 5 and is refused
// because the header covers it, while place 24 is row 2, column 2 and is allowed if at least one
// more row follows. The outer rows and columns are refused too. Other crowd members may sit on
// refused places; only the candidate may not.
bool FindInPictureMiniGame::IsCandidatePlaceAllowed(int place) const {
    const int perRow = std::max(1, _parts.charactersPerRow);
    const int row = place / perRow, column = place % perRow;
    if (row == 0 || row == _parts.rows - 1 || column == 0 || column == perRow - 1) return false;
    // The phone's header covers the top middle of the picture.
    return !(column >= 3 && column <= 7 && row >= 0 && row <= 5);
}

// Rounds up, so 4.2 seconds left reads as 5 and 0 appears only when the time is really over. The
// result stays between 0 and the full time.
int FindInPictureMiniGame::ShownSeconds(float timeLeft) const {
    const int s = static_cast<int>(std::ceil(timeLeft));
    return s < 0 ? 0 : std::min(s, _tuning.timeToFindCharacter);
}

void FindInPictureMiniGame::ShowPrompts(bool visible) {
    SetActive(_parts.scrollLabel, visible);
    SetActive(_parts.selectLabel, visible);
}

void FindInPictureMiniGame::Setup(const CharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _candidateCharacter = params.Character;
    // A chain of GenerateNextPerson calls from an earlier Setup may still be waiting for its next
    // frame. The new number makes it stop, so it cannot add people to the list cleared below.
    ++_generation;
    _crowdGenerated = false;
    _charactersList.clear();
    _charactersToCreate = 0;
    _areUICharactersSetup = false;
    _candidatePlace = -1;
    _candidateUICharacter = nullptr;
    _minigameStarted = false;
    _gameFinished = false;
    _unhandledControllerTypeChange = false;
    _result = FindInPictureMiniGameResult::NotFound;
    // Comes after the resets, because the first person is made within this call. The rest follow
    // while the phone slides in and the tutorial shows. With a crowd size of zero,
    // OnCharactersLoaded is raised before Setup returns.
    GenerateCrowd(Engine::ObjectRef<FindInPictureMiniGame>(this), params.Difficulty);

    _timeLeft = static_cast<float>(_tuning.timeToFindCharacter);
    // Starting equal to the rounded time keeps the first frame from playing a tick.
    _lastTimeLeft = static_cast<std::int32_t>(std::ceil(_timeLeft));
    SetCanCheatInner(false);
    SetActive(_parts.loadingScreen, false);
    // The picture is hidden through its canvas group and canvas while its scroll rect stays
    // active, so the seats can be filled behind the loading screen. ShowPicture has to undo both.
    if (auto* group = _parts.viewportCanvasGroup) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (auto* canvas = _parts.charactersScrollViewCanvas) canvas->SetEnabled(false);
    ShowPrompts(false);
    SetActive(_parts.hintSquare, false);
    if (_parts.extraCoin) _parts.extraCoin->GetGameObject()->SetActive(false);
    // A game that ran out of time switched off the header, the signal and the scroll rect, so a
    // new round turns them on again. The signal bars are restored as well, since the countdown
    // only takes them away.
    if (_parts.headerContainer) _parts.headerContainer->SetActive(true);
    if (_parts.signalContainer) _parts.signalContainer->SetActive(true);
    for (auto* bar : _parts.signalRects) SetActive(bar, true);
    SetActive(_parts.uiCharactersScrollRect, true);
    if (_parts.focusMarker) _parts.focusMarker->SetActive(false);
}

// Static and working through an object reference, because the steps continue on later frames, when
// the game may already be destroyed.
void FindInPictureMiniGame::GenerateCrowd(Engine::ObjectRef<FindInPictureMiniGame> self, Model::Difficulty difficulty) {
    FindInPictureMiniGame* game = self.Get();
    if (!game) return;
    const int places = std::max(0, game->_parts.rows * game->_parts.charactersPerRow);
    int size = 0;
    if (difficulty == Model::Difficulty::Hard)
        size = places;
    else if (difficulty == Model::Difficulty::Medium)
        size = VXToolbox::RandomToolbox::Range(game->_tuning.mediumMinCharacters, game->_tuning.mediumMaxCharacters,
                                               true);
    else
        // An unknown difficulty plays as easy: an empty crowd would leave nobody to find.
        size = VXToolbox::RandomToolbox::Range(game->_tuning.easyMinCharacters, game->_tuning.easyMaxCharacters, true);
    // The crowd can never be larger than the grid or the number of chairs. With 8 rows of 10 and
    // 60 chairs, a hard game gets 60 people instead of 80.
    size = std::min({size, places, static_cast<int>(game->_parts.chairCharacters.size())});
    game->_charactersToCreate = std::max(size, 0);
    GenerateNextPerson(self, game->_generation);
}

void FindInPictureMiniGame::GenerateNextPerson(Engine::ObjectRef<FindInPictureMiniGame> self, int generation) {
    FindInPictureMiniGame* game = self.Get();
    // A new set-up started another crowd; this one stops.
    if (!game || game->_generation != generation) return;
    // The count is tested before anyone is made. For a crowd of 3, three calls add a person each,
    // and the fourth only marks the crowd as complete and raises the event.
    if (static_cast<int>(game->_charactersList.size()) >= game->_charactersToCreate) {
        game->_crowdGenerated = true;
        game->OnCharactersLoaded.Invoke();
        return;
    }
    // All crowd members share one id, so they cannot be told apart by it; their index in the list
    // is what counts.
    auto person = Model::Character::Create(CandidateId);
    Model::CharacterCreator::SetupRandomCharacter(*person, true);
    game->_charactersList.push_back(person);
    // One person per frame keeps the frame rate while the crowd is made.
    TimedCallRunner::StartOnNextFrame([self, generation] { GenerateNextPerson(self, generation); });
}

void FindInPictureMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    StartRoutine(SignalFlicker());
    Engine::UI::RectTransform* container = _parts.gameContainer;
    if (animate && container) {
        OneShotAudio::Event("GenericHUDAppearSFX")();
        // The phone ignores input while it moves, and the end of the slide gives it back. The path
        // without animation never takes it away.
        if (auto* phone = _parts.phoneCanvasGroup) phone->interactable = false;
        Engine::GameObject* object = container->GetGameObject();
        Engine::Tweens::Kill(object);
        // The present position is the target of the slide, so it must be read before the container
        // is pushed down by SlideDistance.
        const Platform::Vector2 rest = container->AnchoredPosition();
        container->SetAnchoredPosition({rest.x, rest.y - SlideDistance});
        Engine::ObjectRef<FindInPictureMiniGame> self(this);
        Engine::ObjectTweens::AnchoredPosition(object, rest, SlideSeconds)
            ->SetEase(Engine::Ease::OutBack)
            .OnComplete([self] {
                if (!self) return;
                if (auto* phone = self->_parts.phoneCanvasGroup) phone->interactable = true;
                self->AfterSlideIn();
            });
    } else {
        AfterSlideIn();
    }
    OneShotAudio::Event("GenericHUDAppearSFX")();
}

// Continues once the phone is in place. The actual start is wrapped in a function, because the
// tutorial may call it much later; without services it runs at once.
void FindInPictureMiniGame::AfterSlideIn() {
    Engine::ObjectRef<FindInPictureMiniGame> self(this);
    auto next = [self] {
        FindInPictureMiniGame* game = self.Get();
        if (!game) return;
        SetActive(game->_parts.loadingScreen, true);
        SetActive(game->_parts.loadingLabel, false);
        // The children of the bar are its segments. They are all switched off here, and
        // LoadingAnimation lights them one after another.
        if (auto* bar = game->_parts.loadingBar)
            for (int i = 0; i < bar->GetTransform().ChildCount(); ++i)
                bar->GetTransform().GetChild(i)->GetGameObject()->SetActive(false);
        SetActive(game->_parts.showPictureButton, false);
        // The two routines run side by side and meet at _areUICharactersSetup, which the first
        // sets and the second waits for.
        game->StartRoutine(game->PlaceCrowd());
        game->StartRoutine(game->LoadingAnimation());
    };
    if (IMiniGameServices* services = MiniGameServices::Current())
        services->ShowTutorial(TutorialKey, next);
    else
        next();
}

// With no emote or an empty list the face stays as the character's own set-up left it.
void FindInPictureMiniGame::SetRandomExpression(SceneCharacter* character) {
    if (!character || !character->Emote() || _tuning.possibleExpressions.empty()) return;
    character->Emote()->ChangeExpression(VXToolbox::ArrayToolbox::GetRandom(_tuning.possibleExpressions, true));
}

// Seats the crowd with a single scene rig. The rig is dressed as one person, the interface
// character on the seat mirrors it for a frame and is then frozen, and the rig goes on to the next
// person.
Engine::Routine FindInPictureMiniGame::PlaceCrowd() {
    co_await Engine::Wait::Until([this] { return _crowdGenerated; });
    // Bounding by the number of chairs keeps each index into chairCharacters valid below. The list
    // of interface characters has no such bound, so it is checked for each place.
    const int places = std::min(_parts.rows * _parts.charactersPerRow, static_cast<int>(_parts.chairCharacters.size()));
    std::vector<int> order(static_cast<std::size_t>(std::max(places, 0)));
    std::iota(order.begin(), order.end(), 0);
    VXToolbox::ArrayToolbox::Shuffle(order, true);
    // In a shuffled order the first allowed place is a random allowed place, so no second draw is
    // needed.
    auto allowed = std::find_if(order.begin(), order.end(), [this](int p) { return IsCandidatePlaceAllowed(p); });
    if (allowed == order.end()) {
        Platform::Log::Error("No valid position found for candidate character outside forbidden rows and columns.");
        // The picture still opens so that the clock can end the game.
        _areUICharactersSetup = true;
        // On this path nobody is seated and the extra coin stays hidden.
        co_return;
    }
    // The candidate is always seated first, so the allowed place is swapped to the front. With 11
    // per row, an order of 3, 14, 24 becomes 24, 14, 3, as 3 is in the top row and 14 is under the
    // header.
    std::iter_swap(order.begin(), allowed);
    SceneCharacter* rig = _parts.sceneCharacter;
    for (int k = 0; k < _charactersToCreate && k < places; ++k) {
        const int place = order[static_cast<std::size_t>(k)];
        // The candidate takes the turn of list entry 0, which is never shown. A crowd of 20 is
        // therefore the candidate and 19 others.
        const std::shared_ptr<Model::Character>& person = k == 0 ? _candidateCharacter
                                                                 : _charactersList[static_cast<std::size_t>(k)];
        UICharacter* ui = static_cast<std::size_t>(place) < _parts.uiCharacters.size()
                              ? _parts.uiCharacters[static_cast<std::size_t>(place)]
                              : nullptr;
        FindInPictureChairCharacter* chair = _parts.chairCharacters[static_cast<std::size_t>(place)];
        if (rig && person) {
            rig->Setup(person);
            SetRandomExpression(rig);
        }
        if (ui) {
            ui->GetGameObject()->SetActive(true);
            ui->doUpdate = true;
            if (rig) {
                // The seat's mirror gets as many images as this person's rig has parts: every frame the
                // interface walks each image whether it shows or not, so a spare pool per seat costs.
                if (CharacterCustomizer* customizer = rig->GetCharacterCustomizer()) {
                    // Inactive renderers count too. A rig with 40 of them and a pool of 25 images
                    // adds 15; a pool that is already large enough is left alone.
                    const std::size_t parts = customizer->GetComponentsInChildren<Engine::SpriteRenderer>(true).size();
                    if (ui->imagePool.size() < parts)
                        ui->BuildImagePool(static_cast<int>(parts - ui->imagePool.size()));
                }
                ui->Setup(rig->GetCharacterCustomizer());
            }
            if (chair) chair->AssignCharacter(ui);
        }
        if (k == 0) {
            _candidatePlace = place;
            _candidateUICharacter = ui;
            // The click target is hung on the candidate's chair, so it scrolls with the picture
            // and stays over the right person.
            if (auto* trigger = _parts.correctCharacterTrigger; trigger && chair) {
                Engine::Transform& t = trigger->GetGameObject()->GetTransform();
                t.SetParent(&chair->GetGameObject()->GetTransform(), true);
                t.SetLocalPosition({_parts.correctCharacterTriggerAssignedPosition.x,
                                    _parts.correctCharacterTriggerAssignedPosition.y, 0});
            }
        }
        // The seat needs this frame to copy the rig. Without the wait, the rig would already be
        // dressed as the next person.
        co_await Engine::Wait::EndOfFrame();
        // Frozen on this person while the rig moves on to the next one.
        if (ui) ui->doUpdate = false;
    }
    // Each seat is frozen by now, so the rig is no longer needed as a model.
    if (rig) rig->GetGameObject()->SetActive(false);
    if (FindInPictureExtraCoin* coin = _parts.extraCoin) {
        // The coin's place is drawn without regard to the seats, so it may lie near or over
        // anybody, the candidate included.
        const int x = VXToolbox::RandomToolbox::Range(-600, 600, true);
        const int y = VXToolbox::RandomToolbox::Range(-700, 700, true);
        if (auto* rect = Engine::UI::RectTransform::Of(coin->GetGameObject()))
            rect->SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
        coin->GetGameObject()->SetActive(true);
    }
    // Set last, because LoadingAnimation offers the button as soon as it sees this; any earlier
    // and the player could open a half-filled picture.
    _areUICharactersSetup = true;
}

// Shows progress for at least 1.4 seconds, however fast the crowd is ready. The flag is first read
// after 1.0 second and then every 0.2. Seating that ends at 1.1 is noticed at 1.2, and the button
// appears at 1.6.
Engine::Routine FindInPictureMiniGame::LoadingAnimation() {
    Engine::Transform* bar = _parts.loadingBar ? &_parts.loadingBar->GetTransform() : nullptr;
    // A bar that is missing or has fewer children simply shows fewer segments.
    auto segment = [bar](int i) {
        if (bar && i < bar->ChildCount()) bar->GetChild(i)->GetGameObject()->SetActive(true);
    };
    SetActive(_parts.loadingLabel, true);
    SetActive(_parts.loadingBar, true);
    co_await Engine::Wait::Seconds(0.4);
    segment(0);
    co_await Engine::Wait::Seconds(0.4);
    segment(1);
    co_await Engine::Wait::Seconds(0.2);
    while (!_areUICharactersSetup) co_await Engine::Wait::Seconds(0.2);
    segment(2);
    co_await Engine::Wait::Seconds(0.4);
    SetActive(_parts.loadingLabel, false);
    SetActive(_parts.loadingBar, false);
    SetActive(_parts.showPictureButton, true);
    if (auto* banner = _parts.belvyMessageTitle) {
        // The banner names the person to find; no other screen registers that symbol, so it is
        // lent for this one line (a name is the player's text: kept literal).
        const bool lendName = _candidateCharacter && !Model::GameText::HasSymbolProcessor(CandidateNameSymbol);
        if (lendName) Model::GameText::AddLiteralStringForSymbol(CandidateNameSymbol, _candidateCharacter->FirstName());
        banner->Show(BelvyMessageTitleType::Regular,
                     Model::GameText::GetStringAndReplaceSymbols("#belvyfindpicture01"));
        // Removed only if it was added here, so a processor registered elsewhere survives.
        if (lendName) Model::GameText::RemoveSymbolProcessor(CandidateNameSymbol);
    }
}

// Flips a flag at irregular intervals of 0.25 to 1.25 seconds; DisplayPhoneSignal turns it into a
// blinking bar.
Engine::Routine FindInPictureMiniGame::SignalFlicker() {
    while (true) {
        co_await Engine::Wait::Seconds(VXToolbox::RandomToolbox::Range(0.25f, 1.25f, false));
        _shouldShowOneExtraSignal = !_shouldShowOneExtraSignal;
    }
}

// Opens the picture and starts the clock. The guard makes a second press, or one after the end, do
// nothing.
void FindInPictureMiniGame::ShowPicture() {
    if (_minigameStarted || _gameFinished) return;
    SetActive(_parts.uiCharactersScrollRect, true);
    SetActive(_parts.loadingScreen, false);
    const bool pad = UsingGamepad();
    if (_parts.focusMarker) _parts.focusMarker->SetActive(pad);
    if (auto* scroll = _parts.scrollLabel) scroll->SetText(Model::GameText::GetString("#findinphoneScrollPrompt"));
    if (auto* select = _parts.selectLabel) select->SetText(Model::GameText::GetString("#findinphoneSelectPrompt"));
    ShowPrompts(pad);
    if (auto* canvas = _parts.charactersScrollViewCanvas) canvas->SetEnabled(true);
    // Finding the candidate switches dragging off, so each round has to allow it again.
    if (auto* scroll = _parts.uiCharactersScrollRect) scroll->dragEnabled = true;
    if (auto* group = _parts.viewportCanvasGroup) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (auto* banner = _parts.belvyMessageTitle) banner->Hide(true);
    // From here on Update takes time off the clock and the input handlers react.
    _minigameStarted = true;
    SetCanCheatInner(true);
    // A change of device during loading was only remembered. It is applied now with the device in
    // use at this moment, which may differ from the one first reported.
    if (_unhandledControllerTypeChange) {
        _unhandledControllerTypeChange = false;
        if (InputManager* manager = InputRoot::CurrentInputManager())
            HandleInputTypeChanged(manager->CurrentInputType());
    }
}

// The displays are refreshed in each phase, but the time runs only between ShowPicture and
// EndGame, so the full time stands on the phone during loading.
void FindInPictureMiniGame::Update() {
    DisplayPhoneSignal();
    UpdateBatteryBar();
    UpdateTimerLabel();
    if (_minigameStarted && !_gameFinished) {
        _timeLeft -= Engine::Time::DeltaTime();
        PlayTickSfx();
        if (_timeLeft <= 0) OnTimeRanOut();
    }
    // Stored after the tick check, which compares against the previous frame. Going from 12.01 to
    // 11.99 changes the rounded value from 13 to 12 and gives one tick.
    _lastTimeLeft = static_cast<std::int32_t>(std::ceil(_timeLeft));
}

// Lets the signal fade with the time left. The early return also keeps the division below away
// from a zero time.
void FindInPictureMiniGame::DisplayPhoneSignal() {
    const int bars = static_cast<int>(_parts.signalRects.size());
    if (bars == 0 || _tuning.timeToFindCharacter <= 0) return;
    // With a clock of 30 seconds and 4 bars, 20 seconds left gives 2.67 and so index 2: bars 2 and
    // 3 go dark, and bars 0 and 1 remain. At the full time the value 4 is clamped to 3, so the
    // last bar blinks from the start.
    const int index = std::clamp(
        static_cast<int>(std::floor(_timeLeft / static_cast<float>(_tuning.timeToFindCharacter) * 4)), 0, bars - 1);
    for (int i = index; i < bars; ++i) SetActive(_parts.signalRects[static_cast<std::size_t>(i)], false);
    // The bar at the edge is hidden above and shown again only while the flag is set, which makes
    // it flicker.
    if (_shouldShowOneExtraSignal) SetActive(_parts.signalRects[static_cast<std::size_t>(index)], true);
}

void FindInPictureMiniGame::UpdateBatteryBar() {
    Engine::UI::Image* battery = _parts.batteryBar;
    if (!battery) return;
    const int s = ShownSeconds(_timeLeft);
    // Measured against a fixed number of seconds and not the tuned time, so a given second shows
    // the same charge whatever the length of the clock.
    battery->SetFillAmount(static_cast<float>(s) / BatteryFullSeconds);
    // The steps use the rounded seconds: 9.2 left counts as 10 and is still white, 9 to 5 are
    // yellow, and 4 and below are red.
    battery->SetColor(s >= 10 ? Platform::Color::White() : s >= 5 ? Yellow : Red);
}

void FindInPictureMiniGame::UpdateTimerLabel() {
    Engine::UI::Label* label = _parts.timerLabel;
    if (!label) return;
    const int s = ShownSeconds(_timeLeft);
    label->SetText(fmt::format("{0}", s));
    // The same limits of 10 and 5 as for the battery, so both change colour in the same frame.
    label->SetColor(s >= 10  ? Platform::Color::White()
                    : s >= 5 ? Yellow
                             : VXToolbox::ColorToolbox::HexToColor("#f76363"));
}

void FindInPictureMiniGame::PlayTickSfx() {
    if (static_cast<std::int32_t>(std::ceil(_timeLeft)) == _lastTimeLeft) return;
    // Compares the exact time, not the rounded one. The step from 5.01 to 4.99 already plays the
    // alert, at the moment the label changes from 6 to 5.
    if (_timeLeft < 5)
        OneShotAudio::Event("FindInPictureAlertTickSFX")();
    else
        OneShotAudio::Event("FindInPictureNormalTickSFX")();
}

// Takes the picture away before the result appears; a found candidate, by contrast, stays in view.
void FindInPictureMiniGame::OnTimeRanOut() {
    SetActive(_parts.uiCharactersScrollRect, false);
    if (auto* canvas = _parts.charactersScrollViewCanvas) canvas->SetEnabled(false);
    if (_parts.headerContainer) _parts.headerContainer->SetActive(false);
    if (_parts.signalContainer) _parts.signalContainer->SetActive(false);
    _result = FindInPictureMiniGameResult::NotFound;
    EndGame();
}

// Reached both from the click target and from a gamepad tap in range, so the guard for a running
// game stands here for both.
void FindInPictureMiniGame::OnCorrectCharacterClicked() {
    if (_gameFinished || !_minigameStarted) return;
    if (auto* scroll = _parts.uiCharactersScrollRect) scroll->dragEnabled = false;
    OneShotAudio::Event("FindInPictureFindCandidateSFX")();
    // EndGame reads the result for the log, the reward and the label, so it has to be set before
    // the call.
    _result = FindInPictureMiniGameResult::Found;
    EndGame();
}

void FindInPictureMiniGame::EndGame() {
    if (_gameFinished) return;
    SetActive(_parts.hintSquare, false);
    if (auto* banner = _parts.belvyMessageTitle) banner->Hide(true);
    SetCanCheatInner(false);
    Platform::Log::Message("Game ended with result: " +
                           Platform::EnumInfo<FindInPictureMiniGameResult>::ToString(_result));
    // Set before the result is reported, so any further call returns at the top and the success is
    // counted once.
    _gameFinished = true;
    if (_result == FindInPictureMiniGameResult::Found) {
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    ShowPrompts(false);
    // The result label calls finish when its animation is over, by which time the game may be
    // gone, hence the reference.
    Engine::ObjectRef<FindInPictureMiniGame> self(this);
    auto finish = [self] {
        FindInPictureMiniGame* game = self.Get();
        if (!game) return;
        // The object is switched off before OnComplete runs, so a handler that shows it again is
        // not undone.
        game->GetGameObject()->SetActive(false);
        if (game->OnComplete) game->OnComplete(game->_result);
    };
    const bool found = _result == FindInPictureMiniGameResult::Found;
    if (UIResultLabel* label = _parts.resultLabel)
        label->ShowResultMoveToPositionFadeOut(found ? ResultLabelType::Correct : ResultLabelType::Wrong, {0, 0}, false,
                                               finish,
                                               Model::GameText::GetString(found ? "#restaurant04" : "#restaurant19"));
    else
        finish();
}

// Squared distance from the origin of the scroll view to the aiming point above the candidate. It
// is zero when the candidate's own origin lies AimAboveCandidate below that centre. Without a
// candidate the largest float is returned, so no tap can count as a hit.
float FindInPictureMiniGame::SqrDistanceToCenter() const {
    UICharacter* candidate = _candidateUICharacter.Get();
    if (!candidate || !_parts.scrollViewRect) return std::numeric_limits<float>::max();
    const Platform::Vector3 local = _parts.scrollViewRect->GetTransform().InverseTransformPoint(
        candidate->GetGameObject()->GetTransform().Position());
    return local.x * local.x + (local.y + AimAboveCandidate) * (local.y + AimAboveCandidate);
}

// Measured to the coin's own origin, without the shift used for the candidate.
float FindInPictureMiniGame::SqrDistanceToCoin() const {
    if (!_parts.extraCoin || !_parts.scrollViewRect) return std::numeric_limits<float>::max();
    const Platform::Vector3 local = _parts.scrollViewRect->GetTransform().InverseTransformPoint(
        _parts.extraCoin->GetGameObject()->GetTransform().Position());
    return local.x * local.x + local.y * local.y;
}

bool FindInPictureMiniGame::IsCoinInAllowedDistance() const {
    // Both sides are squared, which saves the root. With an allowed distance of 100 the limit is
    // 10000: a coin at (60, 70) gives 8500 and is in reach, one at (80, 70) gives 11300 and is
    // not.
    return SqrDistanceToCoin() <= _tuning.allowedDistance * _tuning.allowedDistance;
}

// Scrolls the picture under the fixed marker with the stick. Other devices are turned away here
// and use the dragging of the scroll rect.
void FindInPictureMiniGame::HandlePointerPosition(Platform::Vector2, Platform::Vector2 delta, bool) {
    if (!_minigameStarted || _gameFinished || !UsingGamepad() || !_parts.uiCharactersContainer) return;
    InputReader* reader = InputReader::Instance();
    // The fallback also prevents a division by zero when the reader is missing or reports no
    // speed.
    const float stick = reader && reader->StickSpeed() > 0 ? reader->StickSpeed() : 600.0f;
    const Platform::Vector2 at = _parts.uiCharactersContainer->AnchoredPosition();
    // The picture moves against the stick, so the view seems to move with it. At a scroll speed of
    // 300 and a stick speed of 600, a delta of 10 shifts the picture by 5.
    _parts.uiCharactersContainer->SetAnchoredPosition(at - delta * (_tuning.scrollSpeed / stick));
}

void FindInPictureMiniGame::HandlePrimaryTap(Platform::Vector2) {
    if (!_minigameStarted || _gameFinished || !UsingGamepad()) return;
    FindInPictureExtraCoin* coin = _parts.extraCoin;
    // The coin goes first: with both in reach, one tap takes the coin and the next one finds the
    // candidate, since a picked coin is no longer active.
    if (coin && coin->GetGameObject()->ActiveInHierarchy() && IsCoinInAllowedDistance()) {
        coin->SpawnCoinAnimation();
        return;
    }
    const float distance = SqrDistanceToCenter();
    if (distance <= _tuning.allowedDistance * _tuning.allowedDistance)
        OnCorrectCharacterClicked();
    else
        Platform::Log::Message(fmt::format("Distance: {0}", std::sqrt(distance)));
}

// Before the start the change is only noted, because the marker and prompts must not appear over
// the loading screen. ShowPicture applies it later.
void FindInPictureMiniGame::HandleInputTypeChanged(InputType type) {
    if (!_minigameStarted) {
        _unhandledControllerTypeChange = true;
        return;
    }
    if (_gameFinished) return;
    if (_parts.focusMarker) _parts.focusMarker->SetActive(type == InputType::Gamepad);
    ShowPrompts(type == InputType::Gamepad);
}

void FindInPictureMiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    // The list holds the subscriptions, and clearing it is how UnsubscribeInput ends them.
    // Clearing it here first keeps a repeated call from handling each event twice.
    _inputSubscriptions.clear();
    if (InputManager* manager = InputRoot::CurrentInputManager())
        _inputSubscriptions.push_back(
            manager->OnInputTypeChanged.Subscribe([this](InputType t) { HandleInputTypeChanged(t); }));
    InputRoot* root = InputRoot::Current();
    if (InputReader* reader = root ? root->GetInputReader() : nullptr) {
        _inputSubscriptions.push_back(reader->OnPointerPosition.Subscribe(
            [this](Platform::Vector2 p, Platform::Vector2 d, bool drag) { HandlePointerPosition(p, d, drag); }));
        _inputSubscriptions.push_back(
            reader->OnPrimaryTap.Subscribe([this](Platform::Vector2 p) { HandlePrimaryTap(p); }));
    }
}

void FindInPictureMiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    _inputSubscriptions.clear();
}

void FindInPictureMiniGame::OnCheatApplied() { ShowHintSquare(); }

// Marks the area around the candidate, not the exact spot, and does nothing if nobody was seated.
void FindInPictureMiniGame::ShowHintSquare() {
    UICharacter* candidate = _candidateUICharacter.Get();
    Engine::UI::RectTransform* hint = _parts.hintSquare;
    if (!candidate || !hint) return;
    Engine::GameObject* object = hint->GetGameObject();
    object->SetActive(true);
    Engine::Transform* chair = candidate->GetGameObject()->GetTransform().Parent();
    // Under the same chair as the candidate, the hint can use the candidate's local position
    // directly.
    if (chair) object->GetTransform().SetParent(chair, false);
    const Platform::Vector3 at = candidate->GetGameObject()->GetTransform().LocalPosition();
    // The shift of up to 150 sideways and 120 up or down is drawn anew for each hint, so the
    // centre of the square does not give the place away.
    const int dx = VXToolbox::RandomToolbox::Range(-150, 150, true);
    const int dy = VXToolbox::RandomToolbox::Range(-120, 120, true);
    hint->SetAnchoredPosition({at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)});
    // A second hint would otherwise find the endless pulse of the first still running, and start
    // from whatever scale it had reached.
    Engine::Tweens::Kill(object);
    object->GetTransform().SetLocalScale({1, 1, 1});
    Engine::ObjectTweens::Scale(object, {1.1f, 1.1f, 1}, 1)
        ->SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

} // namespace QOVA
