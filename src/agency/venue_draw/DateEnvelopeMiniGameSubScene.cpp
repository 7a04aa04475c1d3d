/*
 * Connects the venue draw to the screens around it. On every SceneBegin it sets up the mini-game,
 * subscribes to its result and shows it once the tutorial step calls back, or at once if there is
 * no Top. The result then travels from OnComplete through EnvelopeContinueButtonClicked to the
 * agency's SelectVenue.
 */
#include "agency/venue_draw/DateEnvelopeMiniGameSubScene.h"

#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/venue_draw/DateEnvelopeMiniGame.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "shell/Top.h"

namespace QOVA {

void DateEnvelopeMiniGameSubScene::SetMiniGame(DateEnvelopeMiniGame* game) { _miniGame = game; }
DateEnvelopeMiniGame* DateEnvelopeMiniGameSubScene::MiniGame() const { return _miniGame.Get(); }

void DateEnvelopeMiniGameSubScene::SceneBegin() {
    SubSceneRoot::SceneBegin();
    auto* game = _miniGame.Get();
    if (!game) return;
    MiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    game->Setup(params);
    Engine::ObjectRef<DateEnvelopeMiniGameSubScene> self(this);
    // Subscribed before the draw can be shown, so no result is raised without a listener. The
    // lambda holds an ObjectRef because the event belongs to the game, not to this scene.
    _complete = game->OnComplete.Subscribe([self](std::shared_ptr<const RestaurantAsset> restaurant, Model::DateVenue venue) {
        if (auto* scene = self.Get()) scene->EnvelopeContinueButtonClicked(std::move(restaurant), venue);
    });
    Engine::ObjectRef<DateEnvelopeMiniGame> gameRef(game);
    // May run long after SceneBegin has returned, when the player could have left. The game must
    // still exist and be active in the hierarchy, or nothing is shown.
    auto show = [gameRef] {
        if (auto* g = gameRef.Get(); g && g->GetGameObject()->ActiveInHierarchy()) g->Show(true);
    };
    if (Top* top = Top::Instance())
        top->ShowTutorial("#tutorial21", show);
    else
        show();
}

void DateEnvelopeMiniGameSubScene::EnvelopeContinueButtonClicked(std::shared_ptr<const RestaurantAsset> restaurant,
                                                                 Model::DateVenue venue) {
    DatingAgencySceneRoot* agency = nullptr;
    // The agency pointer is used only when the lookup succeeds; otherwise the choice goes no
    // further.
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(agency)) agency->SelectVenue(std::move(restaurant), venue);
}

void DateEnvelopeMiniGameSubScene::CreateTestData() {
    const auto& state = Model::GameState::Current();
    // A client already in the state is kept, so test data never replaces a real one.
    if (!state || state->Client()) return;
    auto client = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*client, false);
    client->AddGameStateData(true);
    state->SetClient(client);
}

} // namespace QOVA
