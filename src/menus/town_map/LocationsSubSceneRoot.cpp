/*
 * Runs the town map in three modes: viewing unlocked places, choosing one to unlock, and scrolling
 * past under the credits. Before the scene begins it works out the order of the stereotypes, deals
 * them out to the slots and subscribes to their events; SceneBegin then enters the state for the
 * mode. A choice passes from selection to confirmation to a timed unlock, after which the slots
 * are dealt out again. The selected location together with the visibility of the continue button
 * tells which of these steps is running, so both must change in the order used here.
 */
#include "menus/town_map/LocationsSubSceneRoot.h"

#include <algorithm>
#include <cctype>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "menus/town_map/LocationController.h"
#include "menus/town_map/ParallaxScroller.h"
#include "model/characters/Character.h"
#include "model/characters/StereotypeHelper.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyFace.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"

namespace QOVA {

using Model::Stereotype;

namespace {
std::string Lower(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char can have
    // for letters outside ASCII.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Matches names without regard to case. On failure out keeps its old value, so the result has to
// be checked.
bool TryStereotype(const std::string& name, Stereotype& out) {
    const std::string wanted = Lower(name);
    for (Stereotype s : Platform::EnumInfo<Stereotype>::Values())
        if (Lower(Platform::EnumInfo<Stereotype>::NameOf(s)) == wanted) {
            out = s;
            return true;
        }
    return false;
}

using OneShotSounds::Play;

VocalTools* Voice() {
    Top* top = Top::Instance();
    return top ? top->GetVocalTools() : nullptr;
}

// Points into the current game state and is null when there is none. It is fetched anew for each
// use instead of being stored.
Model::Progression* CurrentProgression() {
    const auto& state = Model::GameState::Current();
    return state ? &state->Progression : nullptr;
}
} // namespace

// The numbers do not follow a common order with the names, so each case is spelled out.
// Stereotypes without a case of their own, Edgy among them, share the last key.
std::string LocationsSubSceneRoot::GetStereotypeMessageKey(Stereotype stereotype) {
    switch (stereotype) {
    case Stereotype::Vintage: return "#belvyNewPlayer25";
    case Stereotype::Hipster: return "#belvyNewPlayer33";
    case Stereotype::Chic: return "#belvyNewPlayer27";
    case Stereotype::Arty: return "#belvyNewPlayer28";
    case Stereotype::Practical: return "#belvyNewPlayer29";
    case Stereotype::Sporty: return "#belvyNewPlayer30";
    case Stereotype::Glam: return "#belvyNewPlayer31";
    case Stereotype::Geeky: return "#belvyNewPlayer32";
    case Stereotype::Academic: return "#belvyNewPlayer26";
    default: return "#belvyNewPlayer24";
    }
}

void LocationsSubSceneRoot::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    // Only fills a gap: an avatar that already exists is kept, and without a game state there is
    // nowhere to put one.
    if (!state || state->Player.Avatar) return;
    auto avatar = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*avatar, false);
    state->Player.Avatar = avatar;
}

Engine::Camera* LocationsSubSceneRoot::GetMainCamera() { return Engine::Camera::Main(); }

void LocationsSubSceneRoot::SetupParallaxCamera() {
    ParallaxScroller* scroller = _parallaxScroller.Get();
    // A camera that was already assigned, as the scene's builder does, is left in place.
    if (scroller && !scroller->Camera.Get()) scroller->Camera = GetMainCamera();
}

void LocationsSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    Engine::ObjectRef<LocationsSubSceneRoot> self(this);
    if (UIButton* next = _continueButton.Get()) {
        // Cleared before assigning, so loading again does not leave two handlers on one click.
        next->ClearOnClick();
        next->AssignOnClick([self] {
            if (LocationsSubSceneRoot* live = self.Get()) live->ConfirmSelection();
        });
        next->ClearOnCancel();
        // Cancel on the continue button returns to choosing instead of closing the map.
        next->AssignOnCancel([self] {
            if (LocationsSubSceneRoot* live = self.Get()) live->CancelSelection();
        });
    }
    if (UIButton* back = _backButton.Get()) {
        back->ClearOnClick();
        back->AssignOnClick([self] {
            if (LocationsSubSceneRoot* live = self.Get()) live->Close();
        });
        back->GetGameObject()->SetActive(false);
    }
    if (BelvyMessageTitle* title = _belvyMessage.Get()) title->Hide(false);
    if (BelvyMessageSpeech* speech = _belvyMessageSpeech.Get()) speech->Hide(false);
    SetupParallaxCamera();
}

void LocationsSubSceneRoot::SetTownNames() {
    const auto& state = Model::GameState::Current();
    const std::string town = state ? state->TownName : std::string();
    if (Engine::UI::Label* label = _uiTownSignLabel.Get()) label->SetText(town);
    if (Engine::TextRenderer* label = _sceneTownSignLabel.Get()) label->SetText(town);
}

// The order has to be known before SetupLocations, which reads it slot by slot. Exactly one of the
// two town signs is on: the one in the scene for the credits, the one in the interface otherwise.
void LocationsSubSceneRoot::SceneActivatedBeforeBegin() {
    SubSceneRoot::SceneActivatedBeforeBegin();
    const auto& state = Model::GameState::Current();
    const Stereotype own = state && state->Player.Avatar ? state->Player.Avatar->Stereotype : Stereotype::Edgy;
    _orderedStereotypes = GetOrderedStereotypesByAffinity(own);
    SetupLocations();
    if (Engine::GameObject* sign = _uiTownSign.Get()) sign->SetActive(SceneMode != LocationsSceneMode::Credits);
    if (Engine::GameObject* sign = _sceneTownSign.Get()) sign->SetActive(SceneMode == LocationsSceneMode::Credits);
    SetTownNames();
}

// Returns the order in which locations are offered, highest affinity to the given stereotype
// first. Once an order is stored in the progression it is returned as it is and the argument no
// longer matters, so the slots do not change places between visits.
std::vector<Stereotype> LocationsSubSceneRoot::GetOrderedStereotypesByAffinity(Stereotype stereotype) {
    Model::Progression* progression = CurrentProgression();
    if (progression && !progression->StereotypeUnlockOrder.empty()) return progression->StereotypeUnlockOrder;

    std::vector<std::pair<Stereotype, std::int32_t>> pairs;
    const std::string rowName = Lower(Platform::EnumInfo<Stereotype>::NameOf(stereotype));
    auto table = SpreadsheetDatabase::Instance().GetTable(PreferencesTable);
    const int row = table && table->Length() > 0 && table->GetColumnIndexByName(PreferencesColumn) >= 0
                        ? table->GetRowIndexWithColumnValue(PreferencesColumn, rowName)
                        : -1;
    // Row 0 holds the column names, so a match there is no data row and counts as not found, like
    // -1.
    if (row > 0) {
        const auto& header = table->Item(0);
        const auto& cells = table->Item(row);
        // Columns 1 to 10 are read, or fewer if the header or the row is shorter. A column with an
        // unknown name or an unreadable number is skipped, so the order may hold fewer than ten
        // entries.
        for (size_t column = 1; column <= 10 && column < header.size() && column < cells.size(); ++column) {
            Stereotype named{};
            std::int32_t affinity = 0;
            if (!TryStereotype(header[column], named)) continue;
            if (!VXToolbox::StringToolbox::TryParseInt(cells[column], affinity, false)) continue;
            pairs.emplace_back(named, affinity);
        }
        // Higher affinity goes first and ties follow the enum order. With affinities 3, 5 and 3 in
        // enum order, the second comes first, then the first, then the third.
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
            if (a.second != b.second) return a.second > b.second;
            return static_cast<int>(a.first) < static_cast<int>(b.first);
        });
    } else {
        // Without its row the map still needs an order, or a level-up could never unlock a location.
        Platform::Log::Warning("[TownMap] \"" + std::string(PreferencesTable) + "\" has no \"" +
                               std::string(PreferencesColumn) + "\" row for " + rowName +
                               "; the locations follow the stereotypes in order");
        for (Stereotype s : Platform::EnumInfo<Stereotype>::Values()) pairs.emplace_back(s, 0);
    }
    std::vector<Stereotype> order;
    for (const auto& [s, affinity] : pairs) order.push_back(s);
    // The stored list is empty at this point, as a filled one returned at the top, so this stores
    // the order and does not append to an older one.
    if (progression)
        progression->StereotypeUnlockOrder.insert(progression->StereotypeUnlockOrder.end(), order.begin(), order.end());
    return order;
}

// Deals the stereotypes out to the slots and decides which are unlocked, unlockable or locked.
// Runs when the scene is activated and again after each unlock, so it has to replace what an
// earlier run set up.
void LocationsSubSceneRoot::SetupLocations() {
    // The first three locked places in the order can be unlocked. With A to E in order and B
    // unlocked, A, C and D are unlockable and E stays black. In the view none are offered.
    int allowance = SceneMode == LocationsSceneMode::View ? 0 : 3;
    Model::Progression* progression = CurrentProgression();
    LocationController* remembered = nullptr;
    // Dropped before subscribing again; otherwise each rerun would add another set of handlers and
    // one click would be handled several times.
    _locationSubscriptions.clear();
    Engine::ObjectRef<LocationsSubSceneRoot> self(this);
    for (size_t i = 0; i < _orderedStereotypes.size() && i < _locations.size(); ++i) {
        LocationController* location = _locations[i].Get();
        if (!location) continue;
        const Stereotype s = _orderedStereotypes[i];
        // The picture goes by the stereotype and not by the slot, so a place looks the same
        // wherever it stands in the order.
        const size_t picture = static_cast<size_t>(s);
        if (Engine::SpriteRenderer* renderer = location->SpriteRenderer(); renderer && picture < _locationSprites.size())
            renderer->SetSprite(_locationSprites[picture]);
        location->GetGameObject()->SetActive(true);
        const bool unlocked =
            progression && std::find(progression->StereotypesUnlocked.begin(), progression->StereotypesUnlocked.end(),
                                     s) != progression->StereotypesUnlocked.end();
        const bool unlockable = !unlocked && allowance > 0;
        location->Setup(s, unlocked, unlockable);
        _locationSubscriptions.push_back(location->OnLocationHovered.Subscribe([self](LocationController* l) {
            if (LocationsSubSceneRoot* live = self.Get()) live->HandleLocationHovered(l);
        }));
        _locationSubscriptions.push_back(location->OnLocationSelected.Subscribe([self](LocationController* l) {
            if (LocationsSubSceneRoot* live = self.Get()) live->HandleLocationSelected(l);
        }));
        _locationSubscriptions.push_back(location->OnLocationDeselected.Subscribe([self](LocationController* l) {
            if (LocationsSubSceneRoot* live = self.Get()) live->HandleLocationDeselected(l);
        }));
        // The first place the player can use becomes the candidate for the initial selection.
        if (!remembered && (unlocked || unlockable)) remembered = location;
        if (unlockable) --allowance;
    }
    if (remembered) {
        // Candidates left from an earlier run are switched off first, so only one location stays
        // enabled as a candidate.
        for (auto& ref : _locations)
            if (LocationController* location = ref.Get())
                if (auto* candidate = location->GetGameObject()->GetComponent<UISelectableCandidate>())
                    candidate->SetEnabled(false);
        auto* candidate = remembered->GetGameObject()->GetComponent<UISelectableCandidate>();
        if (!candidate) candidate = remembered->GetGameObject()->AddComponent<UISelectableCandidate>();
        candidate->SetEnabled(true);
    }
}

void LocationsSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    HideContinueButton();
    if (BelvyMessageTitle* title = _belvyMessage.Get()) title->Hide(false);
    Engine::Camera* camera = GetMainCamera();
    // Without a camera 16:9 is assumed, for which the scroll to the first location does nothing.
    const float aspect = camera ? ParallaxScroller::AspectOf(camera) : 16.0f / 9.0f;
    switch (SceneMode) {
    case LocationsSceneMode::View:
        EnterViewUnlockedState();
        ForceParallaxScrollToFirstUnlockableLocation(aspect);
        break;
    case LocationsSceneMode::Credits: {
        // The credits show the town without its locations. They are switched off here, after
        // SetupLocations has switched them on.
        for (auto& ref : _locations)
            if (LocationController* location = ref.Get()) location->GetGameObject()->SetActive(false);
        Engine::ObjectRef<LocationsSubSceneRoot> self(this);
        if (ParallaxScroller* scroller = _parallaxScroller.Get())
            scroller->ScrollToEnd([self] {
                if (LocationsSubSceneRoot* live = self.Get()) live->OnCreditsFinished.Invoke();
            });
        break;
    }
    default:
        EnterLocationSelectionState();
        ForceParallaxScrollToFirstUnlockableLocation(aspect);
        break;
    }
}

// Lengthens the front layer's way to frontEnd and slows the scroll so that this layer moves at
// frontSpeed. It never shortens the way: an end no further than the present one changes nothing,
// nor does a speed that is not above zero. It only prepares the values and does not start the
// scroll.
void LocationsSubSceneRoot::FitCreditsScroll(float frontEnd, float frontSpeed) {
    ParallaxScroller* scroller = _parallaxScroller.Get();
    Engine::GameObject* front = _frontParallaxObjects.Get();
    Engine::Camera* camera = scroller ? scroller->Camera.Get() : nullptr;
    if (!camera || !front || !(frontSpeed > 0)) return;
    // The orthographic size is half the visible height, so times the aspect it is half the width:
    // 5 x 16/9 is about 8.89. A layer's way is its end minus this.
    const float halfWidth = camera->orthographicSize * ParallaxScroller::AspectOf(camera);
    const float wanted = frontEnd - halfWidth;
    auto& layers = scroller->_parallaxScrollingLayers;
    const auto isFront = [front](const ParallaxScrollingLayer& layer) {
        for (const auto& ref : layer.GameObjects())
            if (ref.Get() == front) return true;
        return false;
    };
    const auto frontLayer = std::find_if(layers.begin(), layers.end(), isFront);
    if (frontLayer == layers.end() || !(wanted > frontLayer->EndPosition() - halfWidth)) return;
    // Only the front layer goes further: the town behind it keeps its own short way and stays in view.
    frontLayer->_endPosition = frontEnd;
    // For example, with a half width of 8.89, ends of 10, 9.75 and 20 leave 1.11, 0.86 and 11.11
    // to travel. At a frontSpeed of 2 the front needs 11.11 / 2 = 5.56 s, so the speed becomes
    // 0.86 x 2 / 11.11 = 0.155, at which the shortest way takes the same 5.56 s. If a layer has no
    // way left, the speed stays as it was.
    float least = wanted;
    for (const ParallaxScrollingLayer& layer : layers) least = std::min(least, std::max(0.0f, layer.EndPosition() - halfWidth));
    // The scroll lasts as long as the layer with least to travel takes at the scroller's speed.
    if (least > 0) scroller->_creditsScrollingSpeed = least * frontSpeed / wanted;
}

void LocationsSubSceneRoot::ForceParallaxScrollToFirstUnlockableLocation(float aspect) {
    // From 16:9 upwards the whole row fits on the screen. On a narrower one, such as 4:3 with a
    // half width of 6.67, the outer slots at 7.875 would be out of sight.
    if (aspect >= 1.7777778f) return;
    LocationController* target = nullptr;
    for (auto& ref : _locations)
        if (LocationController* location = ref.Get(); location && location->IsUnlockable()) {
            target = location;
            break;
        }
    // Nothing is unlockable in the view, so there the scroll goes to the first slot.
    if (!target && !_locations.empty()) target = _locations.front().Get();
    if (ParallaxScroller* scroller = _parallaxScroller.Get(); scroller && target)
        scroller->ScrollToTarget(&target->GetTransform(), true);
}

void LocationsSubSceneRoot::ShowBelvyChooseLocationMessage() {
    if (BelvyMessageTitle* title = _belvyMessage.Get())
        title->Show(Model::GameText::ReplaceSymbols(Model::GameText::GetString(ChooseLocationKey)));
}

// Back to free choice. CancelSelection also comes here in the view, hence the check of the mode
// before the hostess asks for a location.
void LocationsSubSceneRoot::EnterLocationSelectionState() {
    _selectedLocation = nullptr;
    HideContinueButton();
    if (SceneMode == LocationsSceneMode::SelectLocation) ShowBelvyChooseLocationMessage();
    for (auto& ref : _locations)
        if (LocationController* location = ref.Get(); location && location->GetGameObject()->ActiveInHierarchy()) {
            // True is passed to the whole row; the location itself refuses it while it is locked
            // and not unlockable.
            location->SetInteractable(true);
            location->SetPendingConfirmation(false);
        }
}

void LocationsSubSceneRoot::EnterViewUnlockedState() {
    _selectedLocation = nullptr;
    HideContinueButton();
    if (UIButton* back = _backButton.Get()) back->GetGameObject()->SetActive(true);
    for (auto& ref : _locations)
        if (LocationController* location = ref.Get(); location && location->GetGameObject()->ActiveInHierarchy()) {
            location->SetInteractable(true);
            location->SetPendingConfirmation(false);
        }
}

// Reads the button's own active flag. IsUnlocking relies on it, so showing or hiding the button
// also changes what state the map is in.
bool LocationsSubSceneRoot::ContinueButtonShown() const {
    UIButton* next = _continueButton.Get();
    return next && next->GetGameObject()->ActiveSelf();
}

void LocationsSubSceneRoot::EnterConfirmationState() {
    // Skipped when the button is already on, so choosing a second location does not start another
    // endless pulse on top of the first.
    if (!ContinueButtonShown()) {
        if (UIButton* next = _continueButton.Get()) next->GetGameObject()->SetActive(true);
        if (Engine::UI::RectTransform* pulse = _continueButtonAnimateTransform.Get())
            Engine::ObjectTweens::Scale(pulse->GetGameObject(), {1.1f, 1.1f, 1}, 0.5f)
                ->SetEase(Engine::Ease::InOutCubic)
                .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    if (BelvyMessageTitle* title = _belvyMessage.Get()) title->Hide(true);
}

void LocationsSubSceneRoot::HideContinueButton() {
    if (Engine::UI::RectTransform* pulse = _continueButtonAnimateTransform.Get()) {
        // The endless tween is killed before the scale is reset, as it would otherwise go on
        // writing its own value.
        Engine::Tweens::Kill(pulse->GetGameObject());
        pulse->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (UIButton* next = _continueButton.Get()) next->GetGameObject()->SetActive(false);
}

void LocationsSubSceneRoot::HandleLocationHovered(LocationController* location) {
    if (!location) return;
    if (Engine::UI::Label* label = _currentStereotypeLabel.Get())
        label->SetText(Model::StereotypeHelper::GetDisplayString(location->LocationStereotype(), Model::Gender::Female));
    if (ParallaxScroller* scroller = _parallaxScroller.Get()) scroller->ScrollToTarget(&location->GetTransform(), false);
}

// Handles a choice by state and mode: a locked place goes on to confirmation, an unlocked one in
// the view makes the hostess speak, and an unlocked one elsewhere drops the current choice.
// Choosing the selected location again does nothing, which keeps the confirmation as it is.
void LocationsSubSceneRoot::HandleLocationSelected(LocationController* location) {
    if (!location || location == _selectedLocation.Get()) return;
    if (LocationController* previous = _selectedLocation.Get()) {
        // Cleared before OnDeselect, which leaves a pending location enlarged.
        previous->SetPendingConfirmation(false);
        previous->OnDeselect();
    }
    if (location->IsLocked()) {
        if (SceneMode != LocationsSceneMode::SelectLocation) {
            Platform::Log::Error("This location is locked!");
            return;
        }
        Play(OneShotAudio::Event("GenericMakeSelectionSFX"));
        _selectedLocation = location;
        // Set before the focus moves to the continue button. That move deselects the location,
        // which would shrink it and hide its name if it were not pending.
        location->SetPendingConfirmation(true);
        if (auto* events = Engine::UI::EventSystem::Current(); events && _continueButton.Get()) {
            // The continue button must be on before it can take the selection.
            EnterConfirmationState();
            events->SetSelectedGameObject(_continueButton.Get()->GetGameObject());
        } else {
            EnterConfirmationState();
        }
        return;
    }
    // The view does not record the location as selected, so the same one can be chosen again to
    // hear its line once more.
    if (SceneMode == LocationsSceneMode::View) {
        const std::string key = GetStereotypeMessageKey(location->LocationStereotype());
        std::string faceName;
        if (auto table = SpreadsheetDatabase::Instance().GetTable("belvy_new_player")) {
            int row = table->GetRowIndexByKey(key);
            // The third column names the face; with no such row or too few columns the name stays
            // empty.
            if (row >= 0 && table->Item(row).size() > 2) faceName = table->Item(row)[2];
        }
        const BelvyFaceType face = BelvyFace::GetExpressionFromString(faceName);
        // Comes before PlayBelvyVoice below, so that a line already heard can be played again.
        if (VocalTools* voice = Voice()) voice->AllowBelvyVOToBeReplayed(key);
        if (BelvyMessageSpeech* speech = _belvyMessageSpeech.Get())
            speech->Show(true, face, Model::GameText::GetString(key));
        if (VocalTools* voice = Voice()) voice->PlayBelvyVoice(face, key);
        return;
    }
    CancelSelection();
    Platform::Log::Message("This location is already unlocked!");
}

// Leaving a location in the view takes its speech away. In the other modes the focus also leaves
// when it moves to the continue button, which must not cancel the choice.
void LocationsSubSceneRoot::HandleLocationDeselected(LocationController* /*location*/) {
    if (SceneMode == LocationsSceneMode::View) CancelSelection();
}

// True from ConfirmSelection until its delayed call resets the selection: a location is still
// selected but the continue button is already hidden. Cancel and confirm are refused meanwhile.
bool LocationsSubSceneRoot::IsUnlocking() const {
    return SceneMode == LocationsSceneMode::SelectLocation && _selectedLocation.Get() && !ContinueButtonShown();
}

void LocationsSubSceneRoot::CancelSelection() {
    if (IsUnlocking()) return;
    LocationController* selected = _selectedLocation.Get();
    // Cleared first: deselecting the location comes back here in the view.
    _selectedLocation = nullptr;
    if (selected) {
        selected->SetPendingConfirmation(false);
        selected->OnDeselect();
    }
    EnterLocationSelectionState();
    // The focus returns to the location that was given up, after the state change has made it
    // interactable again. With nothing selected the focus stays where it is.
    if (auto* events = Engine::UI::EventSystem::Current(); events && selected)
        events->SetSelectedGameObject(selected->GetGameObject());
    if (BelvyMessageSpeech* speech = _belvyMessageSpeech.Get()) speech->Hide(false);
    if (VocalTools* voice = Voice()) voice->StopBelvyVO();
}

// Starts the unlock of the selected place. It works once per choice: hiding the continue button
// while the selection stays set makes IsUnlocking true, so a second call returns at the top.
void LocationsSubSceneRoot::ConfirmSelection() {
    LocationController* selected = _selectedLocation.Get();
    if (!selected || IsUnlocking()) return;
    for (auto& ref : _locations)
        if (LocationController* location = ref.Get()) {
            location->SetInteractable(false);
            // The other offers stop pulsing during the animation. The selected one keeps its
            // state, since PlayUnlockAnimation takes over its scale.
            if (location != selected && location->IsUnlockable()) location->TurnOffUnlockable();
        }
    HideContinueButton();
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
    selected->PlayUnlockAnimation();
    const Stereotype stereotype = selected->LocationStereotype();
    // Recorded at once and not after the delay, so the unlock holds even if the map is gone before
    // the animation ends.
    if (Model::Progression* progression = CurrentProgression()) progression->StereotypesUnlocked.push_back(stereotype);
    Play(OneShotAudio::Event("GenericContinueSFX"));
    Engine::ObjectRef<LocationsSubSceneRoot> self(this);
    Engine::Tweens::DelayedCall(ConfirmDelay, [self, stereotype] {
        LocationsSubSceneRoot* live = self.Get();
        if (!live) return;
        // Listeners hear of the choice first, then the slots are dealt out again. With A, B and C
        // on offer and B confirmed, the offers become A, C and the next locked place in the order.
        live->OnLocationConfirmed.Invoke(stereotype);
        live->SetupLocations();
        // Clears the selection and so ends the unlocking state; without it cancel and confirm
        // would stay refused.
        live->EnterLocationSelectionState();
    });
}

// Puts the hostess's messages away before listeners are told, as they may take the scene down. It
// does not switch the root off itself.
void LocationsSubSceneRoot::Close() {
    if (BelvyMessageTitle* title = _belvyMessage.Get()) title->Hide(false);
    if (BelvyMessageSpeech* speech = _belvyMessageSpeech.Get()) speech->Hide(false);
    OnClosed.Invoke();
}

// Writes the second line of the sign in the scene, so it is seen only in the credits mode.
void LocationsSubSceneRoot::SetNewTownName(const std::string& name) {
    if (Engine::TextRenderer* label = _sceneNewTownSignLabel.Get()) label->SetText(name);
}

} // namespace QOVA
