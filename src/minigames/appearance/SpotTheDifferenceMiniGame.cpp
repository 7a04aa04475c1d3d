/*
 * Changes one part of the candidate's look and asks the player which part it was. Setup saves the
 * old look, draws a change that suits the candidate and offers the right button among wrong ones.
 * ChangeCandidateAppearance then applies the change, and Show opens the play area. Selecting an
 * option brings up the confirm button, and confirming fixes the result and starts a coroutine that
 * replays old and new look before EndGame reports. The saved look, the new look and the drawn
 * change type are shared by these steps, so the change has to be applied between Setup and the
 * reveal.
 */
#include "minigames/appearance/SpotTheDifferenceMiniGame.h"

#include <algorithm>

#include "characters/CharacterAppearanceChanger.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/Character.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIFader.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

namespace {
constexpr const char* SpotTheDifferencePrefix = "[SpotTheDifference] ";
using Type = SpotTheDifferenceChangeType;

// Replaces the list only if at least one name can be parsed. Unknown names are logged and skipped,
// so "Hat" plus a misspelt name gives a list with Hat alone. Duplicates are kept and add weight to
// that type in a draw.
void ReadChanges(const MiniGameTuningReader& reader, const char* name, std::vector<Type>& list) {
    std::vector<std::string> names;
    AppearanceGameKit::ReadKeys(reader, name, names);
    if (names.empty()) return;
    std::vector<Type> read;
    for (auto& n : names) {
        if (auto parsed = Platform::EnumInfo<Type>::Parse(n))
            read.push_back(*parsed);
        else
            Platform::Log::Warning(std::string(SpotTheDifferencePrefix) + "unknown change type \"" + n + "\" in \"" + name + "\".");
    }
    // An empty tier would leave nothing to draw; keep the default then.
    if (!read.empty()) list = std::move(read);
}

bool Contains(const std::vector<Type>& list, Type type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}
} // namespace

SpotTheDifferenceTuning SpotTheDifferenceTuning::Load(const std::string& address) {
    SpotTheDifferenceTuning t;
    MiniGameTuningReader reader(SpotTheDifferencePrefix, address);
    ReadChanges(reader, "easyChanges", t.easyChanges);
    ReadChanges(reader, "mediumChanges", t.mediumChanges);
    ReadChanges(reader, "hardChanges", t.hardChanges);
    using T = SpotTheDifferenceTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"buttonsToShow", &T::buttonsToShow, 2, 4},
        {"blinkingAnimationTime", &T::blinkingAnimationTime, 0.1f, 1.0f},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    // These fields are read before timesCanCheat because its upper limit comes from buttonsToShow:
    // with 4 buttons up to 3 hints are allowed, with 2 buttons only 1.
    ReadFields(reader, t, fields);
    // With no wrong button left a hint would have nothing to take away.
    reader.Number("timesCanCheat", t.timesCanCheat, 0, t.buttonsToShow - 1);
    AppearanceGameKit::ReadColour(reader, "defaultColour", t.defaultColour);
    AppearanceGameKit::ReadColour(reader, "selectedColour", t.selectedColour);
    AppearanceGameKit::ReadColour(reader, "disabledColour", t.disabledColour);
    return t;
}

// The hint count and cost are passed on through their own setters besides being kept in the
// tuning. Call this before Setup, which draws from the tier lists and counts buttons by
// buttonsToShow.
void SpotTheDifferenceMiniGame::SetTuning(const SpotTheDifferenceTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// Gives the appearance keys that belong to a change. The first key matters most, since
// ValidateChange looks it up to see whether the candidate wears the item at all; the others are
// its colours and companions. The result is a reference to a static table, so it stays valid after
// the call.
const std::vector<std::string>& SpotTheDifferenceMiniGame::KeysOf(ChangeType changeType) {
    static const std::map<Type, std::vector<std::string>> keys{
        {Type::HairAccessory, {"hairAcc", "hairAccColor", "hairAccColor2", "hairAccOverlayColor"}},
        {Type::Hairstyle, {"hair"}},
        {Type::HairColour, {"hairColor"}},
        {Type::Makeup, {"makeupHeavy", "blush", "blushColor", "lipstickColor", "eyeshadow", "eyeshadowColor"}},
        {Type::Glasses, {"glasses", "glassesColor", "glassesColor2", "glassesOverlayColor"}},
        {Type::Earrings, {"earrings", "earringsColor", "earringsColor2", "earringsOverlayColor"}},
        {Type::InnerClothing, {"clothesInner", "clothesInnerColor", "clothesInnerColor2", "clothesInnerOverlayColor"}},
        {Type::OuterClothing, {"clothesOuter", "clothesOuterColor", "clothesOuterColor2", "clothesOuterOverlayColor"}},
        {Type::FacialHair, {"facialHair"}},
        {Type::Hat, {"hat", "hatColor", "hatColor2", "hatOverlayColor"}},
    };
    // A type without an entry gets this empty list. It is static because the method returns a
    // reference, which must not point to a local.
    static const std::vector<std::string> none;
    auto it = keys.find(changeType);
    return it == keys.end() ? none : it->second;
}

// Tells which half of an appearance holds the keys of a change: Clothing for these types, Features
// for the rest. Hair accessories, glasses and earrings count as clothing here, so this is wider
// than the test for top and coat in OnOptionConfirmed.
bool SpotTheDifferenceMiniGame::IsClothing(ChangeType t) {
    return t == Type::HairAccessory || t == Type::Glasses || t == Type::Earrings || t == Type::InnerClothing ||
           t == Type::OuterClothing || t == Type::Hat;
}

// Hides the play area and the message, which stay off until Show and ShowBanner switch them on.
void SpotTheDifferenceMiniGame::OnSceneLoaded() {
    MiniGameFrame::OnSceneLoaded();
    if (_parts.playArea) _parts.playArea->SetActive(false);
    if (_parts.belvyMessage) _parts.belvyMessage->GetGameObject()->SetActive(false);
}

// Prepares a new round and may be called again for another one. The change is drawn before the
// buttons are set up, because they need to know the right answer. Without a candidate it logs an
// error and returns before drawing a change or wiring a button.
void SpotTheDifferenceMiniGame::Setup(const CharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _confirmed = false;
    _result = Result::Fail;
    _selectedButton = nullptr;
    _candidate = params.Character;
    if (!_candidate) {
        Platform::Log::Error(std::string(SpotTheDifferencePrefix) + "Setup without a candidate.");
        return;
    }
    // Keeps the look from before the change, since ApplyChangeNow overwrites the one on the
    // candidate. ValidateChange tests against this copy and the reveal shows it as the old look.
    _candidateAppearance = _candidate->Appearance;
    _newAppearance = _candidateAppearance;
    if (_parts.candidateCharacter) {
        _parts.candidateCharacter->Setup(_candidate);
        if (_parts.candidateUICharacter)
            _parts.candidateUICharacter->Setup(_parts.candidateCharacter->GetCharacterCustomizer());
    }
    SetupChangeType(params.Difficulty);
    // Hints stay closed until Show, when the options can be seen.
    SetCanCheatInner(false);
    if (_parts.confirmButton) _parts.confirmButton->GetGameObject()->SetActive(false);
    SetupButtons();
}

// Picks the tier by repeating entries in a list. With an even draw, Hard gives an easy change 1
// time in 4, a medium one 1 in 4 and a hard one 2 in 4, while Medium gives 1 in 3 easy and 2 in 3
// medium. Any other difficulty, Unknown included, gives Easy.
Model::Difficulty SpotTheDifferenceMiniGame::DrawTier(Model::Difficulty difficulty) {
    using D = Model::Difficulty;
    std::vector<D> tiers;
    if (difficulty == D::Hard)
        tiers = {D::Easy, D::Medium, D::Hard, D::Hard};
    else if (difficulty == D::Medium)
        tiers = {D::Easy, D::Medium, D::Medium};
    else
        tiers = {D::Easy};
    return VXToolbox::ArrayToolbox::GetRandom(tiers, true);
}

// The tier is drawn once, then changes are drawn from its list until ValidateChange accepts one or
// MaxAttempts is reached. If none is accepted, the last one drawn is logged as an error and kept,
// so the round still has an answer.
void SpotTheDifferenceMiniGame::SetupChangeType(Model::Difficulty difficulty) {
    const Model::Difficulty tier = DrawTier(difficulty);
    const std::vector<Type>& tierList = tier == Model::Difficulty::Hard     ? _tuning.hardChanges
                                        : tier == Model::Difficulty::Medium ? _tuning.mediumChanges
                                                                            : _tuning.easyChanges;
    _appliedChanges.clear();
    bool valid = false;
    for (int attempt = 0; attempt < MaxAttempts && !valid; ++attempt) {
        // Each attempt needs a fresh copy, because the clothing branch may erase entries from it.
        std::vector<Type> copy = tierList;
        // This value is used as it stands only when the tier's list is empty.
        Type change = Type::Hairstyle;
        // Listing the top brings both clothing types into a draw of their own. With even coin
        // tosses, the list {InnerClothing, Hat, Glasses} gives top and coat 1 in 4 each, although
        // the coat is not listed, and Hat and Glasses share the other half.
        if (Contains(copy, Type::InnerClothing)) {
            if (VXToolbox::RandomToolbox::RandomBool(true)) {
                change = VXToolbox::RandomToolbox::RandomBool(true) ? Type::InnerClothing : Type::OuterClothing;
            } else {
                // The toss went against clothing, so both types leave the draw.
                std::erase(copy, Type::InnerClothing);
                std::erase(copy, Type::OuterClothing);
                // A tier of clothing only still changes clothing.
                change = copy.empty() ? Type::InnerClothing : VXToolbox::ArrayToolbox::GetRandom(copy, true);
            }
        } else if (!copy.empty()) {
            change = VXToolbox::ArrayToolbox::GetRandom(copy, true);
        }
        // The swap comes after the draw, so it can give a type that the tier does not list. It
        // keeps the answer in line with SetupButtons, which drops the facial hair button for a
        // woman and the makeup button for a man.
        if (_candidate && change == Type::FacialHair && _candidate->Gender == Model::Gender::Female)
            change = Type::Makeup;
        else if (_candidate && change == Type::Makeup && _candidate->Gender == Model::Gender::Male)
            change = Type::FacialHair;
        _changeType = change;
        // The type and its keys are set before the check, because ValidateChange reads both
        // members instead of taking the change as an argument.
        _appliedChanges = KeysOf(change);
        valid = ValidateChange(IsClothing(change));
        if (!valid && attempt == MaxAttempts - 1)
            Platform::Log::Error(
                "Could not find a valid change after 1000 attempts. The change may look wrong. Changing to: <b>" +
                Platform::EnumInfo<Type>::NameOf(change) + "</b>");
    }
    Platform::Log::Message("Changed: <b>" + Platform::EnumInfo<Type>::NameOf(_changeType) + "</b>");
}

// Makeup and facial hair pass at once, even if the candidate has none, and ApplyChangeNow gives
// the same two types a different flag. The other types must be present already and must not be
// covered by something else worn.
bool SpotTheDifferenceMiniGame::ValidateChange(bool isClothing) const {
    if (_changeType == Type::Makeup || _changeType == Type::FacialHair) return true;
    if (_appliedChanges.empty() || !_candidate) return false;
    const auto& before = isClothing ? _candidateAppearance.Clothing : _candidateAppearance.Features;
    // Only something already worn is replaced: the first key above all.
    if (!before.count(_appliedChanges.front())) return false;
    // A top under a coat is refused, and so are hairstyle and hair colour under a hat, since the
    // covering item would get in the way of seeing the change.
    if (_changeType == Type::InnerClothing && _candidateAppearance.Clothing.count("clothesOuter")) return false;
    if ((_changeType == Type::Hairstyle || _changeType == Type::HairColour) &&
        _candidateAppearance.Clothing.count("hat"))
        return false;
    // Some hairstyles are barred from a colour change. The style is read from the character on the
    // rig if there is one, otherwise from the candidate; if no hair feature is found, the bar does
    // not apply.
    if (_changeType == Type::HairColour) {
        std::int32_t hair = 0;
        const auto& shown = _parts.candidateCharacter && _parts.candidateCharacter->Character()
                                ? _parts.candidateCharacter->Character()->Appearance
                                : _candidate->Appearance;
        if (shown.TryGetFeature("hair", hair) &&
            std::find(ForbiddenHairstylesForHairColor.begin(), ForbiddenHairstylesForHairColor.end(), hair) !=
                ForbiddenHairstylesForHairColor.end())
            return false;
    }
    // The key must also be present on the candidate as they are now, not just in the copy taken at
    // the start of Setup.
    const auto& now = isClothing ? _candidate->Appearance.Clothing : _candidate->Appearance.Features;
    return now.count(_appliedChanges.front()) > 0;
}

// Top and coat share one button. The result may be null when that button was not supplied in the
// parts, so callers must allow for it.
UIButton* SpotTheDifferenceMiniGame::ButtonFor(ChangeType t) const {
    switch (t) {
    case Type::HairAccessory:
        return _parts.hairAccessoryButton;
    case Type::Hairstyle:
        return _parts.hairstyleButton;
    case Type::HairColour:
        return _parts.hairColourButton;
    case Type::Makeup:
        return _parts.makeupButton;
    case Type::Glasses:
        return _parts.glassesButton;
    case Type::Earrings:
        return _parts.earringsButton;
    case Type::FacialHair:
        return _parts.facialHairButton;
    case Type::Hat:
        return _parts.hatButton;
    case Type::InnerClothing:
    case Type::OuterClothing:
        return _parts.clothingButton;
    }
    return nullptr;
}

// Resets the supplied buttons, narrows them to those that suit the candidate, then offers the
// right one with a random few of the others. Buttons missing from the parts are skipped.
void SpotTheDifferenceMiniGame::SetupButtons() {
    _correctButton = ButtonFor(_changeType);
    // The clothing button reports InnerClothing even when the coat has changed; OnOptionConfirmed
    // evens this out.
    const std::pair<UIButton*, Type> wiring[] = {{_parts.hairAccessoryButton, Type::HairAccessory},
                                                 {_parts.hairstyleButton, Type::Hairstyle},
                                                 {_parts.hairColourButton, Type::HairColour},
                                                 {_parts.facialHairButton, Type::FacialHair},
                                                 {_parts.makeupButton, Type::Makeup},
                                                 {_parts.glassesButton, Type::Glasses},
                                                 {_parts.earringsButton, Type::Earrings},
                                                 {_parts.clothingButton, Type::InnerClothing},
                                                 {_parts.hatButton, Type::Hat}};
    _buttons.clear();
    for (auto [button, type] : wiring) {
        if (!button) continue;
        // Copied by name: a lambda may not capture a structured binding in every compiler the game builds with.
        button->AssignOnClick([this, button = button, type = type] { OnOptionSelected(button, type); });
        button->GetGameObject()->SetActive(false);
        // A marker from an earlier round is removed at once, before a new one is handed out below.
        // The next two calls likewise undo a hint or a confirmation from that round.
        if (auto* marker = button->GetComponent<UISelectableCandidate>()) Engine::DestroyImmediate(marker);
        SetInteractable(button, true);
        Restyle(button, _parts.defaultButtonStyle);
        _buttons.push_back(button);
    }
    // Dropping takes a button out of the list that wrong answers are drawn from. The object was
    // already hidden above.
    auto drop = [this](UIButton* button) { std::erase(_buttons, button); };
    if (_candidate && _candidate->Gender == Model::Gender::Male) drop(_parts.makeupButton);
    if (_candidate && _candidate->Gender == Model::Gender::Female) drop(_parts.facialHairButton);
    const bool hat = _candidateAppearance.Clothing.count("hat") > 0;
    const bool accessory = _candidateAppearance.Clothing.count("hairAcc") > 0;
    // At most one of hat and hair accessory stays in the list. The item being worn decides, the
    // hat first, and a coin toss decides if neither is worn.
    if (hat)
        drop(_parts.hairAccessoryButton);
    else if (accessory)
        drop(_parts.hatButton);
    else if (VXToolbox::RandomToolbox::RandomBool(true))
        drop(_parts.hatButton);
    else
        drop(_parts.hairAccessoryButton);

    std::vector<UIButton*> wrong;
    for (UIButton* button : _buttons)
        if (button != _correctButton) wrong.push_back(button);
    VXToolbox::ArrayToolbox::Shuffle(wrong, true);
    _offered.clear();
    // The right button is added directly instead of through _buttons, so it is offered even if one
    // of the drops above removed it.
    if (_correctButton) _offered.push_back(_correctButton);
    // With buttonsToShow at 4 this gives 3 wrong buttons, or fewer if the list runs out. The lower
    // limit of 0 matters because a negative number would become a huge unsigned one.
    const auto wrongCount = static_cast<std::size_t>(std::max(0, _tuning.buttonsToShow - 1));
    for (std::size_t i = 0; i < wrong.size() && i < wrongCount; ++i) {
        _offered.push_back(wrong[i]);
        // The gamepad starts on a wrong answer, never on the right one.
        if (i == 0) wrong[i]->GetGameObject()->AddComponent<UISelectableCandidate>();
    }
    for (UIButton* button : _offered) button->GetGameObject()->SetActive(true);
}

// Makes the change and shows it on the game's own rig and, if given, on a second one owned by the
// caller. The saved look is passed as the starting point, so the old look stays available for the
// reveal.
void SpotTheDifferenceMiniGame::ApplyChangeNow(SceneCharacter* candidateSceneCharacter) {
    if (!_candidate) return;
    const bool anyFeature = _changeType == Type::Makeup || _changeType == Type::FacialHair;
    _newAppearance = CharacterAppearanceChanger::ChangeAppearance(*_candidate, _candidateAppearance, _appliedChanges,
                                                                  !anyFeature, false, false);
    // The address passed is that of a member, so it does not dangle when this method returns.
    if (_parts.candidateCharacter) _parts.candidateCharacter->Setup(_candidate, &_newAppearance);
    if (candidateSceneCharacter) candidateSceneCharacter->Setup(_candidate, &_newAppearance);
    // The change stays with the candidate for the rest of the date and after.
    _candidate->Appearance = _newAppearance;
}

// With a fader the change is made in the first callback and onComplete runs in the second, both
// after this method may have returned. Without one, or if none was supplied, both happen before it
// returns.
void SpotTheDifferenceMiniGame::ChangeCandidateAppearance(bool useFader, SceneCharacter* candidateSceneCharacter,
                                                          std::function<void()> onComplete) {
    // The caller's rig may be destroyed while the fade runs, so it is held by a checked reference;
    // Get is then expected to give null, which ApplyChangeNow accepts.
    Engine::ObjectRef<SceneCharacter> target(candidateSceneCharacter);
    if (useFader && _parts.fader) {
        Engine::ObjectRef<SpotTheDifferenceMiniGame> self(this);
        _parts.fader->FadeInOut(
            [self, target] {
                if (self) self->ApplyChangeNow(target.Get());
            },
            [onComplete] {
                if (onComplete) onComplete();
            },
            FadeSeconds, HoldSeconds, Model::GameText::GetString("#spotdiff08"));
        return;
    }
    ApplyChangeNow(candidateSceneCharacter);
    if (onComplete) onComplete();
}

void SpotTheDifferenceMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (_parts.playArea) _parts.playArea->SetActive(true);
    SetCanCheatInner(true);
    // ApplyChangeNow has set the rig up again since Setup, so the mirror is connected to its
    // customizer once more.
    if (_parts.candidateUICharacter && _parts.candidateCharacter)
        _parts.candidateUICharacter->Setup(_parts.candidateCharacter->GetCharacterCustomizer());
    const auto& state = Model::GameState::Current();
    IMiniGameServices* services = MiniGameServices::Current();
    // The banner comes straight away if there are no services to show a tutorial or the player has
    // seen it. With services but no game state, the tutorial is shown.
    if (!services || (state && state->Tutorial.HasSeenMessage("#tutorial54"))) {
        ShowBanner();
        return;
    }
    // The tutorial closes at some later time, so its callback checks that the game still exists.
    Engine::ObjectRef<SpotTheDifferenceMiniGame> self(this);
    services->ShowTutorial("#tutorial54", [self] {
        if (self) self->ShowBanner();
    });
}

void SpotTheDifferenceMiniGame::ShowBanner() {
    if (_parts.belvyMessage) {
        _parts.belvyMessage->GetGameObject()->SetActive(true);
        _parts.belvyMessage->Show(Model::GameText::GetString("#belvyspot01"));
    }
    // Event returns something callable, and the second pair of brackets plays it. The sound does
    // not depend on the message being present.
    OneShotAudio::Event("SpotDifferenceTextAppearSFX")();
}

// A button counts as live if it is shown and can be pressed. One disabled by a hint fails this
// test, which keeps it from being selected or restyled as a choice.
bool SpotTheDifferenceMiniGame::IsButtonLive(UIButton* button) const {
    return button && button->GetGameObject()->ActiveSelf() && button->Button() && button->Button()->Interactable();
}

// A button with a state controller is switched through it, and the inner button is touched
// directly only where there is no controller.
void SpotTheDifferenceMiniGame::SetInteractable(UIButton* button, bool on) {
    if (!button) return;
    if (auto* controller = button->ButtonStateController())
        controller->SetInteractable(on);
    else if (auto* inner = button->Button())
        inner->SetInteractable(on);
}

// An unset style or a button without a state controller leaves the look as it is.
void SpotTheDifferenceMiniGame::Restyle(UIButton* button, const UIButtonStyle& style) {
    if (!button || !style) return;
    if (auto* controller = button->ButtonStateController()) controller->ChangeStyle(style);
}

// The choice can be changed freely until it is confirmed. Only live buttons are restyled, so one
// taken away by a hint keeps its disabled look.
void SpotTheDifferenceMiniGame::OnOptionSelected(UIButton* button, ChangeType changeType) {
    if (_confirmed || !IsButtonLive(button)) return;
    for (UIButton* offered : _offered)
        if (IsButtonLive(offered))
            Restyle(offered, offered == button ? _parts.selectedButtonStyle : _parts.defaultButtonStyle);
    _selectedChangeType = changeType;
    _selectedButton = button;
    // Focus moves to the confirm button only when it first appears. On a later change of mind it
    // is already active, so the focus stays where the player put it.
    if (UIButton* confirm = _parts.confirmButton; confirm && !confirm->GetGameObject()->ActiveSelf()) {
        confirm->GetGameObject()->SetActive(true);
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(confirm->GetGameObject());
    }
    if (_parts.belvyMessage) _parts.belvyMessage->Hide(false);
    OneShotAudio::Event("GenericGUISelectSFX")();
}

// Needs a selection and works once per round, as _confirmed blocks a second press until Setup
// clears it. Options and hints are closed before the result is worked out, so nothing can alter
// the choice during the reveal.
void SpotTheDifferenceMiniGame::OnOptionConfirmed() {
    if (_confirmed || !_selectedButton) return;
    _confirmed = true;
    for (UIButton* offered : _offered) {
        SetInteractable(offered, false);
        Restyle(offered, _parts.disabledButtonStyle);
    }
    if (_parts.confirmButton) _parts.confirmButton->GetGameObject()->SetActive(false);
    SetCanCheatInner(false);
    OneShotAudio::Event("GenericGUISelectSFX")();
    // The one clothing button answers a change of the top and of the coat alike.
    const bool clothing = [](Type a, Type b) {
        auto isClothes = [](Type t) { return t == Type::InnerClothing || t == Type::OuterClothing; };
        return isClothes(a) && isClothes(b);
    }(_selectedChangeType, _changeType);
    // The condition groups as (same type or both clothing). If the coat changed, the clothing
    // button has reported InnerClothing: the types differ, but both are clothes, so the result is
    // Success.
    _result = _selectedChangeType == _changeType || clothing ? Result::Success : Result::Fail;
    Platform::Log::Message("Result: " + Platform::EnumInfo<Result>::NameOf(_result));
    StartRoutine(ResultRoutine());
}

// Plays the ending in order: a worried look, the result label, three swaps between old and new
// look, then EndGame. Each swap takes two waits, so a blinkingAnimationTime of 0.5 makes the
// reveal last about 3 seconds.
Engine::Routine SpotTheDifferenceMiniGame::ResultRoutine() {
    AppearanceGameKit::Expression(_parts.candidateCharacter, "worried player");
    co_await Engine::Wait::Seconds(WorriedSeconds);
    ShowResultLabel();
    co_await Engine::Wait::Until([this] { return _labelDone; });
    // The reveal: old and new look in turn, the right button lit with the old one.
    for (int cycle = 0; cycle < 3; ++cycle) {
        Restyle(_correctButton, _parts.selectedButtonStyle);
        if (_parts.candidateCharacter) _parts.candidateCharacter->Setup(_candidate, &_candidateAppearance);
        co_await Engine::Wait::Seconds(_tuning.blinkingAnimationTime);
        Restyle(_correctButton, _parts.disabledButtonStyle);
        // The new look comes second in each cycle, so the candidate is left wearing it when the
        // loop ends.
        if (_parts.candidateCharacter) _parts.candidateCharacter->Setup(_candidate, &_newAppearance);
        co_await Engine::Wait::Seconds(_tuning.blinkingAnimationTime);
    }
    EndGame();
}

void SpotTheDifferenceMiniGame::ShowResultLabel() {
    const bool success = _result == Result::Success;
    AppearanceGameKit::Expression(_parts.candidateCharacter, success ? "ecstatic player" : "distraught player");
    // Cleared before the label starts, because the label's callback sets it and ResultRoutine
    // waits for it.
    _labelDone = false;
    UIResultLabel* label = _parts.resultLabel;
    if (!label) {
        // With no label there is no callback, and the routine would wait for ever unless the flag
        // were set here.
        _labelDone = true;
        return;
    }
    auto* rect = Engine::UI::RectTransform::Of(label->GetGameObject());
    Platform::Vector2 from = rect ? rect->AnchoredPosition() : Platform::Vector2{};
    Engine::ObjectRef<SpotTheDifferenceMiniGame> self(this);
    // The label rises by LabelRise from wherever it stands now, keeping its x position.
    label->ShowResultMoveToPositionFadeOut(success ? ResultLabelType::Correct : ResultLabelType::Wrong,
                                           {from.x, from.y + LabelRise}, false, [self] {
                                               if (self) self->_labelDone = true;
                                           });
}

// A success is reported to the date before OnComplete runs, so a listener finds it already
// recorded. The game's object is switched off last.
void SpotTheDifferenceMiniGame::EndGame() {
    if (_result == Result::Success) {
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    if (OnComplete) OnComplete(_result);
    GetGameObject()->SetActive(false);
}

// A hint disables one wrong option but leaves it on screen. The right button is kept out of the
// draw, and nothing happens if no wrong one is shown.
void SpotTheDifferenceMiniGame::OnCheatApplied() {
    std::vector<UIButton*> wrong;
    for (UIButton* button : _offered)
        if (button != _correctButton && button->GetGameObject()->ActiveSelf()) wrong.push_back(button);
    if (wrong.empty()) return;
    UIButton* pick = VXToolbox::ArrayToolbox::GetRandom(wrong, true);
    SetInteractable(pick, false);
    Restyle(pick, _parts.disabledButtonStyle);
    // If the player had chosen this option, the choice is withdrawn and the confirm button hidden
    // until another is selected.
    if (pick == _selectedButton) {
        _selectedButton = nullptr;
        if (_parts.confirmButton) _parts.confirmButton->GetGameObject()->SetActive(false);
    }
    // If the disabled button was the gamepad's starting point, the first other live button in
    // wiring order becomes one too. The check inside the loop avoids adding a second marker to the
    // same button.
    if (!pick->GetComponent<UISelectableCandidate>()) return;
    for (UIButton* button : _buttons)
        if (button != pick && IsButtonLive(button)) {
            if (!button->GetComponent<UISelectableCandidate>())
                button->GetGameObject()->AddComponent<UISelectableCandidate>();
            break;
        }
}

} // namespace QOVA
