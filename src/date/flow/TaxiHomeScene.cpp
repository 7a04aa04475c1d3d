#include "date/flow/TaxiHomeScene.h"

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "date/flow/DateArt.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
} // namespace

void BuildTaxiHomeScene(Engine::Scene& scene, const char* name) {
    GameObject* root = GameObject::Create(name, scene);
    root->SetActive(false);
    const auto& state = Model::GameState::Current();
    const auto venue = state && state->Date ? state->Date->Venue : Model::DateVenue::British;
    DateArt::BuildStreet(root, venue, true);

    TaxiHomeSubSceneRoot::Parts parts;
    // The couple wait on the pavement, the client on the left.
    for (auto [spotName, x, out] :
         {std::tuple{"ClientSpot", -6.2f, &parts.client}, {"CandidateSpot", 6.2f, &parts.candidate}}) {
        GameObject* spot = GameObject::Create(spotName, &root->GetTransform());
        spot->GetTransform().SetLocalPosition({x, -3.4f, 0});
        *out = SceneCharacterBuilder::Create(&spot->GetTransform(), std::string(spotName) == "ClientSpot" ? "Client" : "Candidate");
    }

    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    // The choice bubble over the middle of the street.
    MiniGameUi::Panel(canvas, "Bubble", {0, 40}, {820, 700}, {0.98f, 0.95f, 0.9f, 0.95f})->raycastTarget = false;
    parts.header = MiniGameUi::Text(canvas, "Header", {0, 310}, {760, 140}, 44, MiniGameUi::Ink);
    parts.header->autoSize = true;
    parts.header->fontSizeMin = 24;
    parts.header->fontSizeMax = 46;
    const Color edge{0.3f, 0.2f, 0.25f, 1};
    for (int i = 0; i < 3; ++i)
        parts.options[i] = MiniGameUi::Button(canvas, "Option" + std::to_string(i), {0, 140.0f - 150.0f * i},
                                              {700, 120}, {0.9f, 0.9f, 0.9f, 1}, edge, "", 44);
    parts.back = MiniGameUi::Button(canvas, "Back", {0, -300}, {420, 100}, {0.98f, 0.6f, 0.75f, 1}, edge,
                                    Model::GameText::GetString("#taxihome10"), 40);
    // The cat sits at the kerb on the right.
    parts.cat = MiniGameUi::Button(canvas, "Cat", {760, -420}, {150, 110}, {0.35f, 0.3f, 0.3f, 1}, {0.1f, 0.1f, 0.1f, 1},
                                   Model::GameText::GetString("#taxihomeCat"), 36);
    root->AddComponent<TaxiHomeSubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

} // namespace QOVA
