/*
 * Plays the selfie minigame over the restaurant while the couple and the foreground are out of
 * view. They are not deactivated but moved to a hidden layer, and the completion callback moves
 * them back before the result is turned into a story output. PutTableSceneOnLayer does both moves,
 * so the same figures and objects are covered each way.
 */
#include "date/dilemmas/TakeSelfieDilemmaHandler.h"

#include "characters/SceneCharacter.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "engine/physics/Physics2D.h"
#include "model/characters/Character.h"
#include "shell/Top.h"

namespace QOVA {

TakeSelfieDilemmaHandler::TakeSelfieDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

std::optional<std::string> TakeSelfieDilemmaHandler::OutputFor(TakeSelfieMiniGameResult result) {
    switch (result) {
    case TakeSelfieMiniGameResult::BothGreat:
        return "Both Great";
    case TakeSelfieMiniGameResult::BothGood:
        return "Both Good";
    case TakeSelfieMiniGameResult::ClientAwful:
        return "Client Awful";
    case TakeSelfieMiniGameResult::CandidateAwful:
        return "Candidate Awful";
    case TakeSelfieMiniGameResult::BothAwful:
        return "Both Awful";
    }
    UnexpectedResult(nullptr, "Selfie", static_cast<int>(result));
    return std::nullopt;
}

// Layers are set recursively so that child objects move along with their parents. Missing
// characters, figures or foreground objects are skipped one by one.
void TakeSelfieDilemmaHandler::PutTableSceneOnLayer(int layer) {
    for (auto character : {Client(), Candidate()})
        if (character)
            if (SceneCharacter* figure = SceneCharacterForID(character->ID()))
                figure->GetGameObject()->SetLayerRecursively(layer);
    RestaurantBackgroundSubSceneRoot* background = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(background, false);
    if (background)
        for (Engine::GameObject* object : background->ForegroundObjects())
            if (object) object->SetLayerRecursively(layer);
}

void TakeSelfieDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    int defaultLayer = Engine::Physics2D::NameToLayer("Default");
    // A negative index means the name is unknown. The default layer then falls back to 0, while
    // the hidden layer is defined on the spot.
    if (defaultLayer < 0) defaultLayer = 0;
    int hiddenLayer = Engine::Physics2D::NameToLayer(HiddenLayer);
    if (hiddenLayer < 0) hiddenLayer = Engine::Physics2D::DefineLayer(HiddenLayer);
    ActivateMiniGame();
    // Checked before the table is hidden, so leaving here does not strand the couple on the hidden
    // layer.
    if (!FindRestaurant()) return;
    PutTableSceneOnLayer(hiddenLayer);
    Params params = VenueParams();
    params.Character1 = Client();
    params.Character2 = Candidate();
    game->Setup(params);
    game->Show(true);
    game->SetRenderTextureCameraPosition({0, 0.1f, -10});
    // The layer index is captured by value because the callback runs after this method has
    // returned. Restoring comes before the mapping, so the table reappears even for a result that
    // OutputFor reports as unexpected.
    game->OnComplete = Completion(context, [defaultLayer](TakeSelfieMiniGameResult result) {
        // Back on the ordinary layer, whatever layer they were on before.
        PutTableSceneOnLayer(defaultLayer);
        return OutputFor(result);
    });
}

} // namespace QOVA
