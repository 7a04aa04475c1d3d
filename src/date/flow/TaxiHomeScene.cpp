#include "date/flow/TaxiHomeScene.h"

#include "characters/CharacterWalkController.h"
#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "date/conversation/SceneConversationHandler.h"
#include "date/flow/CoupleDialogue.h"
#include "date/flow/DateArt.h"
#include "date/flow/DateScenes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "date/flow/TaxiHomeCat.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/UISelectableCandidate.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIWidgetTemplates.h"
#include "shell/PrototypeNodeChooser.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
using Platform::Vector2;

constexpr float TaxiDriveSeconds = 2;
} // namespace

void BuildTaxiHomeScene(Engine::Scene& scene, const char* name) {
    GameObject* root = GameObject::Create(name, scene);
    root->SetActive(false);
    TaxiHomeSubSceneRoot::Parts parts;
    // The venue's street at night is loaded in here.
    parts.sceneParentGO = GameObject::Create("Background", &root->GetTransform());
    parts.restaurants = DateScenes::Restaurants();

    // The taxi draws up between the couple, slowing as it comes to the kerb.
    GameObject* taxi = DateArt::BuildCar(root, "Taxi", true);
    taxi->GetTransform().SetLocalPosition({0, -4.6f, 0});
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = TaxiHomeSubSceneRoot::TaxiClip;
    clip->length = TaxiDriveSeconds;
    clip->wrapMode = Engine::WrapMode::Once;
    Engine::AnimationClip::FloatTrack drive{"", Engine::AnimatedProperty::PositionX, {}};
    for (auto [at, x] : {std::pair{0.0f, -17.0f}, {0.5f, -7.5f}, {0.8f, -1.5f}, {1.0f, 0.0f}})
        drive.curve.AddKey({at * TaxiDriveSeconds, x});
    clip->tracks = {drive};
    auto* taxiAnimation = taxi->AddComponent<Engine::Animation>();
    taxiAnimation->AddClip(clip, clip->name);
    taxi->SetActive(false);
    parts.taxiAnimation = taxiAnimation;

    // The couple come out onto the pavement, the client on the left.
    SceneCharacter* people[2] = {};
    const float xs[2] = {-4.4f, 4.4f};
    for (int i = 0; i < 2; ++i) {
        GameObject* spot = GameObject::Create(i == 0 ? "ClientSpot" : "CandidateSpot", &root->GetTransform());
        spot->GetTransform().SetLocalPosition({xs[i], -3.4f, 0});
        people[i] = SceneCharacterBuilder::Create(&spot->GetTransform(), i == 0 ? "Client" : "Candidate");
        people[i]->GetGameObject()->AddComponent<CharacterWalkController>();
    }
    parts.client = people[0];
    parts.candidate = people[1];

    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    parts.canvas = canvas;

    // The earpiece through which the agency has the last word.
    auto* earpiece = MiniGameUi::Panel(canvas, "ClientEarpiece", {-860, -440}, {90, 90}, Color::White());
    earpiece->sprite = MiniGameUi::RoundSprite("ClientEarpiece", "EAR", {0.25f, 0.25f, 0.3f, 1}, Color::White());
    earpiece->raycastTarget = false;
    auto* clientEarpiece = people[0]->GetGameObject()->AddComponent<Earpiece>();
    clientEarpiece->earpieceObject = earpiece->GetGameObject();
    parts.clientEarpiece = clientEarpiece;

    // The cat sits at the kerb on the right, below the candidate's bubble.
    UIButton* catButton = MiniGameUi::Button(canvas, "Cat", {760, -420}, {150, 110}, {0.35f, 0.3f, 0.3f, 1},
                                             {0.1f, 0.1f, 0.1f, 1}, Model::GameText::GetString("#taxihomeCat"), 36);
    auto* cat = catButton->GetGameObject()->AddComponent<TaxiHomeCat>();
    Engine::ObjectRef<TaxiHomeCat> catRef(cat);
    catButton->AssignOnClick([catRef] {
        if (auto* c = catRef.Get()) c->TriggerCatClick();
    });
    parts.cat = cat;

    // A bubble grows to the right of its tail, so both sit left of their speaker; the candidate's far
    // enough left that its widest line stays on screen as the bubble overshoots growing in.
    const Vector2 bubbleAt[2] = {{-700, 170}, {60, 170}};
    auto* dialogue = CoupleDialogue::Build(root, canvas, people, bubbleAt);
    parts.dialoguePlayer = dialogue;

    // The choice bubble over the middle of the street: three answers at most.
    GameObject* bubbleObject = MiniGameUi::Rect(canvas, "ChoiceBubble", {0, 60}, {900, 460})->GetGameObject();
    parts.choiceBubble = UIWidgetTemplates::BuildChoiceBubble(*bubbleObject, 3);
    bubbleObject->SetActive(false);

    // On the very first date a hand points at the proposal.
    auto* pointer = MiniGameUi::Panel(canvas, "TutorialPointer", {-520, 110}, {110, 110}, Color::White());
    pointer->sprite = MiniGameUi::RoundSprite("TaxiHomePointer", ">", {1.0f, 0.55f, 0.7f, 1}, Color::White());
    pointer->raycastTarget = false;
    parts.tutorialPointer = pointer->GetGameObject();

    GameObject* handlers = GameObject::Create("StoryHandlers", &root->GetTransform());
    auto* conversation = handlers->AddComponent<SceneConversationHandler>();
    SceneConversationHandler::Parts conversationParts;
    conversationParts.dialoguePlayer = dialogue;
    conversationParts.choiceBubble = parts.choiceBubble;
    conversation->SetParts(conversationParts);
    parts.sceneNodeHandlers = {conversation};

    root->AddComponent<TaxiHomeSubSceneRoot>()->SetParts(parts);
    PrototypeNodeChooser::PlaceIn(*root);
    root->SetActive(true);
}

} // namespace QOVA
