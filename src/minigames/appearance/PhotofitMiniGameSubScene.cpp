/*
 * Builds the photofit mini game's layout in code and plays it as a scene of its own. BuildScene
 * makes the canvas, three figures, the game and the dialogue player, and hands the pointers over
 * through SetParts before it activates the root. SceneLoaded then creates the characters and
 * dresses the rigs. It either waits for a tap or goes straight on to StartGame, which passes the
 * waiter and one randomly picked customer to the game. BuildGame is static and needs no scene
 * instance, just a canvas object to hang the layout on.
 */
#include "minigames/appearance/PhotofitMiniGameSubScene.h"

#include "core/helpers/DelayedCall.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/appearance/PhotofitMiniGame.h"
#include "minigames/appearance/UIPhotofitCategoryItem.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStyles.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using K = AppearanceGameKit;
} // namespace

// Collects the widget pointers in a Parts struct while building, and hands it to the game once the
// layout is complete. The returned game is still inactive.
PhotofitMiniGame* PhotofitMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    const PhotofitTuning tuning = PhotofitTuning::Load();
    const Platform::Color arrow = tuning.arrowColour, selectedArrow = tuning.selectedArrowColour,
                          disabled = tuning.disabledColour, confirm = tuning.confirmColour, light{1, 0.85f, 0.3f, 1},
                          lightOff = tuning.lightOffColour, lightDisabled = tuning.lightDisabledColour;

    GameObject* root = MiniGameUi::Rect(canvasObject, "PhotofitMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Nothing in this function switches the root back on. StartGame does that just before it calls
    // Setup.
    root->SetActive(false);
    auto* game = root->AddComponent<PhotofitMiniGame>();
    PhotofitMiniGame::Parts parts;
    parts.mainCanvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
    parts.animateCanvasRT = MiniGameUi::Rect(root, "Panel", {0, -30}, {1800, 900});
    GameObject* panel = parts.animateCanvasRT->GetGameObject();
    // Backings are decoration, so they opt out of raycasts and do not catch input meant for the
    // buttons.
    MiniGameUi::Panel(panel, "Backing", {0, 0}, {1800, 900}, {0.96f, 0.93f, 0.88f, 1})->raycastTarget = false;
    MiniGameUi::Panel(panel, "PortraitBacking", {-520, 0}, {640, 820}, {0.85f, 0.88f, 0.95f, 1})->raycastTarget = false;
    // A figure comes as a rig and a mirror. The game needs both: the rig carries the character,
    // and the mirror shows it on the canvas.
    K::Figure figure = K::MakeFigure(panel, "Customer", {-520, 20}, {600, 780}, 1.8f);
    parts.sceneCharacter = figure.rig;
    parts.uiCharacter = figure.mirror;

    // Both styles are made once here and shared by the arrows of all three rows.
    const UIButtonStyle arrowStyle = K::StyleOfColour("PhotofitArrow", arrow);
    const UIButtonStyle selectedStyle = K::StyleOfColour("PhotofitArrowSelected", selectedArrow);
    for (int i = 0; i < 3; ++i) {
        // Row centres fall at 200, -20 and -240. Rows are 200 high and 220 apart, which leaves a
        // gap of 20 between them.
        const float y = 200.0f - 220.0f * static_cast<float>(i);
        GameObject* row =
            MiniGameUi::Rect(panel, "Category" + std::to_string(i + 1), {330, y}, {1020, 200})->GetGameObject();
        MiniGameUi::Panel(row, "Backing", {0, 0}, {1020, 200}, {1, 1, 1, 1})->raycastTarget = false;
        UIPhotofitCategoryItem::Parts p;
        MiniGameUi::Panel(row, "Icon", {-420, 0}, {150, 150}, {0.75f, 0.55f, 0.8f, 1})->raycastTarget = false;
        p.iconLabel = MiniGameUi::Text(row, "IconCaption", {-420, 0}, {150, 60}, 32, {1, 1, 1, 1});
        p.iconLabel->bold = true;
        p.headerLabel = MiniGameUi::Text(row, "Header", {40, 60}, {640, 60}, 40, {0.2f, 0.12f, 0.22f, 1});
        p.headerLabel->bold = true;
        auto* questionMark = MiniGameUi::Text(row, "QuestionMark", {40, -40}, {120, 100}, 80, {0.5f, 0.4f, 0.55f, 1});
        questionMark->SetText("?");
        p.questionMark = questionMark->GetGameObject();
        for (int l = 0; l < 3; ++l) {
            // The lights sit at x -60, 40 and 140, so they centre on 40 like the header and the
            // question mark. The arrows at -230 and 310 are each 270 away from that centre. Moving
            // one of these means moving the others too.
            const float x = -60.0f + 100.0f * static_cast<float>(l);
            // The unlit panel lies at the same place and size as the light above it, so it is what
            // shows while the light is disabled.
            MiniGameUi::Panel(row, "LightBack" + std::to_string(l + 1), {x, -40}, {70, 70}, lightOff)->raycastTarget =
                false;
            auto* on = MiniGameUi::Panel(row, "Light" + std::to_string(l + 1), {x, -40}, {70, 70}, light);
            on->raycastTarget = false;
            auto* optionLight = on->GetGameObject()->AddComponent<UIPhotofitOptionLight>();
            optionLight->SetParts(on, lightDisabled);
            // Lights start disabled. The order in which they are pushed is their order from left
            // to right.
            on->SetEnabled(false);
            p.lights.push_back(optionLight);
        }
        p.previousButton = K::Button(row, "Previous", {-230, -40}, {110, 110}, "<", arrowStyle);
        p.nextButton = K::Button(row, "Next", {310, -40}, {110, 110}, ">", arrowStyle);
        p.defaultButtonStyle = arrowStyle;
        p.gamepadSelectedNextButtonStyle = selectedStyle;
        p.gamepadSelectedPreviousButtonStyle = selectedStyle;
        auto* item = row->AddComponent<UIPhotofitCategoryItem>();
        item->SetParts(p);
        // The click handlers outlive this function, so they capture a reference they can test
        // instead of the raw item pointer.
        Engine::ObjectRef<UIPhotofitCategoryItem> ref(item);
        p.nextButton->AssignOnClick([ref] {
            if (ref) ref->ScrollRight();
        });
        p.previousButton->AssignOnClick([ref] {
            if (ref) ref->ScrollLeft();
        });
        // Items are stored from the top row to the bottom row.
        parts.categoryItems.push_back(item);
    }
    // Both looks go to the game, while the button itself starts in the disabled one. Its empty
    // caption is filled by the localised text below.
    parts.disabledButtonStyle = K::StyleOfColour("PhotofitConfirmDisabled", disabled);
    parts.confirmButtonStyle = K::StyleOfColour("PhotofitConfirm", confirm);
    parts.confirmButton = K::Button(panel, "Confirm", {330, -370}, {480, 120}, "", parts.disabledButtonStyle);
    K::Localise(parts.confirmButton->Label(), "#uiConfirm01");
    Engine::ObjectRef<PhotofitMiniGame> ref(game);
    parts.confirmButton->AssignOnClick([ref] {
        if (ref) ref->OnConfirmClicked();
    });
    parts.resultLabel = K::ResultLabel(panel, {-520, -200});
    parts.belvyMessage = K::Banner(root, {0, 460});
    game->SetCheatButton(K::CheatButton(root));
    // Parts must be complete by this point, since fields written to the local struct later are not
    // passed on by this function.
    game->SetParts(parts);
    game->SetTuning(tuning);
    return game;
}

// BuildGame leaves the game's object inactive, so the search has to include inactive children to
// find it.
void PhotofitMiniGameSubScene::Awake() { _game = GetComponentInChildren<PhotofitMiniGame>(true); }

void PhotofitMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    // Without a game state the waiter gets -10, which differs from the fixed customer ids -100 and
    // -101.
    _waiter = Model::Character::Create(state ? state->GenerateID() : -10);
    Model::CharacterCreator::SetupRandomCharacter(*_waiter, true);
}

// Creates the cast, dresses the rigs and then chooses between the tap intro and an immediate
// start.
void PhotofitMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    // A waiter made by CreateTestData is kept. Otherwise one is created here, because the code
    // below and StartGame both use it.
    if (!_waiter) {
        _waiter = Model::Character::Create(-10);
        Model::CharacterCreator::SetupRandomCharacter(*_waiter, true);
    }
    _left = Model::Character::Create(LeftCustomerId);
    Model::CharacterCreator::SetupRandomCharacter(*_left, true);
    _right = Model::Character::Create(RightCustomerId);
    Model::CharacterCreator::SetupRandomCharacter(*_right, true);
    // On Hard, a customer without glasses is given a pair, and one who already has some keeps
    // them. Both are treated alike because the subject is not drawn until StartGame. It has to
    // happen before the rigs are set up below, so that the glasses are part of the look they
    // receive.
    if (_difficulty == Model::Difficulty::Hard)
        for (auto* customer : {_left.get(), _right.get()})
            if (!customer->Appearance.Clothing.count("glasses"))
                Model::CharacterAppearanceCreator::SetupClothingItem(
                    *customer, customer->Appearance, "glasses", Model::CharacterClothingStrings::glasses,
                    Model::CharacterAppearanceCreator::EmptyItemHandling::ForceItem);
    // The mirror is set up from the rig's customizer, so the rig must receive its character first.
    // A missing rig skips both steps, a missing mirror just the second.
    auto show = [](SceneCharacter* rig, UICharacter* mirror, const std::shared_ptr<Model::Character>& who) {
        if (!rig) return;
        rig->Setup(who);
        if (mirror) mirror->Setup(rig->GetCharacterCustomizer());
    };
    show(_parts.leftCustomer, _parts.leftMirror, _left);
    show(_parts.rightCustomer, _parts.rightMirror, _right);
    show(_parts.waiter, _parts.waiterMirror, _waiter);
    // BuildScene gives the waiter's conversation entry a speech bubble but no figure. The rig is
    // filled in here, matched by identifier.
    if (_parts.dialoguePlayer) {
        for (auto& entry : _parts.dialoguePlayer->conversationCharacters)
            if (entry.Identifier == "waiter") entry.SceneCharacter = _parts.waiter;
    }
    // Switches the mirror's parent object rather than the mirror itself, so whatever else hangs
    // under that parent follows.
    auto setVisible = [](UICharacter* mirror, bool on) {
        if (mirror) mirror->GetTransform().Parent()->GetGameObject()->SetActive(on);
    };
    // The intro needs the button as well as the flag, since without a button nothing could end it.
    if (_hideCharactersBeforeGame && _parts.fullscreenButton) {
        if (PhotofitMiniGame* game = _game.Get()) game->GetGameObject()->SetActive(false);
        setVisible(_parts.waiterMirror, false);
        Engine::ObjectRef<PhotofitMiniGameSubScene> self(this);
        _parts.fullscreenButton->AssignOnClick([self, setVisible] {
            if (!self) return;
            // The button goes first, so a second tap cannot schedule another start during the
            // delay.
            self->_parts.fullscreenButton->GetGameObject()->SetActive(false);
            setVisible(self->_parts.leftMirror, false);
            setVisible(self->_parts.rightMirror, false);
            setVisible(self->_parts.waiterMirror, true);
            // The waiter stands alone for 0.75 seconds before the game opens. The reference is
            // tested again because the scene may be gone by then.
            DelayedCall::AfterSeconds(0.75f, [self] {
                if (self) self->StartGame();
            });
        });
        return;
    }
    // On the direct route nobody taps this button away, so it is removed here before the game
    // starts.
    if (_parts.fullscreenButton) _parts.fullscreenButton->GetGameObject()->SetActive(false);
    StartGame();
}

// Both routes end here, and the characters must already exist. Does nothing if Awake found no
// game.
void PhotofitMiniGameSubScene::StartGame() {
    PhotofitMiniGame* game = _game.Get();
    if (!game) return;
    game->GetGameObject()->SetActive(true);
    PhotofitMiniGameParams params;
    params.Difficulty = _difficulty;
    params.WaiterCharacter = _waiter;
    // The subject is one of the two customers the scene has just set up, drawn afresh at each
    // start.
    params.SubjectCharacter = VXToolbox::RandomToolbox::RandomBool(true) ? _left : _right;
    params.DialoguePlayer = _parts.dialoguePlayer;
    game->Setup(params);
    game->Show(false);
}

void PhotofitMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    const K::SceneCanvas made = K::MakeSceneCanvas(scene, SceneName, {0.35f, 0.25f, 0.22f, 1});
    GameObject* root = made.root;
    GameObject* canvasObject = made.canvas;
    Parts parts;
    // The frames are 600 wide. The left one spans -800 to -200 and the waiter's -300 to 300, so
    // they overlap by 100. The intro avoids the clash by not showing customers and waiter
    // together.
    K::Figure left = K::MakeFigure(canvasObject, "LeftCustomer", {-500, -60}, {600, 860}, 1.9f);
    K::Figure right = K::MakeFigure(canvasObject, "RightCustomer", {500, -60}, {600, 860}, 1.9f);
    K::Figure waiter = K::MakeFigure(canvasObject, "Waiter", {0, -80}, {600, 860}, 1.9f);
    parts.leftCustomer = left.rig;
    parts.leftMirror = left.mirror;
    parts.rightCustomer = right.rig;
    parts.rightMirror = right.mirror;
    parts.waiter = waiter.rig;
    parts.waiterMirror = waiter.mirror;
    // The returned pointer is not kept, because Awake finds the game by searching the children.
    BuildGame(canvasObject);

    // The waiter speaks over everything, and the player continues with a tap anywhere.
    GameObject* bubble = MiniGameUi::Rect(canvasObject, "WaiterBubble", {-200, 300}, {10, 10})->GetGameObject();
    UISpeechBubble* speech = UIWidgetTemplates::BuildSpeechBubble(*bubble);
    UIFullscreenButton* continueButton = K::FullscreenTap(canvasObject, "ContinueButton");
    // Starts hidden so that it does not cover the canvas. The dialogue player holds the pointer to
    // it.
    continueButton->GetGameObject()->SetActive(false);
    GameObject* dialogueObject = GameObject::Create("DialoguePlayer", &root->GetTransform());
    auto* dialogue = dialogueObject->AddComponent<DialoguePlayer>();
    ConversationCharacter entry;
    entry.Identifier = "waiter";
    entry.SpeechBubble = speech;
    dialogue->conversationCharacters.push_back(entry);
    dialogue->continueButton = continueButton;
    parts.dialoguePlayer = dialogue;

    parts.fullscreenButton = K::TapToStart(canvasObject, Model::GameText::GetString("#photofitTapToStart"));
    // The parts are handed over before the root is activated, so they are in place by then.
    root->AddComponent<PhotofitMiniGameSubScene>()->SetParts(parts);
    root->SetActive(true);
}

} // namespace QOVA

QOVA_MINI_GAME(PhotofitMiniGameSubScene, PhotofitTuning, "tuning/PhotofitMiniGame.json")
