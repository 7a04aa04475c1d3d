/*
 * Builds a plain layout for the chef's memory game in code and runs a round of it without a date
 * around it. BuildGame creates the root object, collects the widgets in a Parts record and hands
 * parts, cheat button and tuning to the game component. SceneLoaded then starts a Medium round and
 * makes the client's earpiece talk on each choice.
 */
#include "minigames/memory/ComplimentTheChefMiniGameSubScene.h"

#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/memory/ComplimentTheChefMiniGame.h"
#include "platform/Log.h"
#include "ui/UIButton.h"

namespace QOVA {

using Engine::GameObject;

ComplimentTheChefMiniGame* ComplimentTheChefMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root =
        MemoryGameKit::Rect(canvasObject, "ComplimentTheChefMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // The root is switched off before the game component is added, so the game receives its parts,
    // cheat button and tuning while inactive, and it is returned that way.
    root->SetActive(false);
    auto* game = root->AddComponent<ComplimentTheChefMiniGame>();
    ComplimentTheChefTuning tuning = ComplimentTheChefTuning::Load();
    ComplimentTheChefMiniGame::Parts parts;

    // The subjects sit in a tray along the bottom edge, sliding up into view.
    Engine::UI::RectTransform* tray = MemoryGameKit::Rect(root, "ChoiceButtons",
                                                          {0, -ComplimentTheChefMiniGame::SlideY}, {1860, 300});
    // The position is set again on the next line because it is measured from the anchors, which
    // have just moved to the bottom centre.
    tray->SetAnchors({0.5f, 0}, {0.5f, 0});
    tray->SetAnchoredPosition({0, -ComplimentTheChefMiniGame::SlideY});
    MiniGameUi::SeeThroughPanel(tray->GetGameObject(), "Tray", {0, 0}, {1860, 300}, {0.2f, 0.12f, 0.18f, 0.85f})
        ->raycastTarget = false;
    parts.choiceButtonsCanvasGroup = MemoryGameKit::Group(tray->GetGameObject());
    const Platform::Color edges[] = {{0.55f, 0.1f, 0.3f, 1},   {0.1f, 0.3f, 0.55f, 1}, {0.5f, 0.35f, 0.05f, 1},
                                     {0.15f, 0.45f, 0.15f, 1}, {0.4f, 0.15f, 0.5f, 1}, {0.1f, 0.45f, 0.45f, 1}};
    constexpr int count = 6;
    for (int i = 0; i < count; ++i) {
        // Centres the row on the tray: button 0 lands at (0 - 2.5) * 300 = -750 and button 5 at
        // 750. At 270 wide they leave gaps of 30.
        const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * 300;
        parts.choiceButtons.push_back(MemoryGameKit::Button(tray->GetGameObject(), "Choice" + std::to_string(i + 1),
                                                            {x, 0}, {270, 220}, tuning.defaultColor, edges[i], 38));
    }
    parts.belvyMessage = MemoryGameKit::Title(root, {0, -80});
    parts.fullscreenButton = MemoryGameKit::FullscreenButton(root);
    game->SetParts(parts);
    game->SetCheatButton(MemoryGameKit::CheatButton(root, {760, 160}));
    game->SetTuning(tuning);
    return game;
}

void ComplimentTheChefMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    Platform::Log::Message("ComplimentTheChefMiniGameSubScene.SceneLoaded");
    PlayWithClient(
        Model::Difficulty::Medium, false, [this](ComplimentTheChefMiniGame& game, ConversationCharacter* client) {
            Earpiece* earpiece = client ? MemoryGameKit::FindEarpiece(client->SceneCharacter.Get()) : nullptr;
            if (earpiece) earpiece->Show();
            // The callback may run long after this one, so it holds a reference it can test.
            // Without an earpiece the subscription still exists but does nothing.
            Engine::ObjectRef<Earpiece> earpieceRef(earpiece);
            _earpieceTalk = game.OnChoice.Subscribe([earpieceRef] {
                if (earpieceRef) earpieceRef->Talk();
            });
        });
}

} // namespace QOVA

QOVA_MINI_GAME(ComplimentTheChefMiniGameSubScene, ComplimentTheChefTuning, "tuning/ComplimentTheChefMiniGame.json")
