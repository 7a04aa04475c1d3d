/*
 * Stages a meeting with the client's ex. One node creates a temporary character to suit the
 * client's tastes, another gives that character's name to the text system and its figure to the
 * mini-game, and another plays the game. On screens of a middling shape the table and the couple
 * slide aside during play and return before the story takes the result. The text symbol and the
 * subject provider are set on GameText, so Cleanup restores both.
 */
#include "date/dilemmas/ExPartnerDilemmaHandler.h"

#include "characters/SceneCharacter.h"
#include "core/helpers/SceneHarness.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

using Model::Gender;
using VXToolbox::RandomToolbox;

Gender ExPartnerDilemmaHandler::ExPartnerGameTextSubjectProvider::GetSubjectFromName(std::string_view name) {
    // Any other name, and "ex" itself when there is no character, falls back to the base provider.
    if (name == "ex" && _exCharacter) return _exCharacter->Gender;
    return GameTextSubjectProvider::GetSubjectFromName(name);
}

ExPartnerDilemmaHandler::ExPartnerDilemmaHandler() {
    AddPrototype("Create Ex Partner", [this](OrvaData::StoryContext& context) { CreateExPartner(context); });
    AddPrototype("Setup Ex Partner", [this](OrvaData::StoryContext& context) {
        // The ex exists only after "Create Ex Partner" has run; without one the story still moves
        // on, but no name is set.
        if (_exPartner) {
            Model::GameText::AddLiteralStringForSymbol(ExFirstNameSymbol, _exPartner->FirstName());
            if (auto* game = MiniGame()) game->SetupExPartner(_exPartner);
        }
        context.GoToDefaultOutput();
    });
    AddPrototype("Ex Enter", [](OrvaData::StoryContext& context) {
        OneShotAudio::Event("ExGameExEntersSFX")();
        context.GoToDefaultOutput();
    });
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

void ExPartnerDilemmaHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DatingDilemmaMiniGameStoryHandler::Setup(handlerRegister);
    // Comes after the base Setup, which keeps the story's register. Only the truth text has its
    // symbols replaced; the lie is used as stored.
    SetNodeHandler("choice", [](OrvaData::StoryContext& context) {
        ShowTruthOrLieChoice(context, Model::GameText::GetStringAndReplaceSymbols("#expartner01"),
                             Model::GameText::GetString("#expartner02"));
    });
}

void ExPartnerDilemmaHandler::SetupLoadedAsset(Engine::GameObject* loadedObject) {
    // The base call comes first because the game is asked for right after it.
    DatingDilemmaMiniGameStoryHandler::SetupLoadedAsset(loadedObject);
    auto* game = MiniGame();
    if (!game || !FindRestaurant()) return;
    // Takes the first harness found and stops. The camera must be stored before ShouldPanCamera is
    // called below, since that method reads it and answers false without one.
    for (SceneHarness* harness : Engine::SceneManager::FindObjectsOfType<SceneHarness>(true)) {
        _camera = harness->GetComponentInChildren<Engine::Camera>(true);
        break;
    }
    Params params = VenueParams();
    params.SceneCharacter = ConversationSceneCharacter("client");
    params.Camera = _camera.Get();
    params.CameraPanned = ShouldPanCamera();
    game->Setup(params);
}

void ExPartnerDilemmaHandler::Cleanup() {
    DatingDilemmaMiniGameStoryHandler::Cleanup();
    Model::GameText::RemoveSymbolProcessor(ExFirstNameSymbol);
    Model::GameText::ResetSubjectProvider();
}

bool ExPartnerDilemmaHandler::ShouldPanCamera() const {
    Engine::Camera* camera = _camera.Get();
    // Also keeps the division below from dividing by zero.
    if (!camera || camera->PixelHeight() <= 0) return false;
    return ShouldPanForAspect(static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight()));
}

// A client drawn to a single gender costs no random draw; the mixed cases make exactly one. For
// All, a draw of 0 gives Male, 1 gives Female and anything else NonBinary. A value outside the
// enum ends at the final return as Male.
Gender ExPartnerDilemmaHandler::ExPartnerGender(Model::AttractedTo attractedTo) {
    using Model::AttractedTo;
    switch (attractedTo) {
    case AttractedTo::Men:
        return Gender::Male;
    case AttractedTo::Women:
        return Gender::Female;
    case AttractedTo::MenWomen:
        return RandomToolbox::RandomBool(true) ? Gender::Male : Gender::Female;
    case AttractedTo::NonBinary:
        return Gender::NonBinary;
    case AttractedTo::NonBinaryAndMen:
        return RandomToolbox::RandomBool(true) ? Gender::Male : Gender::NonBinary;
    case AttractedTo::NonBinaryAndWomen:
        return RandomToolbox::RandomBool(true) ? Gender::Female : Gender::NonBinary;
    case AttractedTo::All: {
        const int draw = RandomToolbox::Range(0, 3, true);
        return draw == 0 ? Gender::Male : draw == 1 ? Gender::Female : Gender::NonBinary;
    }
    }
    return Gender::Male;
}

void ExPartnerDilemmaHandler::CreateExPartner(OrvaData::StoryContext& context) {
    const auto& state = Model::GameState::Current();
    auto client = Client();
    if (!state) {
        context.LogError("No game to make the ex-partner in", true);
        return;
    }
    // Without a client the ex is made as for someone attracted to men, which gives a male.
    const Gender gender = ExPartnerGender(client ? client->AttractedTo : Model::AttractedTo::Men);
    _exPartner = Model::Character::Create(state->GenerateID());
    state->TemporaryCharacters.push_back(_exPartner);
    Model::CharacterCreationParameters parameters;
    parameters.gender = gender;
    Model::CharacterCreator::SetupSpecificCharacter(*_exPartner, parameters, false);
    // The provider shares ownership of the ex, so the character lives on for as long as the
    // provider is installed.
    Model::GameText::SetSubjectProvider(std::make_shared<ExPartnerGameTextSubjectProvider>(_exPartner));
    StoreCharacterOutput(context, "expartner", *_exPartner);
    context.GoToDefaultOutput();
}

// Gathers the restaurant's foreground objects and the figures of client and candidate. Whatever is
// missing is left out, so the list holds no null entries and may be empty.
std::vector<Engine::GameObject*> ExPartnerDilemmaHandler::SlidingObjects() const {
    std::vector<Engine::GameObject*> objects;
    RestaurantBackgroundSubSceneRoot* background = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(background, false);
    if (background)
        for (Engine::GameObject* object : background->ForegroundObjects())
            if (object) objects.push_back(object);
    for (auto character : {Client(), Candidate()})
        if (character)
            if (SceneCharacter* figure = SceneCharacterForID(character->ID()))
                objects.push_back(figure->GetGameObject());
    return objects;
}

void ExPartnerDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    if (!FindRestaurant()) return;
    const bool pan = ShouldPanCamera();
    std::vector<Engine::ObjectRef<Engine::GameObject>> moved;
    if (pan)
        for (Engine::GameObject* object : SlidingObjects()) {
            // Moves left from where the object now stands: a local x of 2 becomes -5, and the
            // return slide brings it back to 2.
            Engine::ObjectTweens::MoveLocalX(object, object->GetTransform().LocalPosition().x - SlideDistance,
                                             SlideSeconds)
                ->SetEase(Engine::Ease::InOutSine);
            moved.emplace_back(object);
        }
    ShowMiniGame();
    // The story waits at this node while the floor is crossed; its outputs take the result.
    OutputFollower follow = AwaitResult(context);
    // The objects are held by reference because some may be gone when the game ends. With nothing
    // moved, the output is followed at once.
    game->OnComplete = [follow, moved](CrossTheTilesResult result) {
        const std::string output = result == CrossTheTilesResult::Success ? "Success" : "Fail";
        if (moved.empty()) {
            follow(output);
            return;
        }
        for (std::size_t i = 0; i < moved.size(); ++i) {
            Engine::GameObject* object = moved[i].Get();
            if (!object) continue;
            auto tween = Engine::ObjectTweens::MoveLocalX(
                object, object->GetTransform().LocalPosition().x + SlideDistance, SlideSeconds);
            tween->SetEase(Engine::Ease::InOutSine);
            // Only the last object's tween carries the story on, so the output is followed once,
            // after the slide back, and not once per object.
            if (i + 1 == moved.size()) tween->OnComplete([follow, output] { follow(output); });
        }
        // If the last object is gone, no tween carried the output, so it is followed here while
        // the others are still sliding.
        if (!moved.back().Get()) follow(output);
    };
}

} // namespace QOVA
