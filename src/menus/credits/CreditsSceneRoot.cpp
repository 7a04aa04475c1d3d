/*
 * Runs the closing credits: a town scrolls by with the credit columns attached to its front layer,
 * then a thank-you panel and a button lead into the next game. Register builds the objects and
 * stores references to them in the component. Loading draws the next town's name and finds the
 * town map; beginning attaches the columns, subscribes to the map's finish event and starts the
 * map. That event brings up the panel, then the button, whose click reaches StartNewGame.
 */
#include "menus/credits/CreditsSceneRoot.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "menus/credits/CreditsLayout.h"
#include "menus/credits/CreditsTable.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/characters/TownNameGenerator.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/PlayableSceneData.h"
#include "shell/SceneRef.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/pause/SimpleCredits.h"
#include "ui/UIButton.h"

namespace QOVA {

void CreditsSceneRoot::SceneLoaded(int flow) {
    SceneRoot::SceneLoaded(flow);
    // Drawn once per load and kept, so the town named on the map and the one later passed to
    // Prestige are the same.
    _newTownName = Model::TownNameGenerator::GenerateTownName();
    LocationsSubSceneRoot* map = nullptr;
    if (Top* top = Top::Instance(); top && top->TryGetSubSceneRoot(map)) {
        _locationsSubSceneRoot = map;
        map->SceneMode = LocationsSubSceneRoot::LocationsSceneMode::Credits;
        map->SetNewTownName(_newTownName);
    }
    // Both stay hidden during the scroll; OnCreditsFinished turns them back on.
    if (auto* button = _fullscreenButton.Get()) button->GetGameObject()->SetActive(false);
    if (auto* thanks = _thanksForPlayingText.Get()) thanks->SetActive(false);
}

void CreditsSceneRoot::SceneActivatedBeforeBegin() {
    SceneRoot::SceneActivatedBeforeBegin();
    if (auto* map = _locationsSubSceneRoot.Get()) map->SceneActivatedBeforeBegin();
}

void CreditsSceneRoot::SceneBegin() {
    SceneRoot::SceneBegin();
    _music = Engine::AudioManager::Play(Music, 1);
    LocationsSubSceneRoot* map = _locationsSubSceneRoot.Get();
    if (!map) {
        // Without the town there is nothing to scroll: go straight to the thanks.
        OnCreditsFinished();
        return;
    }
    if (auto* credits = _credits.Get(); credits && map->FrontParallaxObjects()) {
        // From here on the columns hang under the map's front layer and move with it. If the last
        // one ends at x = 40, the scroll is fitted to 40 + 0.8 = 40.8.
        credits->GetTransform().SetParent(&map->FrontParallaxObjects()->GetTransform(), false);
        // The town scrolls until the last column is in view, slowly enough to read the names.
        map->FitCreditsScroll(_creditsEnd + CreditsEndMargin, _creditsScrollSpeed);
    }
    Engine::ObjectRef<CreditsSceneRoot> self(this);
    // Subscribed before the map's SceneBegin, so a finish raised during that call is still heard.
    _creditsFinished = map->OnCreditsFinished.Subscribe([self] {
        if (auto* root = self.Get()) root->OnCreditsFinished();
    });
    map->SceneBegin();
}

void CreditsSceneRoot::SceneEnd() {
    SceneRoot::SceneEnd();
    _music.Stop();
    // Cleared after the stop, so the member no longer refers to the ended music.
    _music = {};
}

void CreditsSceneRoot::OnCreditsFinished() {
    Engine::GameObject* thanks = _thanksForPlayingText.Get();
    Engine::ObjectRef<CreditsSceneRoot> self(this);
    // Used by both branches below: at once when there is no panel, otherwise when the tween ends.
    // The scene may be gone by then, hence the lookup through self. Selecting the button lets a
    // keyboard or gamepad confirm it.
    auto showButton = [self] {
        auto* root = self.Get();
        UIButton* button = root ? root->_fullscreenButton.Get() : nullptr;
        if (!button) return;
        button->GetGameObject()->SetActive(true);
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
    };
    if (!thanks) {
        showButton();
        return;
    }
    thanks->SetActive(true);
    // The zero scale has to be in place before the tween starts, because the panel grows from it
    // to 1. OutBack swings slightly past full size before it settles, and the button appears on
    // completion.
    thanks->GetTransform().SetLocalScale({0, 0, 1});
    Engine::ObjectTweens::Scale(thanks, {1, 1, 1}, _thanksForPlayingTweenDuration)->SetEase(Engine::Ease::OutBack).OnComplete(showButton);
}

void CreditsSceneRoot::StartNewGame() {
    if (_startedNewGame) return;
    // Set before the work starts, so a second click cannot raise the prestige again.
    _startedNewGame = true;
    if (const auto& state = Model::GameState::Current()) state->Prestige(_newTownName);
    Top* top = Top::Instance();
    if (!top) return;
    // Saved after Prestige, so the save already holds the new town, and before the scene change.
    top->SaveGame();
    top->ChangeScene(_mainMenuSceneData);
}

void CreditsSceneRoot::Register() {
    // The pause menu shows the same credits, laid out here.
    SimpleCredits::SetContentBuilder([](Engine::UI::RectTransform& strip) { CreditsLayout::FillStrip(strip); });
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        using Engine::GameObject;
        GameObject* root = GameObject::Create(SceneName, scene);
        // Kept inactive while the parts are made and linked; it is switched on at the end, when
        // the component has its references.
        root->SetActive(false);
        if (!Engine::UI::EventSystem::Current())
            GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
        auto* credits = root->AddComponent<CreditsSceneRoot>();
        credits->_mainMenuSceneData = PlayableSceneData::Find(ShellScenes::MainMenuSet);
        // The credits' columns, in world space so they ride along with the town's front layer; the
        // first starts right of the town's sign.
        GameObject* lines = GameObject::Create("Credits", &root->GetTransform());
        // Build returns the right edge of the columns, which SceneBegin needs to fit the scroll.
        credits->_creditsEnd = CreditsLayout::Build(lines, CreditsStartX, CreditsTable::Load());
        credits->_credits = lines;
        GameObject* canvas = MiniGameStandAlone::Canvas(root);
        auto* thanks = MiniGameUi::Panel(canvas, "ThanksForPlaying", {0, 120}, {1100, 200}, {0.98f, 0.95f, 0.9f, 0.95f});
        MiniGameUi::Text(thanks->GetGameObject(), "Text", {0, 0}, {1040, 180}, 56, MiniGameUi::Ink)
            ->SetText(Model::GameText::GetStringAndReplaceSymbols("#creditsThanks"));
        credits->_thanksForPlayingText = thanks->GetGameObject();
        UIButton* next = MiniGameUi::Button(canvas, "NewGameButton", {0, -380}, {640, 120}, {0.98f, 0.55f, 0.7f, 1},
                                            {0.55f, 0.15f, 0.3f, 1}, Model::GameText::GetString("#creditsNewGame"), 48);
        Engine::ObjectRef<CreditsSceneRoot> self(credits);
        next->AssignOnClick([self] {
            if (auto* live = self.Get()) live->StartNewGame();
        });
        credits->_fullscreenButton = next;
        root->SetActive(true);
    });
}

} // namespace QOVA
