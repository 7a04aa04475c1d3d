/*
 * Runs the start-up steps one after another, logging each before it starts, then leaves the rest
 * to a callback that the data systems call once they are initialised. That callback makes a new
 * game current before the text symbols, the hud counters and the first scene change are set going.
 * Without data systems it is never registered, so this class then starts no game and no scene
 * change.
 */
#include "shell/RootStartUp.h"

#include <string>

#include "characters/CharacterSecretModeHelper.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomGenerator.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/Component.h"
#include "engine/Screen.h"
#include "engine/audio/AudioManager.h"
#include "input/SimulateTouchOnlyInput.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "online/OnlineManager.h"
#include "platform/CommandLine.h"
#include "platform/Log.h"
#include "shell/ISceneLoadedCallback.h"
#include "shell/OrvaDataSystemsManager.h"
#include "shell/SaveKeeper.h"
#include "shell/SceneChanger.h"
#include "shell/ShellHud.h"
#include "shell/StartScreenMode.h"
#include "shell/audio/AudioVolumeHelper.h"
#include "shell/pause/UIPauseMenu.h"
#include "shell/social/SocialManager.h"

namespace QOVA {

RootStartUp::RootStartUp(Parts parts) : _parts(parts) {}
RootStartUp::~RootStartUp() = default;

void RootStartUp::Run() {
    // Each step is logged, so a start-up that stops part way shows where.
    auto step = [](const char* name) { Platform::Log::Message(std::string("Start-up: ") + name); };
    ApplyCommandLineSettings();
    step("settings and sound buses");
    SetupSettingsAndSound();
    step("model log");
    Model::Logger::Instance().Log("Model log joined to the game log");
    step("random seed");
    VXToolbox::RandomToolbox::SeedFreshStart();
    // The seed is set before this hook is. The lambda looks its stream up by name at each draw and
    // keeps no reference to it.
    Engine::AudioManager::SetVariationDraw([] { return VXToolbox::RandomToolbox::Stream("sound variations").Value(); });
    step("social platform");
    SocialManager::Initialise();
    step("online service");
    if (_parts.online) _parts.online->Init();
    if (_parts.dataSystems) {
        step("data systems");
        _parts.dataSystems->Initialise();
        // The callback holds `this`, so this object must still exist when the data systems report
        // ready.
        OrvaDataSystemsManager::CallbackAfterInitialised([this] { OnOrvaDataInitialised(); });
    }
    step("scene callbacks");
    CallSceneLoadedCallbacks();
    _parts.hud.HidePhoneAndCoins();
}

void RootStartUp::CallSceneLoadedCallbacks() {
    for (ISceneLoadedCallback* callback : _parts.root.GetComponentsInChildren<ISceneLoadedCallback>(true))
        callback->OnSceneLoaded();
}

void RootStartUp::SetupSettingsAndSound() {
    Model::GameSettings::Load();
    // The game's sound groups, buses and mixer groups; groups without clips play a placeholder tone.
    if (Engine::AudioManager::LoadGroupsFile() == 0) Platform::Log::Warning("Audio: no sound groups were loaded.");
    Model::GameSettings& settings = Model::GameSettings::Current();
    // A first run keeps the display it started on.
    if (!settings.HasSavedResolution) {
        // Size and mode are read from the screen before StartScreenMode::Apply below can change
        // the window, then saved at once.
        settings.SetResolution(Engine::Screen::Width(), Engine::Screen::Height());
        settings.SetFullScreen(Engine::Screen::FullScreen());
        Model::GameSettings::Save();
    }
    // The window opens at a default size; the player's stored mode (or this run's switches) replaces it.
    StartScreenMode::Apply(settings, UIPauseMenu::EngineDisplay());
    // Subscribing covers later changes only; the ApplySettings call after it brings the sound in
    // line with the values just loaded. The member keeps the subscriptions for as long as this
    // object lives.
    _settingsSubscriptions = AudioVolumeHelper::FollowSettings(settings);
    AudioVolumeHelper::ApplySettings(settings);
}

void RootStartUp::OnOrvaDataInitialised() {
    // The game state comes first, so the steps below and the first scene find a current game.
    _parts.saves.StartNewGame();
    SetupPlayerGameTextSymbolProcessors();
    CharacterSecretModeHelper::SetSecretMode(CharacterSecretMode::None);
    _parts.hud.SetUpCounters();
    _parts.scenes.ChangeFromBootScene();
}

void RootStartUp::ApplyCommandLineSettings() {
    if (Platform::CommandLine::Has("-simulate-touch-only")) SimulateTouchOnlyInput::Enabled = true;
}

void RootStartUp::SetupPlayerGameTextSymbolProcessors() {
    // The name is read at each call, not at registration, so a game loaded later shows its own
    // player. With "Hi !", index 3 and the name "Ana", the buffer becomes "Hi Ana!"; without a
    // current game, UnnamedPlayer goes in.
    auto firstName = [](std::string& buffer, std::size_t index) {
        const auto& state = Model::GameState::Current();
        buffer.insert(index, state ? state->Player.FirstName : std::string(UnnamedPlayer));
    };
    Model::GameText::AddSymbolProcessor("@PlayerFirstName", firstName);
    Model::GameText::AddSymbolProcessor("@playerfirstname", firstName);
}

} // namespace QOVA
