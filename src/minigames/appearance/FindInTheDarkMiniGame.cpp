/*
 * Plays one round of picking the candidate out of a dark line-up. Setup fills the places with the
 * candidate and generated decoys, Show darkens the figures and slides them in, and StartPlay opens
 * the input once the tutorial step is done. The first accepted click fixes the result, and EndGame
 * reports it after a two second reveal. The canvas group's interactable flag and _picked together
 * decide whether a click counts. TurnLights is a separate switch for the scene's characters and
 * the restaurant room.
 */
#include "minigames/appearance/FindInTheDarkMiniGame.h"

#include <algorithm>
#include <iterator>

#include "characters/BackgroundCharacter.h"
#include "characters/CharacterAppearanceChanger.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/IMiniGameRestaurant.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"

namespace QOVA {

namespace {
constexpr const char* FindInTheDarkPrefix = "[FindInTheDark] ";
const char* const PlaceNames[] = {"<b>left</b>", "<b>middle</b>", "<b>right</b>"};
} // namespace

const std::vector<std::string>& FindInTheDarkMiniGame::HairShapeTags() {
    static const std::vector<std::string> tags{"Low", "Medium", "High", "Bangs", "Forehead", "SidePony"};
    return tags;
}

// Keeps the order of HairShapeTags and ignores tags outside that list. A row tagged Low and Bangs
// gives Medium, High, Forehead and SidePony; a row with all six gives an empty list, which
// SetupCharacters has to handle.
std::vector<std::string> FindInTheDarkMiniGame::FreeHairTags(std::int32_t hairstyleRow) {
    auto table = Model::GenerationTable::Get("hairstyles");
    auto own = CharacterAppearanceChanger::ParseTags(table.Cell(hairstyleRow, table.ColumnIndex("Hair Tags")));
    std::vector<std::string> free;
    for (const auto& tag : HairShapeTags())
        if (std::find(own.begin(), own.end(), tag) == own.end()) free.push_back(tag);
    return free;
}

// Line-up and cheat button stay hidden, and input stays off, until Show and StartPlay bring them
// back.
void FindInTheDarkMiniGame::OnSceneLoaded() {
    MiniGameFrame::OnSceneLoaded();
    if (_parts.lineUp) _parts.lineUp->GetGameObject()->SetActive(false);
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(false);
    SetLineUpInput(false);
}

// OnButtonPressed reads this same flag, so switching it off also rejects clicks that reach the
// callback directly.
void FindInTheDarkMiniGame::SetLineUpInput(bool on) {
    if (_parts.lineUpCanvasGroup) _parts.lineUpCanvasGroup->interactable = on;
}

void FindInTheDarkMiniGame::Setup(const CharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    // The outcome of an earlier round is cleared, since a set _picked would block both the clicks
    // and the glancing about.
    _picked = false;
    _pickedCharacter = nullptr;
    _result = Result::Fail;
    if (!params.Character) {
        Platform::Log::Error(std::string(FindInTheDarkPrefix) + "Setup without a candidate.");
        return;
    }
    SetupCharacters(params.Character, params.Difficulty);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(false);
}

void FindInTheDarkMiniGame::SetupCharacters(const std::shared_ptr<Model::Character>& candidate,
                                            Model::Difficulty difficulty) {
    using D = Model::Difficulty;
    const std::size_t places = _parts.gameSceneCharacters.size();
    // Sized by the rigs, not the buttons, so a place without a button keeps a null character. Code
    // that walks both lists has to check both sizes.
    _characters.assign(places, nullptr);
    if (places == 0) return;
    const auto correct = static_cast<std::size_t>(
        VXToolbox::RandomToolbox::Range(0, static_cast<std::int32_t>(places), true));
    // There are only three place names, so an index above 2 is logged as the right one.
    Platform::Log::Message(std::string("Correct character: ") + PlaceNames[std::min<std::size_t>(correct, 2)]);
    // Row 0 stands in when the candidate has no hair feature.
    std::int32_t hair = 0;
    candidate->Appearance.TryGetFeature("hair", hair);
    std::vector<std::string> freeTags = FreeHairTags(hair);
    if (freeTags.empty() && (difficulty == D::Medium || difficulty == D::Hard))
        Platform::Log::Warning(std::string(FindInTheDarkPrefix) + "hairstyle row " + std::to_string(hair) +
                               " leaves no hair shape free; the decoys keep their hairstyles.");

    bool firstDecoy = true;
    const auto& state = Model::GameState::Current();
    _correctButton = nullptr;
    for (std::size_t i = 0; i < places && i < _parts.buttons.size(); ++i) {
        FindInTheDarkButton* button = _parts.buttons[i];
        if (i == correct) {
            _characters[i] = candidate;
            _correctButton = button;
            button->Setup(candidate, _parts.gameSceneCharacters[i], true, nullptr);
        } else {
            Model::Gender gender = candidate->Gender;
            // Only the first decoy is changed. With the candidate in place 0, place 1 gets the
            // other gender and place 2 keeps the candidate's.
            if (difficulty != D::Medium && difficulty != D::Hard && firstDecoy) {
                // On the easiest line-up one decoy is plainly not the candidate.
                if (gender == Model::Gender::Male)
                    gender = Model::Gender::Female;
                else if (gender == Model::Gender::Female)
                    gender = Model::Gender::Male;
                else
                    gender = VXToolbox::RandomToolbox::RandomBool(true) ? Model::Gender::Male : Model::Gender::Female;
            }
            firstDecoy = false;
            // Without a game state the place makes the ID unique within the line-up: place 2 gets
            // -202.
            auto decoy = Model::Character::Create(state ? state->GenerateID() : -200 - static_cast<std::int32_t>(i));
            Model::CharacterCreationParameters parameters;
            parameters.gender = gender;
            Model::CharacterCreator::SetupSpecificCharacter(*decoy, parameters, false);
            // Medium decoys mimic the candidate's clothing categories but get a hair shape the
            // candidate lacks, which leaves an outline to tell them apart by. Hard decoys also
            // copy one random category afterwards.
            if (difficulty == D::Medium || difficulty == D::Hard) {
                Model::CharacterAppearance look =
                    CharacterAppearanceChanger::MimicCharacterClothingCategoriesAppearance(*decoy, *candidate,
                                                                                           decoy->Appearance, true);
                if (!freeTags.empty()) {
                    // A drawn tag is removed only while another remains. From Medium and High, one
                    // decoy takes High and the next has to take Medium; with a single free tag
                    // both decoys share it.
                    std::string tag = VXToolbox::ArrayToolbox::GetRandom(freeTags, true);
                    CharacterAppearanceChanger::ChangeHairstyle(look, tag);
                    // The two decoys take different shapes while there are enough.
                    if (freeTags.size() > 1) std::erase(freeTags, tag);
                }
                if (difficulty == D::Hard)
                    look = CharacterAppearanceChanger::CopyRandomCategoryAppearance(*candidate, look);
                // The finished look is stored before the button's Setup, which is given the decoy
                // and no separate appearance.
                decoy->Appearance = look;
            }
            _characters[i] = decoy;
            button->Setup(decoy, _parts.gameSceneCharacters[i], false, nullptr);
        }
        // The callback holds a checked reference and its own copy of the index, so a click after
        // the game is gone does nothing.
        Engine::ObjectRef<FindInTheDarkMiniGame> self(this);
        button->onButtonPressed = [self, i] {
            if (self) self->OnButtonPressed(i);
        };
    }
}

// Needs Setup first, since the buttons darken the rigs they were given there.
void FindInTheDarkMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (_parts.lineUp) _parts.lineUp->GetGameObject()->SetActive(true);
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(true);
    for (auto* button : _parts.buttons) button->TurnLights(false);
    // With both values at zero, the first Update that adds any time changes an expression at once.
    _lookAroundTimer = 0;
    _timeToLookAround = 0;
    Engine::UI::RectTransform* lineUp = _parts.lineUp;
    if (animate && lineUp) {
        // Cheating is blocked during the slide; StartPlay allows it again together with the input.
        SetCanCheatInner(false);
        OneShotAudio::Event("GenericHUDAppearSFX")();
        Engine::ObjectRef<FindInTheDarkMiniGame> self(this);
        AppearanceGameKit::SlideIn(lineUp, SlideFrom, SlideSeconds, [self] {
            if (self) self->StartPlay();
        });
    } else {
        StartPlay();
    }
}

void FindInTheDarkMiniGame::StartPlay() {
    Engine::ObjectRef<FindInTheDarkMiniGame> self(this);
    // This may run much later, after the tutorial step, so it checks again that the game still
    // exists and nothing has been picked.
    auto play = [self] {
        FindInTheDarkMiniGame* game = self.Get();
        if (!game || game->_picked) return;
        if (game->_parts.belvyMessageTitle)
            game->_parts.belvyMessageTitle->Show(Model::GameText::GetString("#belvyfindInDark"));
        game->SetLineUpInput(true);
        game->SetCanCheatInner(true);
    };
    AppearanceGameKit::AfterTutorial("#tutorial65", play);
}

// The glancing stops with the pick; otherwise it would overwrite the expressions that ShowResult
// sets. It does run during the slide-in and the tutorial.
void FindInTheDarkMiniGame::Update() {
    if (!_picked) LookAround();
}

void FindInTheDarkMiniGame::LookAround() {
    _lookAroundTimer += Engine::Time::DeltaTime();
    if (_lookAroundTimer <= _timeToLookAround || _parts.gameSceneCharacters.empty()) return;
    _lookAroundTimer = 0;
    // Cosmetic: the figures glance about, not part of a replay.
    _timeToLookAround = VXToolbox::RandomToolbox::Range(0.1f, std::max(0.1f, _maxTimeToChangeExpression));
    static const char* const expressions[] = {"default", "default backwards down", "default player",
                                              "worried", "worried backward",       "worried player"};
    SceneCharacter* rig = VXToolbox::ArrayToolbox::GetRandom(_parts.gameSceneCharacters);
    // The 6 has to match the number of entries in the expressions array.
    AppearanceGameKit::Expression(rig, expressions[VXToolbox::RandomToolbox::Range(0, 6)]);
}

// Rejects a second pick, an index outside either list, and clicks while the input is off. Without
// a canvas group the last check is skipped.
void FindInTheDarkMiniGame::OnButtonPressed(std::size_t index) {
    if (_picked || index >= _parts.buttons.size() || index >= _characters.size()) return;
    if (_parts.lineUpCanvasGroup && !_parts.lineUpCanvasGroup->interactable) return;
    // Set before anything else happens, so further clicks during the reveal are ignored.
    _picked = true;
    FindInTheDarkButton* button = _parts.buttons[index];
    _result = button == _correctButton ? Result::Success : Result::Fail;
    _pickedCharacter = _characters[index];
    // Only the picked figure is lit; the others show their verdict while still dark.
    button->TurnLights(true);
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(false);
    SetCanCheatInner(false);
    SetLineUpInput(false);
    if (_result == Result::Success)
        OneShotAudio::Event("PositiveResultSFX")();
    else
        OneShotAudio::Event("NegativeResultSFX")();
    // All places are told the overall result and whether they were the one picked, because a
    // figure's expression depends on both.
    for (std::size_t i = 0; i < _parts.buttons.size() && i < _characters.size(); ++i)
        _parts.buttons[i]->ShowResult(_result, _characters[i] == _pickedCharacter);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(false);
    Engine::ObjectRef<FindInTheDarkMiniGame> self(this);
    // The delay leaves the verdict on screen for two seconds, and the reference is checked in case
    // the game is destroyed meanwhile.
    DelayedCall::AfterSeconds(RevealSeconds, [self] {
        if (self) self->EndGame();
    });
}

// A success is credited to the player only when a date is under way. The object is deactivated
// before OnComplete, so the listener finds the game already hidden; it gets the picked person
// after a right or a wrong pick.
void FindInTheDarkMiniGame::EndGame() {
    if (_result == Result::Success) {
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    GetGameObject()->SetActive(false);
    if (OnComplete) OnComplete(_result, _pickedCharacter);
}

// Removes one random decoy from view. The right button is left out of the draw, so the cheat can't
// hide the answer.
void FindInTheDarkMiniGame::OnCheatApplied() {
    // The others keep their places when one leaves the row.
    if (_parts.horizontalLayoutGroup) _parts.horizontalLayoutGroup->SetEnabled(false);
    std::vector<FindInTheDarkButton*> decoys;
    for (auto* button : _parts.buttons)
        if (button != _correctButton) decoys.push_back(button);
    if (decoys.empty()) return;
    FindInTheDarkButton* hidden = VXToolbox::ArrayToolbox::GetRandom(decoys, true);
    hidden->GetGameObject()->SetActive(false);
    // If the hidden decoy was a selectable candidate, the middle button takes over that role.
    // Nothing is added when the middle one is itself hidden or already has the component.
    if (!hidden->GetComponent<UISelectableCandidate>() || _parts.buttons.size() < 2) return;
    FindInTheDarkButton* middle = _parts.buttons[1];
    if (middle != hidden && !middle->GetComponent<UISelectableCandidate>())
        middle->GetGameObject()->AddComponent<UISelectableCandidate>();
}

// The first call collects the characters and remembers their materials, so it has to come while
// they still wear their lit look. Characters that appear later are not in the list and keep their
// material.
void FindInTheDarkMiniGame::TurnLights(bool on) {
    if (!_collected) {
        _collected = true;
        for (SceneCharacter* character : SceneCharacter::All()) {
            _cachedSceneCharacters.emplace_back(character);
            auto renderers = character->GetComponentsInChildren<Engine::SpriteRenderer>(true);
            const bool background = !character->GetComponentsInChildren<BackgroundCharacter>(true).empty();
            // Index 0 is for ordinary characters and 1 for background ones. The first character of
            // each kind with a sprite supplies the lit material for its whole kind.
            if (renderers.empty() || _materialsKnown[background ? 1 : 0]) continue;
            (background ? _backgroundSceneCharacterDefaultMaterial
                        : _sceneCharacterDefaultMaterial) = renderers.front()->GetMaterial();
            _materialsKnown[background ? 1 : 0] = true;
        }
    }
    for (auto& ref : _cachedSceneCharacters) {
        SceneCharacter* character = ref.Get();
        // Characters destroyed since the collection are skipped.
        if (!character) continue;
        const bool background = !character->GetComponentsInChildren<BackgroundCharacter>(true).empty();
        const Engine::MaterialPtr lit = background ? _backgroundSceneCharacterDefaultMaterial
                                                   : _sceneCharacterDefaultMaterial;
        for (auto* renderer : character->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            if (FindInTheDarkButton::KeepsMaterialInTheDark(renderer->GetGameObject()->Name())) continue;
            renderer->SetMaterial(on ? lit : _parts.sceneCharacterDarkMaterial);
        }
    }
    if (IMiniGameRestaurant* restaurant = IMiniGameRestaurant::Find())
        if (Engine::GameObject* room = restaurant->BackgroundRoot()) TurnRoomLights(room, on);
}

// Both directions work from the tint recorded when a sprite is first darkened, so repeated calls
// don't darken it further. A red of 0.5 becomes 0.1 in the dark and 0.5 again when lit.
void FindInTheDarkMiniGame::TurnRoomLights(Engine::GameObject* room, bool on) {
    // The room's moving parts stop in the dark.
    for (auto* animator : room->GetComponentsInChildren<Engine::Animator>(true))
        if (animator->GetGameObject() != room) animator->GetGameObject()->SetActive(on);
    // Each sprite keeps its own tint: darkened from it and given it back, its alpha kept.
    for (auto* renderer : room->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        auto known = std::find_if(_roomColours.begin(), _roomColours.end(),
                                  [renderer](const auto& entry) { return entry.first.Get() == renderer; });
        if (known == _roomColours.end()) {
            if (on) continue; // never darkened
            _roomColours.emplace_back(renderer, renderer->color);
            known = std::prev(_roomColours.end());
        }
        const Platform::Color lit = known->second;
        const float v = on ? 1.0f : RoomDarkness;
        // Alpha comes from the current colour, not the recorded one, so a fade made in the
        // meantime survives the switch.
        renderer->color = {lit.r * v, lit.g * v, lit.b * v, renderer->color.a};
    }
    _roomDark = !on;
}

} // namespace QOVA
