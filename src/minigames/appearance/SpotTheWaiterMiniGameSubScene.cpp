#include "minigames/appearance/SpotTheWaiterMiniGameSubScene.h"

#include "characters/SceneCharacter.h"
#include "core/helpers/UIHandPointer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/appearance/SpotTheWaiterMiniGame.h"
#include "minigames/appearance/SpotTheWaiterMiniGameButton.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using K = AppearanceGameKit;
// The pad's prompt pictures are drawn 64 pixels high: shown at that size they stay sharp up to a
// full-HD screen.
constexpr float PromptSize = 64;
} // namespace

SpotTheWaiterTuning SpotTheWaiterTuning::Load(const std::string& address) {
    const MiniGameTuningReader reader("[SpotTheWaiter] ", address);
    SpotTheWaiterTuning t;
    using T = SpotTheWaiterTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"timesCanCheat", &T::timesCanCheat, -1, 2},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, t, fields);
    // The height range is written as its two ends.
    reader.Number("heightMin", t.heightRange.x, -200, 0);
    reader.Number("heightMax", t.heightRange.y, 0, 200);
    AppearanceGameKit::ReadColour(reader, "regularColour", t.regular);
    AppearanceGameKit::ReadColour(reader, "correctColour", t.correct);
    AppearanceGameKit::ReadColour(reader, "incorrectColour", t.incorrect);
    return t;
}

SpotTheWaiterMiniGame* SpotTheWaiterMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    const SpotTheWaiterTuning tuning = SpotTheWaiterTuning::Load();
    GameObject* root = MiniGameUi::Rect(canvasObject, "SpotTheWaiterMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    root->SetActive(false);
    auto* game = root->AddComponent<SpotTheWaiterMiniGame>();
    SpotTheWaiterMiniGame::Parts parts;
    parts.mainCanvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
    parts.animateParentRT = MiniGameUi::Rect(root, "Sliding", {0, -40}, {1920, 900});
    GameObject* sliding = parts.animateParentRT->GetGameObject();

    const UIButtonStyle regular = K::StyleOfColour("WaiterRegular", tuning.regular);
    const UIButtonStyle correct = K::StyleOfColour("WaiterCorrect", tuning.correct);
    const UIButtonStyle incorrect = K::StyleOfColour("WaiterIncorrect", tuning.incorrect);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Place" + std::to_string(i + 1);
        UIButton* button = K::Button(sliding, name, {-520.0f + 520.0f * i, 0}, {440, 700}, "", regular);
        button->Label()->GetGameObject()->SetActive(false);
        // A button this tall would blow the pad's prompt up to several times its picture: it keeps
        // the picture's own size in the top-left corner, opposite the result mark.
        Engine::UI::Image* prompt = button->PromptIcon();
        if (prompt) {
            auto* promptRect = Engine::UI::RectTransform::Of(prompt->GetGameObject());
            promptRect->SetSizeDelta({PromptSize, PromptSize});
            promptRect->SetAnchoredPosition({60, 300});
        }
        GameObject* object = button->GetGameObject();
        auto* place = object->AddComponent<SpotTheWaiterMiniGameButton>();
        SpotTheWaiterMiniGameButton::Parts p;
        K::Figure figure = K::MakeFigure(object, name + "Figure", {0, 40}, {400, 600}, 1.3f);
        p.uiCharacter = figure.mirror;
        p.captionLabel = MiniGameUi::Text(object, "Name", {0, -300}, {400, 80}, 52, {0.2f, 0.1f, 0.2f, 1});
        p.captionLabel->bold = true;
        p.button = button;
        p.resultImage = K::ResultImage(object, {160, 290}, {100, 100});
        // Drawn over the figure, whose hair can reach the corner.
        if (prompt) prompt->GetGameObject()->GetTransform().SetAsLastSibling();
        p.defaultButtonStyle = regular;
        p.correctButtonStyle = correct;
        p.incorrectButtonStyle = incorrect;
        p.characterYPositionRange = tuning.heightRange;
        place->SetParts(p);
        Engine::ObjectRef<SpotTheWaiterMiniGameButton> ref(place);
        button->AssignOnClick([ref] {
            if (ref) ref->Clicked();
        });
        if (i == 0) object->AddComponent<UISelectableCandidate>();
        parts.characterObjects[static_cast<std::size_t>(i)] = {figure.rig, place};
    }

    parts.belvyMessageTitle = K::Banner(root, {0, 450});
    // Over the line-up, not on the names at the foot of the cards.
    GameObject* speech = MiniGameUi::Rect(root, "BelvyMessageSpeech", {0, 420}, {1400, 220})->GetGameObject();
    parts.belvyMessageSpeech = UIWidgetTemplates::BuildBelvyMessageSpeech(*speech);
    // Closes the hostess's first-date explanation: a click anywhere.
    parts.dismissBelvyFullscreenButton = K::FullscreenTap(root, "DismissBelvy");
    // The line is shown while the line-up takes no clicks; its dismissal must still take one.
    parts.dismissBelvyFullscreenButton->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>()->ignoreParentGroups =
        true;
    parts.dismissBelvyFullscreenButton->GetGameObject()->SetActive(false);
    speech->SetActive(false);

    // The pointer sits on the real waiter's place; its hand bobs under the card, pointing up at it
    // (above, the hostess's banner would hide it).
    GameObject* pointer = MiniGameUi::Rect(sliding, "TutorialPointer", {0, 0}, {10, 10})->GetGameObject();
    auto* hand = MiniGameUi::Text(pointer, "Hand", {0, -405}, {100, 100}, 80, {1, 0.85f, 0.2f, 1});
    hand->SetText("\xE2\x96\xB2");
    auto* handPointer = pointer->AddComponent<UIHandPointer>();
    handPointer->SetHandImage(Engine::ObjectRef<Engine::Component>(hand));
    handPointer->SetStartPosition({0, -405});
    handPointer->SetEndPosition({0, -435});
    pointer->SetActive(false);
    parts.tutorialPointer = handPointer;

    game->SetCheatButton(K::CheatButton(root));
    game->SetParts(parts);
    game->SetTimesCanCheat(tuning.timesCanCheat);
    game->SetCheatCost(tuning.cheatCost);
    return game;
}

void SpotTheWaiterMiniGameSubScene::Awake() { _game = GetComponentInChildren<SpotTheWaiterMiniGame>(true); }

void SpotTheWaiterMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    if (!state->Client()) {
        auto client = Model::Character::Create(state->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*client, false);
        state->SetClient(client);
        auto candidate = Model::Character::Create(state->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*candidate, false);
        state->SetCandidate(candidate);
        state->StartDate(Model::DateVenue::British);
        _waiter = Model::Character::Create(WaiterId);
        Model::WaiterCharacterCreator::SetupWaiter(*_waiter, Model::DateVenue::British);
    }
}

void SpotTheWaiterMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    SpotTheWaiterMiniGame* game = _game.Get();
    if (!game) return;
    if (!_waiter) {
        _waiter = Model::Character::Create(WaiterId);
        Model::WaiterCharacterCreator::SetupWaiter(*_waiter, Model::DateVenue::British);
    }
    CharacterMiniGameParams params;
    params.Difficulty = Model::Difficulty::Medium;
    params.Character = _waiter;
    game->Setup(params);
    game->Show(false);
}

void SpotTheWaiterMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    const K::SceneCanvas made = K::MakeSceneCanvas(scene, SceneName, {0.32f, 0.24f, 0.3f, 1});
    GameObject* root = made.root;
    GameObject* canvasObject = made.canvas;
    BuildGame(canvasObject);
    root->AddComponent<SpotTheWaiterMiniGameSubScene>();
    root->SetActive(true);
}

} // namespace QOVA

QOVA_MINI_GAME(SpotTheWaiterMiniGameSubScene, SpotTheWaiterTuning, "tuning/SpotTheWaiterMiniGame.json")
