/*
 * Keeps one current character and a bounded history, and moves characters between the generator,
 * JSON files and PNG pictures. Generating and importing both end by making the new character
 * current and appending it to the history; scrolling changes which entry is current. Export and
 * capture work on the current character and fail with a log line if there is none. Everything is
 * read from and written to one folder.
 */
#include "tools/content/CharacterCaptureScene.h"

#include <algorithm>
#include <filesystem>

#include <SDL.h>

#include "characters/CharacterIdling.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/SpringBonesManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"
#include "tools/content/ToolFiles.h"

namespace QOVA::Tools {

namespace {

// Ids come from the game state, and the tool may run without one, so an empty state is installed
// on first need. Later calls use that same state, which keeps its counter going.
std::int32_t NextId() {
    auto& state = Model::GameState::Current();
    if (!state) Model::GameState::Set(std::make_shared<Model::GameState>());
    return Model::GameState::Current()->GenerateID();
}

} // namespace

CharacterCaptureScene::CharacterCaptureScene(std::string folder) : _folder(std::move(folder)) {
    // An empty folder name is treated as the working folder.
    if (_folder.empty()) _folder = ".";
}

std::string CharacterCaptureScene::PathOf(const std::string& fileName) const {
    return (std::filesystem::path(_folder) / fileName).string();
}

// The display name is cleaned before use because it may hold characters a file name can't. A
// cleaned name "Ann" and time 123 give "Ann_export_123"; the caller adds the extension.
std::string CharacterCaptureScene::TimeStampedName(const Model::Character& character, std::int64_t time) {
    return ToolFiles::SafeFileName(character.DisplayName()) + "_export_" + std::to_string(time);
}

std::string CharacterCaptureScene::NameLabel() const { return _character ? _character->DisplayName() : std::string(); }
std::string CharacterCaptureScene::IdLabel() const {
    return _character ? std::to_string(_character->ID()) : std::string();
}

void CharacterCaptureScene::UpdateSceneCharacter(std::shared_ptr<Model::Character> character) {
    _character = std::move(character);
}

// The new entry always goes to the end and becomes the selected one, even if the user had scrolled
// back. Adding a 51st drops the oldest, leaving 50 entries and index 49. Characters are shared
// pointers, so a dropped one lives on while something else holds it.
void CharacterCaptureScene::AddToHistory(std::shared_ptr<Model::Character> character) {
    _characterHistoryList.push_back(std::move(character));
    if (static_cast<int>(_characterHistoryList.size()) > MAX_CHARACTERS)
        _characterHistoryList.erase(_characterHistoryList.begin());
    _characterHistoryIndex = static_cast<int>(_characterHistoryList.size()) - 1;
}

void CharacterCaptureScene::RandomStereotypeClicked(Model::Stereotype stereotype) {
    auto character = Model::Character::Create(NextId());
    Model::CharacterCreationParameters parameters;
    parameters.RandomiseAll();
    // Set after RandomiseAll, which would otherwise be free to overwrite the requested stereotype.
    parameters.stereotype = stereotype;
    Model::CharacterCreator::SetupSpecificCharacter(*character, parameters, false);
    if (character->Personality)
        for (auto& hobby : character->Personality->Hobbies) Platform::Log::Message("Interest: " + hobby);
    UpdateSceneCharacter(character);
    AddToHistory(character);
}

void CharacterCaptureScene::ScrollCharactersLeftClicked() {
    // Stops at the oldest entry without wrapping round; the current character is left alone.
    if (_characterHistoryIndex <= 0 || _characterHistoryList.empty()) return;
    --_characterHistoryIndex;
    UpdateSceneCharacter(_characterHistoryList[static_cast<std::size_t>(_characterHistoryIndex)]);
}

void CharacterCaptureScene::ScrollCharactersRightClicked() {
    // Adding one to the index, instead of subtracting one from the size, also covers an empty
    // list: 0 + 1 >= 0 returns at once.
    if (_characterHistoryIndex + 1 >= static_cast<int>(_characterHistoryList.size())) return;
    ++_characterHistoryIndex;
    UpdateSceneCharacter(_characterHistoryList[static_cast<std::size_t>(_characterHistoryIndex)]);
}

// Writes the same text twice: under the fixed name that import reads, overwritten each time, and
// under a time-stamped name that keeps a copy. If the second write fails the first file is already
// there, but LastExportPath keeps its old value.
bool CharacterCaptureScene::ExportButtonClicked() {
    if (!_character) {
        Platform::Log::Error("There is no character to export yet.");
        return false;
    }
    Platform::DataTree tree;
    auto result = Platform::DataTreeSerializer::Serialize(*_character, tree);
    if (!result.Succeeded() || !tree.is_object()) {
        Platform::Log::Error("Failed to serialize character " + _character->DisplayName() + ".");
        return false;
    }
    // The id only has meaning inside the game state that issued it, so it is left out of the file.
    tree.erase("_id");
    auto text = Platform::DataTreeJson::ToText(tree, true);
    auto first = PathOf(ExportFileName);
    auto second = PathOf(TimeStampedName(*_character, Platform::DateTime::UtcNow().ToBinary()) + ".json");
    if (!ToolFiles::WriteText(first, text) || !ToolFiles::WriteText(second, text)) return false;
    _lastExportPath = second;
    Platform::Log::Message("Exported character to " + first + " and " + second + ".");
    return true;
}

bool CharacterCaptureScene::ImportButtonClicked() {
    auto path = PathOf(ExportFileName);
    std::string text;
    Platform::DataTree tree;
    // The tests run in order, so parsing is tried only on text that was read, and the tree is used
    // only if it is an object.
    if (!ToolFiles::ReadText(path, text) || !Platform::DataTreeJson::Parse(text, tree).Succeeded() ||
        !tree.is_object()) {
        Platform::Log::Error("Failed to load json file " + path + ".");
        return false;
    }
    // The character keeps the fresh id it is made with, whatever the file says.
    tree.erase("_id");
    // Deserialising fills a new character, not the current one, so a failure here leaves the
    // current character and the history untouched. The id drawn for it is used up all the same.
    auto character = Model::Character::Create(NextId());
    if (!Platform::DataTreeSerializer::Deserialize(tree, *character).Succeeded()) {
        Platform::Log::Error("Failed to load json file " + path + ".");
        return false;
    }
    UpdateSceneCharacter(character);
    AddToHistory(character);
    return true;
}

// Builds a temporary camera and character under one root, renders them, saves the picture and
// tears the root down again. The path stays empty until the PNG has been saved, so every failure
// past the first check ends in the same error branch, after the cleanup.
std::string CharacterCaptureScene::CaptureButtonClicked(Engine::Application& app, int size) {
    if (!_character) {
        Platform::Log::Error("There is no character to capture yet.");
        return {};
    }
    // Sizes outside the range are pulled in, not refused: 10 becomes 64 and 20000 becomes 8192.
    size = std::max(64, std::min(size, 8192));
    auto* root = Engine::GameObject::Create("CaptureRender");
    auto target = std::make_shared<Engine::RenderTexture>(size, size, 32, "CharacterCapture");
    auto* camera = Engine::GameObject::Create("RenderCamera", &root->GetTransform())->AddComponent<Engine::Camera>();
    camera->SetTargetTexture(target);
    camera->orthographicSize = 2.2f;
    // Zero alpha leaves the area around the character transparent in the picture.
    camera->backgroundColor = Platform::Color(0, 0, 0, 0);
    camera->GetTransform().SetPosition({0, 2.0f, -10});
    auto* person = SceneCharacterBuilder::Create(&root->GetTransform(), "CapturedCharacter");
    // Idle motion and spring bones are switched off before any frame runs, so they don't move the
    // character during the capture.
    if (auto* idling = person->GetComponent<CharacterIdling>()) idling->StopIdling();
    person->Setup(_character);
    if (person->springBonesManager) person->springBonesManager->SetUpdateMode(SpringBonesManager::UpdateMode::Off);
    // The target holds no picture until frames have run, so this must come after the setup and
    // before ReadSurface.
    app.RunFrames(2);
    std::string path;
    if (SDL_Surface* surface = target->ReadSurface()) {
        auto candidate = PathOf(TimeStampedName(*_character, Platform::DateTime::UtcNow().ToBinary()) + ".png");
        std::error_code ec;
        // The error code overload keeps a failure here from throwing; if the folder can't be made,
        // saving the PNG fails and the path stays empty.
        std::filesystem::create_directories(_folder, ec);
        if (Engine::Screenshot::SavePng(surface, candidate)) path = candidate;
        // The surface is freed here whether or not the save worked.
        SDL_FreeSurface(surface);
    }
    if (person->springBonesManager) person->springBonesManager->SetUpdateMode(SpringBonesManager::UpdateMode::PerFrame);
    Engine::Destroy(root);
    // One more frame after Destroy lets the engine deal with the removed objects before the method
    // returns.
    app.RunFrame();
    if (path.empty()) {
        Platform::Log::Error("Could not capture " + _character->DisplayName() + ".");
        return {};
    }
    Platform::Log::Message("Captured character to " + path + ".");
    return path;
}

} // namespace QOVA::Tools
