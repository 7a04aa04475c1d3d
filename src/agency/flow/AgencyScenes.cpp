/*
 * Builds the agency's scenes in code and registers each under its name, then groups them into one
 * playable set. The sub-screen builders share a pattern: create an inactive root, read tuning
 * numbers, make art and widgets, collect pointers to them in a Parts struct, give that to a
 * controller component on the root, and activate the root last, when the controller has
 * everything. Art is placed in world units and widgets on a 1920 by 1080 canvas, at 100 canvas
 * units to one world unit. On a canvas, what is created later is drawn over what came before, so
 * the order of creation is part of the layout.
 */
#include "agency/flow/AgencyScenes.h"

#include "agency/bio/BioCardBuilder.h"
#include "agency/bio/UIBio.h"
#include "agency/bio/UIBlackBook.h"
#include "agency/phone_a_friend/PhoneAFriendBuilder.h"
#include "agency/bio/UISexualityDisplay.h"

#include <fmt/format.h>

#include "agency/flow/AgencyTownMap.h"
#include "agency/flow/HotseatSubSceneRoot.h"
#include "agency/bio/UIBioInfoModeController.h"
#include "agency/salon/SalonWidgets.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "shell/PrototypeNodeChooser.h"
#include "shell/pause/UICancelButton.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIInputPromptText.h"
#include "agency/gift_shop/GiftShopScene.h"
#include "agency/salon/SalonScene.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/flow/HotseatDateConfirmSubSceneRoot.h"
#include "agency/flow/LobbySubSceneRoot.h"
#include "agency/flow/LobbyArt.h"
#include "agency/flow/LobbyTimer.h"
#include "agency/flow/UILobbyClock.h"
#include "agency/venue_draw/DateEnvelopeMiniGame.h"
#include "agency/venue_draw/DateEnvelopeMiniGameSubScene.h"
#include "agency/venue_draw/Envelope.h"
#include "agency/venue_draw/EnvelopeArt.h"
#include "ui/SparkleEffect.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "date/flow/DateScenes.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "shell/ScreenDimImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "model/dates/DifficultyHelper.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "shell/PlayableSceneData.h"
#include "shell/SceneRef.h"
#include "shell/ShellScenes.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/FlagSprites.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIImage.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
using Platform::Vector2;
using Art = PhysicsGameArt;
using Model::GameText;

using SalonUi::kGrey;
using SalonUi::kGreyEdge;
using SalonUi::kPink;
using SalonUi::kPinkEdge;

using SalonUi::RectOf;

// The canvas of a sub-screen, drawn over the agency's room.
GameObject* SubCanvas(GameObject* root, int order) {
    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    // All four callers pass 10, so the sub-screens' canvases rank equally; the order only lifts
    // them over canvases with a lower one. The Canvas component is used untested, so the helper
    // has to return an object that carries one.
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = order;
    return canvas;
}

// A see-through backdrop over the screen that leaves out what the opaque cards drawn over it hide.
ScreenDimImage* AgencyDim(GameObject* canvas, Color colour) {
    // Covers the whole 1920 by 1080 canvas. Callers make it before any other widget, which puts it
    // beneath them, and call AddCoversUnder at the end, when the cards that hide parts of it
    // exist.
    auto* dim = MiniGameUi::Rect(canvas, "Backdrop", {0, 0}, {1920, 1080})->GetGameObject()->AddComponent<ScreenDimImage>();
    dim->SetColor(colour);
    // The backdrop is only a tint; as a raycast target it would catch taps across the whole
    // screen.
    dim->raycastTarget = false;
    return dim;
}

// Makes a title that is hidden at first, so nothing shows until its object is activated. The
// position goes in after the template has been built and so has the last word over the (0, 0)
// passed to Rect and over anything the template does to it.
BelvyMessageTitle* Title(GameObject* parent, const std::string& name, Vector2 at) {
    GameObject* object = MiniGameUi::Rect(parent, name, {0, 0}, {900, 120})->GetGameObject();
    BelvyMessageTitle* title = UIWidgetTemplates::BuildBelvyMessageTitle(*object);
    RectOf(object)->SetAnchoredPosition(at);
    object->SetActive(false);
    return title;
}


// The bubble's affluence, gender and attraction badges, drawn once into the lobby's atlas.
constexpr const char* kLobbyIconAtlas = "LobbyIcons";
// The names are the link to the rest of the code: the seven IC_Sexuality ones are what
// UISexualityDisplay::SpriteFor returns, so a name changed here has to change there too.
// BuildLobby calls this before it points the bubbles' images at the atlas.
void RegisterLobbyIcons() {
    struct Icon {
        const char* name;
        const char* caption;
        Color fill;
    };
    const Color gold{0.98f, 0.78f, 0.2f, 1}, blue{0.35f, 0.55f, 0.95f, 1}, rose{0.95f, 0.45f, 0.65f, 1},
        violet{0.6f, 0.45f, 0.85f, 1}, green{0.3f, 0.7f, 0.45f, 1};
    const Icon icons[] = {
        {"IC_Stars_1", "1*", gold},          {"IC_Stars_2", "2*", gold},           {"IC_Stars_3", "3*", gold},
        {"ic_vip_star_360", "VIP", gold},    {"IC_Gender_M", "M", blue},           {"IC_Gender_F", "F", rose},
        {"IC_Gender_N", "NB", violet},       {"IC_Sexuality_M", "M", blue},        {"IC_Sexuality_F", "W", rose},
        {"IC_Sexuality_FM", "MW", green},    {"IC_Sexuality_N", "NB", violet},     {"IC_Sexuality_MN", "NM", violet},
        {"IC_Sexuality_FN", "NW", violet},   {"IC_Sexuality_All", "All", green},
    };
    for (const auto& icon : icons) Engine::ShapeSprites::Icon(kLobbyIconAtlas, icon.name, icon.caption, icon.fill);
}

// Shared by the office's carpet and the lobby's CarpetEdge, which have the same size and place.
// With one colour for both, the strip in front of the clients cannot be told from the floor behind
// them.
const Color kCarpet{0.62f, 0.2f, 0.3f, 1};

// A painted prop at the left of a lobby button, its caption moved over to make room, with the clip
// that plays when the button is pressed.
Engine::Animation* ButtonProp(UIButton* button, const std::string& name, const Engine::SpritePtr& sprite,
                              const std::string& clipAddress, const char* clipName) {
    GameObject* object = button->GetGameObject();
    auto* rect = RectOf(object);
    // The prop goes at the left end and the caption gets the rest. For a width of 250 the 60 wide
    // prop is centred at -89 and covers -119 to -59; the caption is 170 wide about 32 and covers
    // -53 to 117, which leaves 6 between them. The 200 serves only a button without a rect.
    const float width = rect ? rect->SizeDelta().x - 16 : 200;
    auto* prop = MiniGameUi::Panel(object, name, {-width / 2 + 36, 0}, {60, 60}, Color::White());
    prop->sprite = sprite;
    // The picture lies on the button, so it must not take the press meant for the button.
    prop->raycastTarget = false;
    if (auto* label = button->Label()) {
        auto* labelRect = Engine::UI::RectTransform::Of(label->GetGameObject());
        labelRect->SetSizeDelta({width - 80, labelRect->SizeDelta().y});
        labelRect->SetAnchoredPosition({32, 0});
    }
    auto* animation = object->AddComponent<Engine::Animation>();
    // A clip that fails to load is simply left out. The component is returned either way, so
    // callers get a valid pointer and can add further clips, as the panic button does.
    if (auto clip = Engine::AnimationClip::Load(clipAddress)) animation->AddClip(clip, clipName);
    return animation;
}

// The office: a papered wall, the skirting and the carpet, and the door the clients come through.
void BuildMainScene(Engine::Scene& scene) {
    MiniGameTuningReader reader("[DatingAgency] ", "tuning/DatingAgency.json");
    GameObject* root = GameObject::Create(AgencyScenes::MainScene, scene);
    // Inactive while it is being put together, so that nothing on it runs half built; the last
    // line of the builder switches it on.
    root->SetActive(false);
    // Half the height of the view: the camera sees 10.8 units from top to bottom, -5.4 to 5.4. Set
    // against the canvas height of 1080 this gives the 100 canvas units per world unit that the
    // lobby and the confirmation use to line widgets up with characters.
    MiniGameStandAlone::MainCamera(root, {0, 0, -10})->orthographicSize = 5.4f;
    // The agency's event system lives in this scene. The lobby, confirmation, envelope and hot
    // seat builders do not create one themselves, so their buttons depend on one being there
    // already.
    GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    auto back = [&](const std::string& name, Vector2 size, Color c, int order, Vector2 at) {
        Art::AddArt(root, name, Art::Square(), size, c, order, at)->SetSortingLayerName("Background");
    };
    // The wall reaches from -5 to 6, so it stops short of the view's lower edge at -5.4. The
    // carpet, from -6.2 to -3.2, fills that gap and has to stay above the wall in order.
    back("Wall", {20, 11}, {0.93f, 0.82f, 0.86f, 1}, -100, {0, 0.5f});
    // Nine stripes, 2 units apart, centred from -8 to 8; at -99 they lie just over the wall and
    // under everything else in the room.
    for (int i = 0; i < 9; ++i)
        back("Stripe", {0.35f, 11}, {0.96f, 0.88f, 0.91f, 1}, -99, {-8.0f + 2.0f * static_cast<float>(i), 0.5f});
    // Spans -3.3 to -2.9, across the carpet's upper edge at -3.2. Its order, -96 against the
    // carpet's -97, lets it hide the line where wall and carpet meet.
    back("Skirting", {20, 0.4f}, {0.55f, 0.3f, 0.35f, 1}, -96, {0, -3.1f});
    back("Carpet", {20, 3}, kCarpet, -97, {0, -4.7f});
    // The room's light, white until the lobby's panic alarm tints it.
    GameObject::Create(LobbySubSceneRoot::GlobalLightName, &root->GetTransform())->AddComponent<Engine::Light2D>();
    auto* agency = root->AddComponent<DatingAgencySceneRoot>();
    // Looked up when the scene is built and not when it is registered, so the menu's set only has
    // to be registered by then.
    agency->mainMenuScene = PlayableSceneData::Find(ShellScenes::MainMenuSet);
    reader.Number("outsideAgencyMusicVolume", agency->outsideAgencyMusicVolume, 0, 1);
    root->SetActive(true);
}

void BuildLobby(Engine::Scene& scene) {
    MiniGameTuningReader reader("[Lobby] ", "tuning/Lobby.json");
    GameObject* root = GameObject::Create(AgencyScenes::LobbyScene, scene);
    root->SetActive(false);
    // Has to come before the slots below, whose bubble images are told to use this atlas by name.
    RegisterLobbyIcons();
    LobbySubSceneRoot::Parts parts;
    reader.Number("megaphoneCost", parts.megaphoneCost, 10, 100);
    // The door at the left, where newcomers enter: its frame and the dark doorway stay, its leaf
    // swings about the hinge at the frame's left edge.
    GameObject* doorway = GameObject::Create("Doorway", &root->GetTransform());
    doorway->GetTransform().SetLocalPosition({-7.6f, -0.4f, 0});
    // The orders rise from the back: frame -91, opening -90, leaf -89, panel and knob -88. A leaf
    // that swings away therefore uncovers the dark opening, and all of them lie over the office's
    // wall and stripes, which share the Background layer at -100 and -99.
    Art::AddArt(doorway, "DoorFrame", Art::Square(), {2.2f, 5.2f}, {0.4f, 0.22f, 0.18f, 1}, -91)->SetSortingLayerName("Background");
    Art::AddArt(doorway, "Opening", Art::Square(), {1.8f, 4.9f}, {0.16f, 0.1f, 0.12f, 1}, -90)->SetSortingLayerName("Background");
    GameObject* door = GameObject::Create("Door", &doorway->GetTransform());
    // The door's origin is its hinge: -0.9 is half the opening's width of 1.8. The leaf is drawn
    // 0.9 to the right of it and so fills the opening exactly when the door is shut. Panel and
    // knob are measured from the hinge as well; the knob at 1.5 sits 0.3 from the free edge.
    // Moving the origin without the art would make the door turn about the wrong line.
    door->GetTransform().SetLocalPosition({-0.9f, 0, 0});
    Art::AddArt(door, "DoorLeaf", Art::Square(), {1.8f, 4.9f}, {0.7f, 0.45f, 0.3f, 1}, -89, {0.9f, 0})->SetSortingLayerName("Background");
    Art::AddArt(door, "DoorPanel", Art::Square(), {1.3f, 1.6f}, {0.62f, 0.38f, 0.25f, 1}, -88, {0.9f, -1.2f})->SetSortingLayerName("Background");
    Art::AddArt(door, "DoorKnob", Art::Circle(), {0.22f, 0.22f}, {0.96f, 0.76f, 0.22f, 1}, -88, {1.5f, -0.2f})->SetSortingLayerName("Background");
    // The controller gets the hinge's transform and not the leaf's, so one rotation carries leaf,
    // panel and knob together.
    parts.door = &door->GetTransform();
    // The office's carpet again, over the clients standing on it, so that where their figures end
    // is hidden behind its edge.
    Art::AddArt(root, "CarpetEdge", Art::Square(), {20, 3}, kCarpet, 0, {0, -4.7f})->SetSortingLayerName("Foreground");
    // World positions of the three clients. The same numbers times 100 place the widgets on the
    // canvas: a client at 4.2 has the button at 420. Buttons are 300 wide and 420 apart, which
    // leaves 120 between neighbours.
    const float slotX[3] = {-4.2f, 0, 4.2f};
    GameObject* canvas = SubCanvas(root, 10);
    for (int i = 0; i < 3; ++i) {
        GameObject* spot = GameObject::Create(fmt::format("ClientSlot{0}", i + 1), &root->GetTransform());
        // At -3.6 the clients' origin lies 0.4 below the top of the CarpetEdge strip, which is at
        // -3.2. Whatever a figure draws between those two heights is covered by the strip; raise
        // the clients or lower the strip and the cut-off end comes into view.
        spot->GetTransform().SetLocalPosition({slotX[i], -3.6f, 0});
        LobbySubSceneRoot::Slot slot;
        slot.character = SceneCharacterBuilder::Create(&spot->GetTransform(), fmt::format("Client{0}", i + 1));
        slot.button = MiniGameUi::Button(canvas, fmt::format("ClientButton{0}", i + 1), {slotX[i] * 100, -470},
                                         {300, 80}, kPink, kPinkEdge, GameText::GetString("#lobbyChooseClient"), 40);
        GameObject* bubbleObject =
            MiniGameUi::Rect(canvas, fmt::format("ClientBubble{0}", i + 1), {slotX[i] * 100 - 120, 40}, {10, 10})->GetGameObject();
        slot.bubble = UIWidgetTemplates::BuildSpeechBubble(*bubbleObject);
        // The badges are chosen by sprite name, so each image in the bubble has to look in the
        // atlas that RegisterLobbyIcons filled.
        for (auto* image : bubbleObject->GetComponentsInChildren<UIImage>(true)) image->SetAtlas(kLobbyIconAtlas);
        slot.focusCandidate = slot.button->GetGameObject()->AddComponent<UISelectableCandidate>();
        // The vector keeps a copy, so every field of the slot has to be set by now. Slots go in
        // from left to right: index 0 is ClientSlot1, the one nearest the door.
        parts.slots.push_back(slot);
    }
    parts.belvyMessage = Title(canvas, "BelvyTitle", {0, -40});
    parts.continueButton = MiniGameUi::Button(canvas, "Continue", {720, -470}, {360, 110}, kPink, kPinkEdge,
                                              GameText::GetString("#lobbyContinue"));
    // The top row stands below the root's phone button and coin counter, which the agency shows.
    parts.backButton = MiniGameUi::Button(canvas, "Back", {-800, 330}, {220, 90}, kGrey, kGreyEdge,
                                          GameText::GetString("#lobbyBack"), 40);
    parts.backButton->GetGameObject()->AddComponent<UICancelButton>()->SetButton(parts.backButton);
    parts.locationsButton = MiniGameUi::Button(canvas, "Map", {-560, 330}, {220, 90}, kGrey, kGreyEdge,
                                               GameText::GetString("#lobbyMap"), 40);
    parts.phoneAFriendButton = MiniGameUi::Button(canvas, "PhoneAFriend", {-800, 210}, {220, 90}, kGrey, kGreyEdge,
                                                  GameText::GetString("#lobbyPhoneAFriend"), 34);
    UIButton* megaphone = MiniGameUi::Button(canvas, "Megaphone", {800, 210}, {240, 90}, {1, 0.85f, 0.2f, 1},
                                             {0.5f, 0.35f, 0, 1}, GameText::GetString("#lobbyMegaphone"), 36);
    // Handed over as an object and not as a UIButton, so that hiding it also hides the price tag
    // made as its child below.
    parts.megaphoneButton = megaphone->GetGameObject();
    // The centre, (150, 45), is measured from the button's middle. The button's upper right corner
    // is at (120, 45), so the tag hangs over that corner and follows the button when it moves.
    GameObject* tag = MiniGameUi::Panel(parts.megaphoneButton, "PriceTag", {150, 45}, {100, 60}, {0.98f, 0.75f, 0.1f, 1})
                          ->GetGameObject();
    // Left blank here; the figure to show, megaphoneCost, travels to the controller in the same
    // Parts.
    parts.megaphoneCostLabel = MiniGameUi::Text(tag, "Cost", {0, 0}, {90, 50}, 34, MiniGameUi::Ink);
    UIButton* panic = MiniGameUi::Button(canvas, "PanicButton", {800, 80}, {240, 90}, {0.9f, 0.2f, 0.2f, 1},
                                         {0.45f, 0.05f, 0.05f, 1}, GameText::GetString("#lobbyPanic"), 36);
    parts.panicButton = panic->GetGameObject();
    // Wide enough for the picture and the longest caption ("Campanello").
    parts.bellButton = MiniGameUi::Button(canvas, "Bell", {520, 330}, {250, 90}, {0.95f, 0.8f, 0.35f, 1},
                                          {0.5f, 0.38f, 0.1f, 1}, GameText::GetString("#lobbyBell"), 40);
    parts.phoneButton = MiniGameUi::Button(canvas, "Telephone", {795, 330}, {250, 90}, {0.55f, 0.8f, 0.95f, 1},
                                           {0.15f, 0.35f, 0.5f, 1}, GameText::GetString("#lobbyTelephone"), 36);
    parts.sceneBellAnimation = ButtonProp(parts.bellButton, "BellIcon", LobbyArt::Bell(), "agency/lobby_bell_ring.json",
                                          LobbySubSceneRoot::BellClip);
    parts.scenePhoneAnimation = ButtonProp(parts.phoneButton, "PhoneIcon", LobbyArt::Telephone(),
                                           "agency/lobby_phone_ring.json", LobbySubSceneRoot::PhoneClip);
    parts.scenePanicButtonAnimation = ButtonProp(panic, "AlarmLamp", LobbyArt::AlarmLamp(), "agency/lobby_panic_press.json",
                                                 LobbySubSceneRoot::PanicPressClip);
    {
        // The lamp's glow, behind the lamp, lit only while the alarm blinks.
        GameObject* lamp = panic->GetGameObject()->GetTransform().Find("AlarmLamp")->GetGameObject();
        auto* glow = MiniGameUi::Panel(lamp, "Glow", {0, 6}, {120, 120}, {1, 1, 1, 0});
        glow->sprite = LobbyArt::AlarmGlow();
        glow->raycastTarget = false;
        glow->GetGameObject()->GetTransform().SetAsFirstSibling();
        // The second clip on the panic button's one Animation: ButtonProp has already added the
        // press clip. They are told apart by name only, so the two names must differ.
        if (auto clip = Engine::AnimationClip::Load("agency/lobby_panic_blinking.json"))
            parts.scenePanicButtonAnimation->AddClip(clip, LobbySubSceneRoot::PanicBlinkingClip);
    }
    reader.Number("alarmLightIntensity", parts.alarmLightIntensity, 0, 1);
    // The reputation gauge on the wall at the right, clear of the clients and their bubbles.
    {
        GameObject* plate = MiniGameUi::Panel(canvas, "ReputationGauge", {800, -130}, {270, 200}, {0.55f, 0.3f, 0.35f, 1})
                                ->GetGameObject();
        // The gauge is something to look at; neither plate, dial nor needle takes a tap away from
        // what lies around them.
        plate->GetComponent<Engine::UI::Image>()->raycastTarget = false;
        auto* dial = MiniGameUi::Panel(plate, "Dial", {0, 22}, {240, 140}, Color::White());
        dial->sprite = LobbyArt::GaugeDial();
        dial->raycastTarget = false;
        // The needle is a small holder whose origin is the pivot, with the picture as its child.
        // Rotating the holder swings the needle about the pivot, while rotating the picture would
        // spin it about its own middle.
        GameObject* needle = MiniGameUi::Rect(plate, "Needle", {0, -32}, {10, 10})->GetGameObject();
        // The picture is 96 high and centred 36 above the pivot, so it runs from 12 below to 84
        // above. On the plate the tip of an upright needle is at -32 + 84 = 52, inside the dial,
        // which ends at 92.
        auto* pin = MiniGameUi::Panel(needle, "Pin", {0, 36}, {24, 96}, Color::White());
        pin->sprite = LobbyArt::GaugeNeedle();
        pin->raycastTarget = false;
        auto* caption = MiniGameUi::Text(plate, "Caption", {0, -72}, {250, 44}, 30, Color::White());
        caption->SetText(GameText::GetString("#lobbyReputation"));
        caption->bold = true;
        // Lets a longer translation shrink from 30 down to 18 and still fit the plate's width.
        caption->autoSize = true;
        caption->fontSizeMin = 18;
        caption->fontSizeMax = 30;
        auto* gauge = plate->AddComponent<LobbyTimer>();
        auto* animation = plate->AddComponent<Engine::Animation>();
        if (auto clip = Engine::AnimationClip::Load(LobbyTimer::PinClipAddress)) animation->AddClip(clip, LobbyTimer::PinClipName);
        gauge->SetPinAnimation(animation);
        parts.lobbyTimer = gauge;
    }
    // On the door, clear of the first client's bubble and of the buttons above.
    GameObject* clockObject = MiniGameUi::Panel(canvas, "Clock", {-760, 120}, {200, 90}, {0.98f, 0.96f, 0.9f, 1})->GetGameObject();
    auto* clock = clockObject->AddComponent<UILobbyClock>();
    auto* time = MiniGameUi::Text(clockObject, "Time", {0, 0}, {190, 80}, 52, MiniGameUi::Ink);
    // Something to show until the clock is given a time.
    time->SetText(UILobbyClock::NoTime);
    clock->SetTimeText(time);
    parts.lobbyClock = clock;
    // Last, so the friends' list is drawn over the lobby's buttons.
    parts.phoneAFriendMenu = PhoneAFriendBuilder::Build(canvas);
    // By now each part has been filled in. The struct is a local that is gone when this function
    // returns, so nothing may be added to it later in the hope of reaching the controller.
    root->AddComponent<LobbySubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

void BuildConfirm(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(AgencyScenes::HotseatDateConfirmScene, scene);
    root->SetActive(false);
    HotseatDateConfirmSubSceneRoot::Parts parts;
    // Client left, candidate right, 5 units either side of the middle; the name plates use the
    // same numbers times 100, which puts them at -500 and 500.
    const float xs[2] = {-5.0f, 5.0f};
    GameObject* canvas = SubCanvas(root, 10);
    // One pass per person: 0 is the client, 1 the candidate. The conditional expressions at the
    // end of the body choose which field of Parts is assigned, so both sides are built by the same
    // code and cannot drift apart.
    for (int i = 0; i < 2; ++i) {
        GameObject* spot = GameObject::Create(i == 0 ? "ClientSpot" : "CandidateSpot", &root->GetTransform());
        spot->GetTransform().SetLocalPosition({xs[i], -3.6f, 0});
        SceneCharacter* character = SceneCharacterBuilder::Create(&spot->GetTransform(), i == 0 ? "Client" : "Candidate");
        GameObject* plate = MiniGameUi::Panel(canvas, i == 0 ? "ClientName" : "CandidateName", {xs[i] * 100, -470},
                                              {360, 80}, {0.98f, 0.95f, 0.9f, 0.95f})
                                ->GetGameObject();
        auto* label = MiniGameUi::Text(plate, "Name", {0, 0}, {340, 70}, 44, MiniGameUi::Ink);
        (i == 0 ? parts.clientCharacter : parts.candidateCharacter) = character;
        (i == 0 ? parts.clientNameLabel : parts.candidateNameLabel) = label;
    }
    GameObject* heart = MiniGameUi::Panel(canvas, "Heart", {0, -110}, {160, 160}, {0.95f, 0.3f, 0.45f, 1})->GetGameObject();
    heart->GetComponent<Engine::UI::Image>()->sprite = MiniGameUi::RoundSprite("AgencyConfirmHeart", "?", {0.95f, 0.3f, 0.45f, 1}, Color::White());
    parts.areYouSureBelvy = Title(canvas, "AreYouSure", {0, -40});
    GameObject* panel = MiniGameUi::Panel(canvas, "DiscussedConversations", {0, 250}, {700, 130}, {1, 1, 1, 0.85f})->GetGameObject();
    MiniGameUi::Text(panel, "Caption", {0, 45}, {680, 40}, 28, MiniGameUi::Ink)->SetText(GameText::GetString("#confirmDiscussedTopics"));
    GameObject* icons = MiniGameUi::Rect(panel, "Icons", {0, -15}, {680, 80})->GetGameObject();
    parts.discussedConversations = panel;
    parts.discussedConversationsIconsParent = icons;
    // The controller keeps this function and calls it after the builder has returned. It captures
    // nothing and so holds no reference to a local of this builder.
    parts.makeIcon = [](GameObject& parent, const std::string& sprite) {
        // The number of icons already in the row is the place of the next one, so it has to be
        // read before the disc is added. The parent must hold nothing but icons, or the row starts
        // too far to the right.
        const int index = parent.GetTransform().ChildCount();
        // Discs are 70 wide and 75 apart, starting at -300: the first stands at -300, the second
        // at -225, the ninth at 300. The ninth ends at 335, within the row's half width of 340, so
        // nine fit and a tenth would stick out.
        auto* disc = MiniGameUi::Panel(&parent, "Icon", {-300 + 75.0f * static_cast<float>(index), 0}, {70, 70},
                                       {0.2f, 0.2f, 0.3f, 1});
        auto* image = MiniGameUi::Panel(disc->GetGameObject(), "Image", {0, 0}, {56, 56}, Color::White());
        image->sprite = Engine::Sprites::Find(sprite);
        // When no such sprite is found, a round badge is drawn in its place. Its caption is the
        // fourth and fifth character of the name, so IC_Gender_M would give Ge. A name needs at
        // least three characters here, since substr throws when its start lies beyond the end. The
        // sprite's full name is part of the badge's name, which keeps the badges of different
        // topics apart.
        if (!image->sprite)
            image->sprite = MiniGameUi::RoundSprite("AgencyTopic_" + sprite, sprite.substr(3, 2), {0.9f, 0.9f, 1, 1},
                                                    MiniGameUi::Ink);
    };
    parts.confirmButton = MiniGameUi::Button(canvas, "Confirm", {190, -330}, {300, 110}, kPink, kPinkEdge,
                                             GameText::GetString("#confirmYes"));
    parts.cancelButton = MiniGameUi::Button(canvas, "Cancel", {-190, -330}, {300, 110}, kGrey, kGreyEdge,
                                            GameText::GetString("#confirmNo"));
    root->AddComponent<HotseatDateConfirmSubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

// Builds one envelope as a button with painted layers. They are created from back to front:
// inside, raised flap, flag, pocket, lowered flap with its seal, then the texts. The flag comes
// between the inside and the pocket, so it looks tucked into the envelope, and the lowered flap
// covers the pocket. Changing the order of creation changes which layer hides which.
Envelope* MakeEnvelope(GameObject& container, Vector2 size, float closeEnvelopTime) {
    auto* button = MiniGameUi::Button(&container, "Envelope", {0, 0}, size, {0.98f, 0.95f, 0.85f, 1},
                                      {0.6f, 0.5f, 0.35f, 1}, "", 40);
    GameObject* object = button->GetGameObject();
    Envelope::Parts parts;
    parts.button = button;
    parts.closeEnvelopTime = closeEnvelopTime;
    // The button's own picture is the envelope's back; its plain face gives way to the painted parts.
    auto* body = object->GetComponent<Engine::UI::Image>();
    body->sprite = EnvelopeArt::Back();
    body->SetColor(Color::White());
    // The child's name is the button's own name, Envelope, with Face added. If the button were
    // renamed, the search would find nothing and the plain face would stay visible with the
    // painted parts.
    if (Engine::Transform* face = object->GetTransform().Find("EnvelopeFace")) face->GetGameObject()->SetActive(false);
    parts.body = body;
    // From here on the art decides the size, and the size passed in no longer shapes the button.
    // Everything below is measured from the art's width and height for that reason.
    if (auto* rect = RectOf(object)) rect->SetSizeDelta({EnvelopeArt::Width, EnvelopeArt::Height});
    const float top = EnvelopeArt::Height / 2.0f, flap = EnvelopeArt::FlapHeight;
    // A layer of the envelope: untinted, and no raycast target, so that a tap anywhere on the
    // painting reaches the button underneath.
    auto picture = [&](GameObject* parent, const std::string& name, Vector2 at, Vector2 sz, const Engine::SpritePtr& sprite) {
        auto* image = MiniGameUi::Panel(parent, name, at, sz, Color::White());
        image->sprite = sprite;
        image->raycastTarget = false;
        return image;
    };
    const Vector2 whole{static_cast<float>(EnvelopeArt::Width), static_cast<float>(EnvelopeArt::Height)};
    parts.insideImage = picture(object, "Inside", {0, 0}, whole, EnvelopeArt::Inside())->GetGameObject();
    // The flaps turn about the envelope's top edge.
    GameObject* flapUp = MiniGameUi::Rect(object, "FlapUp", {0, top}, {10, 10})->GetGameObject();
    // The holder's origin is on the envelope's top edge and the flap is drawn above it. The 4
    // taken off makes the flap reach 4 below that edge, so no gap opens between flap and body.
    picture(flapUp, "Flap", {0, flap / 2 - 4}, {whole.x, flap}, EnvelopeArt::FlapUp());
    parts.flapUp = flapUp;
    // Created without a sprite, because the restaurant is not known while the envelope is being
    // built.
    parts.flagImage = picture(object, "Flag", {0, 16}, {180, 120}, nullptr);
    parts.frontImage = picture(object, "Front", {0, 0}, whole, EnvelopeArt::Pocket());
    GameObject* flapDown = MiniGameUi::Rect(object, "FlapDown", {0, top}, {10, 10})->GetGameObject();
    // Mirrors the raised flap: it hangs down from the same edge, and the 4 added makes it overlap
    // the edge from the other side.
    picture(flapDown, "Flap", {0, -flap / 2 + 4}, {whole.x, flap}, EnvelopeArt::FlapDown());
    // A child of the flap, so it turns and hides with it. The flap's lower end is at -flap + 4,
    // which puts the seal's centre 26 above it.
    picture(flapDown, "Seal", {0, -flap + 30}, {64, 64},
            MiniGameUi::RoundSprite("EnvelopeSeal", "?", {0.8f, 0.15f, 0.25f, 1}, Color::White()));
    // The holder stands for the closed state, so switching this one object also switches the flap
    // and the seal.
    parts.closedImage = flapDown;
    parts.difficultyText = MiniGameUi::Text(object, "Difficulty", {0, -top + 28}, {whole.x - 20, 48}, 38, MiniGameUi::Ink);
    parts.difficultyText->bold = true;
    auto* visited = MiniGameUi::Panel(object, "Visited", {whole.x * 0.32f, top + 10}, {110, 44}, {0.2f, 0.45f, 0.8f, 1});
    visited->raycastTarget = false;
    MiniGameUi::Text(visited->GetGameObject(), "VisitedText", {0, 0}, {104, 40}, 24, Color::White())
        ->SetText(GameText::GetString("#envelopeVisited"));
    parts.visitedWarning = visited->GetGameObject();
    parts.group = object->AddComponent<Engine::UI::CanvasGroup>();
    parts.animation = object->AddComponent<Engine::Animation>();
    // Each pair is an asset address and the name the clip is played by. The clips load
    // independently, so one that is missing does not keep the other from being added.
    for (const auto& [address, name] : {std::pair{Envelope::OpenClipAddress, Envelope::OpenClip},
                                        std::pair{Envelope::CloseClipAddress, Envelope::CloseClip}})
        if (auto clip = Engine::AnimationClip::Load(address)) parts.animation->AddClip(clip, name);
    auto* envelope = object->AddComponent<Envelope>();
    envelope->SetParts(parts);
    return envelope;
}

UIButton* MakeListItem(GameObject& parent, const RestaurantAsset& restaurant, Model::Difficulty difficulty, bool visited) {
    // Taken before the new button is made, as the button becomes a child of the same parent and
    // would count itself.
    const int index = parent.GetTransform().ChildCount();
    const int column = index % 3, row = index / 3;
    // Fills three columns from left to right, then the next row down. With seven items already
    // there the index is 7, column 1, row 2, and the item lands at (0, -10). Items are 520 by 110
    // on a grid of 560 by 130, which leaves gaps of 40 and 20.
    const Vector2 at{-560 + 560.0f * static_cast<float>(column), 250 - 130.0f * static_cast<float>(row)};
    auto* button = MiniGameUi::Button(&parent, "Restaurant", at, {520, 110}, {0.98f, 0.95f, 0.9f, 1}, kGreyEdge, "", 30);
    GameObject* object = button->GetGameObject();
    auto* flag = MiniGameUi::Panel(object, "Flag", {-200, 0}, {96, 64}, Color::White());
    // The flag is found by the text form of the restaurant's nationality, so the enum's names
    // serve as keys into the flag sprites; renaming a value changes the key.
    flag->sprite = FlagSprites::Get(Platform::EnumInfo<Model::DateVenue>::ToString(restaurant.GetNationality()));
    flag->raycastTarget = false;
    auto* name = MiniGameUi::Text(object, "Name", {30, 18}, {340, 50}, 30, MiniGameUi::Ink);
    name->SetText(GameText::GetString(restaurant.key));
    name->autoSize = true;
    name->fontSizeMin = 18;
    name->fontSizeMax = 30;
    auto* level = MiniGameUi::Text(object, "Difficulty", {30, -26}, {340, 40}, 28, Envelope::DifficultyColour(difficulty));
    level->SetText(Model::DifficultyHelper::GetStringForDifficulty(difficulty) +
                   (visited ? "  " + GameText::GetString("#envelopeVisited") : std::string()));
    return button;
}

void BuildDateEnvelope(Engine::Scene& scene) {
    MiniGameTuningReader reader("[DateEnvelope] ", "tuning/DateEnvelopeMiniGame.json");
    DateEnvelopeMiniGame::Tuning tuning;
    reader.Number("maxEnvelopesToShow", tuning.maxEnvelopesToShow, 3, 9);
    reader.Number("shuffleDuration", tuning.shuffleDuration, 0.1f, 3);
    reader.Number("timeBetweenShuffles", tuning.timeBetweenShuffles, 0, 3);
    reader.Number("numberOfShuffles", tuning.numberOfShuffles, 0, 20);
    int cheatCost = 20, timesCanCheat = -1;
    reader.Number("cheatCost", cheatCost, 0, 1000);
    reader.Number("timesCanCheat", timesCanCheat, -1, 100);

    GameObject* root = GameObject::Create(AgencyScenes::DateEnvelopeScene, scene);
    root->SetActive(false);
    GameObject* canvas = SubCanvas(root, 10);
    // First on the canvas, so that it lies beneath all that follows. Its opaque covers are
    // collected near the end of this builder.
    ScreenDimImage* dim = AgencyDim(canvas, {0.36f, 0.08f, 0.24f, 0.9f});
    DateEnvelopeMiniGame::Parts parts;
    // Has to be set before makeEnvelope, which copies it when the lambda is created.
    parts.envelopeSize = {340, 300};
    parts.envelopeContainer = MiniGameUi::Rect(canvas, "Envelopes", {0, -30}, {1400, 800})->GetGameObject();
    float closeEnvelopTime = 0.8f;
    // Read before the lambda below is made. The lambda takes a copy, so a value read afterwards
    // would never reach an envelope.
    reader.Number("closeEnvelopTime", closeEnvelopTime, 0.2f, 2);
    // Called later, when this builder and its locals are gone; that is why size and time are
    // captured by value and the container comes in as an argument.
    parts.makeEnvelope = [size = parts.envelopeSize, closeEnvelopTime](GameObject& container) {
        return MakeEnvelope(container, size, closeEnvelopTime);
    };
    parts.makeListItem = MakeListItem;
    parts.restaurants = DateScenes::Restaurants();
    parts.title = Title(canvas, "Title", {0, -40});
    GameObject* multi = MiniGameUi::Rect(canvas, "MultilineTitle", {0, 0}, {900, 160})->GetGameObject();
    parts.multilineTitle = UIWidgetTemplates::BuildBelvyMessageMultilineTitle(*multi);
    // Placed after the template is built, for the same reason as in Title, and hidden just after
    // that.
    RectOf(multi)->SetAnchoredPosition({0, -40});
    multi->SetActive(false);
    GameObject* reveal = MiniGameUi::Panel(canvas, "Reveal", {0, 120}, {700, 420}, {0.98f, 0.95f, 0.9f, 1})->GetGameObject();
    parts.revealFlag = MiniGameUi::Panel(reveal, "Flag", {0, 70}, {300, 200}, Color::White());
    {
        // Sparks that fly off the flag as it is revealed.
        GameObject* burst = MiniGameUi::Rect(reveal, "FlagParticles", {0, 70}, {10, 10})->GetGameObject();
        auto* effect = burst->AddComponent<SparkleEffect>();
        const Color sparks[3] = {{1, 0.7f, 0, 1}, {0.95f, 0.3f, 0.55f, 1}, {0.3f, 0.55f, 0.95f, 1}};
        // Eighteen sparks with the colours taken in turn by i % 3, which makes six of each. They
        // all start in the middle of the burst, at the flag's centre.
        for (int i = 0; i < 18; ++i) {
            auto* spark = MiniGameUi::Panel(burst, "Spark", {0, 0}, {40, 40}, sparks[i % 3]);
            spark->sprite = EnvelopeArt::Spark();
            spark->raycastTarget = false;
            effect->sparkles.emplace_back(Engine::UI::RectTransform::Of(spark->GetGameObject()));
        }
        effect->minDistance = 170;
        effect->maxDistance = 300;
        effect->scaleEase = Engine::Ease::InQuad;
        effect->minDuration = 0.6f;
        effect->maxDuration = 1.1f;
        // Comes last, when the list of sparks and the ranges they use have been filled in.
        effect->ResetSparkles();
        parts.flagParticles = effect;
    }
    parts.revealName = MiniGameUi::Text(reveal, "Name", {0, -80}, {660, 70}, 50, MiniGameUi::Ink);
    parts.revealName->bold = true;
    parts.revealDifficulty = MiniGameUi::Text(reveal, "Difficulty", {0, -160}, {660, 60}, 40, MiniGameUi::Ink);
    parts.revealPanel = reveal;
    GameObject* speech = MiniGameUi::Rect(canvas, "Speech", {-120, -300}, {1200, 200})->GetGameObject();
    parts.speech = UIWidgetTemplates::BuildBelvyMessageSpeech(*speech);
    speech->SetActive(false);
    parts.continueButton = MiniGameUi::Button(canvas, "Continue", {720, -470}, {360, 110}, kPink, kPinkEdge,
                                              GameText::GetString("#envelopeContinue"));
    GameObject* list = MiniGameUi::Rect(canvas, "List", {0, 0}, {1800, 900})->GetGameObject();
    parts.list = list;
    parts.listItemsParent = MiniGameUi::Rect(list, "Items", {0, 0}, {1800, 900})->GetGameObject();
    GameObject* hand = MiniGameUi::Panel(canvas, "HandPointer", {0, -250}, {90, 90}, Color::White())->GetGameObject();
    hand->GetComponent<Engine::UI::Image>()->sprite =
        MiniGameUi::RoundSprite("EnvelopeHand", "!", {1, 0.85f, 0.2f, 1}, MiniGameUi::Ink);
    parts.handPointer = hand;
    // Clear: it only takes the tap, and a faint tint blended over the whole screen costs a frame.
    parts.fullscreenButton = MiniGameUi::Button(canvas, "TapAnywhere", {0, 0}, {1904, 1064}, {0, 0, 0, 0},
                                                {0, 0, 0, 0}, "");
    parts.fullscreenButton->Button()->endsWaitOnSubmit = true;
    // Made after the full-screen button and therefore above it, so it can still be pressed while
    // that one catches taps. Continue and the list were made earlier and lie beneath the
    // full-screen button whenever it is active.
    UICheatButton* hint = MiniGameUi::HintButton(canvas, "ListButton", {-720, -470}, {360, 110},
                                                 GameText::GetString("#envelopeChooseFromList"));
    parts.freeCheatButton = hint->GetGameObject();
    auto* game = root->AddComponent<DateEnvelopeMiniGame>();
    game->SetTuning(tuning);
    game->SetCheatCost(cheatCost);
    game->SetTimesCanCheat(timesCanCheat);
    game->SetCheatButton(hint);
    // The click handler is stored in the button and may be called when the game component is gone.
    // The reference is asked anew on each click, and a null answer turns the click into nothing.
    Engine::ObjectRef<DateEnvelopeMiniGame> gameRef(game);
    parts.continueButton->AssignOnClick([gameRef] {
        if (auto* g = gameRef.Get()) g->EndGame();
    });
    game->SetParts(parts);
    // Has to follow the creation of the cards: it goes by what is on the canvas at this moment.
    dim->AddCoversUnder(canvas);
    // The game and its sub-scene wrapper sit on the same root. The wrapper gets the finished game
    // before the root is activated.
    root->AddComponent<DateEnvelopeMiniGameSubScene>()->SetMiniGame(game);
    root->SetActive(true);
}

// The hot seat: the client in the chair with their card at the left; the black book, then the
// compared candidate's card, at the right; the comparison's controls around that card.
void BuildHotseat(Engine::Scene& scene) {
    MiniGameTuningReader reader("[Hotseat] ", "tuning/Hotseat.json");
    GameObject* root = GameObject::Create(AgencyScenes::HotseatScene, scene);
    root->SetActive(false);
    GameObject* canvas = SubCanvas(root, 10);
    ScreenDimImage* dim = AgencyDim(canvas, {0.25f, 0.12f, 0.3f, 0.55f});
    GameObject* chair = GameObject::Create("Hotseat", &root->GetTransform());
    // The chair's origin carries seat, rocket and client. Their positions are relative to it, so
    // moving the chair moves the whole group.
    chair->GetTransform().SetLocalPosition({0, -3.9f, 0});
    Art::AddArt(chair, "SeatBack", Art::Square(), {2.6f, 3.2f}, {0.8f, 0.15f, 0.3f, 1}, -60, {0, 1.7f})->SetSortingLayerName("Background");
    Art::AddArt(chair, "Seat", Art::Square(), {3.2f, 0.7f}, {0.65f, 0.1f, 0.25f, 1}, -59, {0, 0.3f})->SetSortingLayerName("Background");
    HotseatSubSceneRoot::Parts parts;
    reader.Number("ejectPrice", parts.ejectPrice, 10, 100);
    reader.Number("typeRevealCost", parts.typeRevealCost, 0, 1000);
    reader.Number("infoModeBackingOffscreenY", parts.infoModeBackingOffscreenY, -400, 0);
    reader.Number("ejectClipLength", parts.ejectClipLength, 0.1f, 5);
    parts.ejectSeat = chair;
    // The rocket under the seat, lit by the ejection's clip.
    GameObject* thrust = GameObject::Create("Thrust", &chair->GetTransform());
    thrust->GetTransform().SetLocalPosition({0, -0.25f, 0});
    // Orders -63, -62 and -61 put flame, heat and core behind the seat's back at -60, with the
    // smaller and brighter shapes in front of the larger ones.
    Art::AddArt(thrust, "Flame", Art::Circle(), {1.2f, 2.6f}, {0.95f, 0.32f, 0.1f, 0.9f}, -63, {0, -1.1f})->SetSortingLayerName("Background");
    Art::AddArt(thrust, "Heat", Art::Circle(), {0.85f, 1.7f}, {1.0f, 0.6f, 0.15f, 0.95f}, -62, {0, -0.8f})->SetSortingLayerName("Background");
    Art::AddArt(thrust, "Core", Art::Circle(), {0.45f, 0.95f}, {1.0f, 0.95f, 0.65f, 1}, -61, {0, -0.5f})->SetSortingLayerName("Background");
    thrust->SetActive(false);
    // Placed on the chair, the parent of the client and the rocket, so that one clip can move the
    // chair with its sitter and reach the rocket as well.
    parts.ejectClientAnimation = chair->AddComponent<Engine::Animation>();
    if (auto clip = Engine::AnimationClip::Load(HotseatSubSceneRoot::EjectClipAddress))
        parts.ejectClientAnimation->AddClip(clip, HotseatSubSceneRoot::EjectClipName);
    // A child of the chair and not of the root, so that the client leaves the screen together with
    // the seat.
    parts.clientCharacter = SceneCharacterBuilder::Create(&chair->GetTransform(), "Client");
    // Under the root, apart from the chair, so the ejection does not carry the candidate along.
    GameObject* spot = GameObject::Create("CandidateSpot", &root->GetTransform());
    spot->GetTransform().SetLocalPosition({2.3f, -4.4f, 0});
    parts.candidateCharacter = SceneCharacterBuilder::Create(&spot->GetTransform(), "Candidate");
    const float cardScale = 0.85f;
    const Vector2 left{-610, 40}, right{610, 40};
    parts.clientBio = BioCardBuilder::Build(canvas, "ClientBio", left);
    parts.candidateBio = BioCardBuilder::Build(canvas, "CandidateBio", right);
    // Scales the finished cards as a whole, 15 percent smaller, so their inner layout can stay as
    // BioCardBuilder made it.
    for (UIBio* card : {parts.clientBio, parts.candidateBio})
        card->GetGameObject()->GetTransform().SetLocalScale({cardScale, cardScale, 1});
    // The navigation set up at the end of this builder counts on two columns as well; change the
    // page's columns and Columns there together.
    parts.blackBook = BioCardBuilder::BuildBlackBook(canvas, "BlackBook", {570, 20}, 4, 3, 2); // two columns
    // Builds a stereotype's plate the same way for both people. The icon has to be given the atlas
    // before the display is set up, since the sprite is then chosen by name.
    auto badge = [&](const std::string& name, Vector2 at) {
        GameObject* object = MiniGameUi::Panel(canvas, name, at, {420, 70}, {0.98f, 0.95f, 0.9f, 0.95f})->GetGameObject();
        auto* icon = MiniGameUi::Rect(object, "Icon", {-170, 0}, {56, 56})->GetGameObject()->AddComponent<UIImage>();
        icon->SetAtlas(BioCardBuilder::IconAtlas);
        auto* label = MiniGameUi::Text(object, "Label", {30, 0}, {340, 60}, 32, MiniGameUi::Ink);
        auto* display = object->AddComponent<UIStereotypeDisplay>();
        display->SetParts(icon, label);
        return display;
    };
    parts.clientStereotype = badge("ClientStereotype", {-610, -265});
    parts.candidateStereotype = badge("CandidateStereotype", {610, -265});
    // Stands exactly where the candidate's stereotype plate is, is 10 higher and was made after
    // it, so it covers the plate while it is shown.
    UICheatButton* reveal = MiniGameUi::HintButton(canvas, "RevealType", {610, -265}, {420, 80},
                                                   GameText::GetString("#hotseatReveal"));
    parts.revealCandidateTypeButton = reveal;

    parts.backButton = MiniGameUi::Button(canvas, "Back", {-800, -440}, {220, 90}, kGrey, kGreyEdge,
                                          GameText::GetString("#hotseatBack"), 40);
    parts.kickButton = MiniGameUi::Button(canvas, "Eject", {-560, -440}, {220, 90}, {0.9f, 0.2f, 0.2f, 1},
                                          {0.45f, 0.05f, 0.05f, 1}, GameText::GetString("#hotseatEject"), 40);
    parts.skipButton = MiniGameUi::Button(canvas, "Skip", {780, -440}, {260, 90}, kGrey, kGreyEdge,
                                          GameText::GetString("#hotseatSkip"), 40);

    // The comparison: where the compared candidate stands in the list, and what can be done with them.
    GameObject* comparison = MiniGameUi::Rect(canvas, "Comparison", {0, 0}, {1920, 1080})->GetGameObject();
    // All the comparison's controls are children of this one object, so the controller can switch
    // between the book and the comparison with it.
    parts.comparisonParent = comparison;
    GameObject* strip = MiniGameUi::Panel(comparison, "ListStrip", {610, 340}, {640, 84}, {0.98f, 0.95f, 0.9f, 0.95f})
                            ->GetGameObject();
    strip->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    // Down goes with Previous at the left and up with Next at the right; keep the pairs together,
    // since the field names alone do not tell which side is which.
    parts.scrollDownButton = MiniGameUi::Button(strip, "Previous", {-245, 0}, {140, 70}, kGrey, kGreyEdge,
                                                GameText::GetString("#hotseatPrevious"), 28);
    parts.scrollUpButton = MiniGameUi::Button(strip, "Next", {245, 0}, {140, 70}, kGrey, kGreyEdge,
                                              GameText::GetString("#hotseatNext"), 28);
    parts.comparisonListIndexLabel = MiniGameUi::Text(strip, "Index", {-80, 0}, {130, 64}, 38, MiniGameUi::Ink);
    parts.comparisonListIndexLabel->bold = true;
    // Hearts are centred at 10, 54 and 98, between the index at the left and the pin button at
    // 145. They are stored from left to right, so the first n of the vector are the leftmost n.
    for (int k = 0; k < 3; ++k) {
        auto* heart = MiniGameUi::Rect(strip, fmt::format("Heart{0}", k), {10 + 44.0f * static_cast<float>(k), 0}, {38, 38})
                          ->GetGameObject()
                          ->AddComponent<UIImage>();
        heart->SetAtlas(BioCardBuilder::IconAtlas);
        heart->ChangeSprite("Bio_Heart");
        parts.comparisonHeartImages.push_back(heart->GetGameObject());
    }
    parts.comparisonPinButton = MiniGameUi::Button(strip, "Pin", {145, 0}, {60, 60}, Color::White(), kGreyEdge, "", 20);
    // Makes both icons on the same spot and leaves both active. The conditional at the end files
    // each under its field, and whoever uses the parts shows one and hides the other.
    for (bool pinned : {true, false}) {
        auto* icon = MiniGameUi::Rect(parts.comparisonPinButton->GetGameObject(), pinned ? "Pinned" : "Unpinned", {0, 0},
                                      {40, 40})
                         ->GetGameObject()
                         ->AddComponent<UIImage>();
        icon->SetAtlas(BioCardBuilder::IconAtlas);
        icon->ChangeSprite(pinned ? "Bio_Pin" : "Bio_Unpinned");
        (pinned ? parts.comparisonPinnedVisuals : parts.comparisonUnpinnedVisuals) = icon->GetGameObject();
    }
    parts.comparisonBackButton = MiniGameUi::Button(comparison, "BlackBookBack", {480, -430}, {260, 100}, kGrey,
                                                    kGreyEdge, GameText::GetString("#hotseatCompareBack"), 36);
    parts.comparisonDateButton = MiniGameUi::Button(comparison, "Forward", {770, -430}, {290, 100}, kPink, kPinkEdge,
                                                    GameText::GetString("#hotseatDate"));
    // Has the place and size of the Date button and lies over it, so the one is seen instead of
    // the other.
    GameObject* unsuitable = MiniGameUi::Panel(comparison, "Unsuitable", {770, -430}, {290, 100}, {0.95f, 0.7f, 0.7f, 1})
                                 ->GetGameObject();
    // The plate's image takes no taps, so covering the Date button is not what disables it; that
    // button's own state decides.
    unsuitable->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    auto* unsuitableText = MiniGameUi::Text(unsuitable, "Text", {25, 0}, {230, 90}, 28, MiniGameUi::Ink);
    unsuitableText->SetText(GameText::GetString("#hotseatUnsuitable"));
    // A long translation shrinks from 28 to 16, because the strikes icon at the left leaves the
    // text only 230 of the plate's 290.
    unsuitableText->autoSize = true;
    unsuitableText->fontSizeMin = 16;
    unsuitableText->fontSizeMax = 28;
    parts.comparisonUnsuitable = unsuitable;
    auto* strikes = MiniGameUi::Rect(unsuitable, "Strikes", {-120, 0}, {44, 44})->GetGameObject()->AddComponent<UIImage>();
    strikes->SetAtlas(BioCardBuilder::IconAtlas);
    strikes->ChangeSprite("Bio_BadDate");
    parts.comparisonStrikes = strikes->GetGameObject();

    // The client's lines, in a bubble over the seat; a tap anywhere goes on.
    auto* dialogue = GameObject::Create("DialoguePlayer", &root->GetTransform())->AddComponent<DialoguePlayer>();
    ConversationCharacter speaker;
    // The key by which the dialogue's lines find their speaker, so it has to match the name used
    // in the dialogue data.
    speaker.Identifier = "client";
    speaker.SpeechBubble =
        UIWidgetTemplates::BuildSpeechBubble(*MiniGameUi::Rect(canvas, "ClientBubble", {-230, 150}, {10, 10})->GetGameObject());
    speaker.SceneCharacter = parts.clientCharacter;
    // Stores a copy of the speaker, so identifier, bubble and character have to be set before this
    // line.
    dialogue->conversationCharacters.push_back(speaker);
    UIFullscreenButton* continueButton = AppearanceGameKit::FullscreenTap(canvas, "ContinueButton");
    continueButton->GetGameObject()->AddComponent<UISelectableCandidate>();
    // While active it catches taps over the whole screen, so it starts switched off and leaves the
    // hot seat's other buttons usable.
    continueButton->GetGameObject()->SetActive(false);
    dialogue->continueButton = continueButton;
    parts.dialoguePlayer = dialogue;
    // The skip button stays above the tap catcher.
    parts.skipButton->GetGameObject()->GetTransform().SetAsLastSibling();

    // The hand that points at the prepared candidate's button: a mark in its lower right corner,
    // inside it, so the buttons round it stay clear.
    GameObject* pointer = MiniGameUi::Rect(canvas, "TutorialPointer", {0, 0}, {10, 10})->GetGameObject();
    // The offset belongs to the hand and not to the pointer. The pointer can be put on a button's
    // centre, and the hand then appears 122 to the right and 38 below it.
    auto* hand = MiniGameUi::Panel(pointer, "Hand", {122, -38}, {62, 62}, Color::White());
    hand->sprite = MiniGameUi::RoundSprite("HotseatHand", "!", {1, 0.85f, 0.2f, 1}, MiniGameUi::Ink);
    // The hand lies on the very button it points at and must not swallow the press.
    hand->raycastTarget = false;
    parts.tutorialPointer = pointer;

    GameObject* infoHolder = MiniGameUi::Rect(canvas, "InfoMode", {0, -505}, {600, 60})->GetGameObject();
    parts.infoModeLabel = MiniGameUi::Text(infoHolder, "Label", {0, 0}, {600, 56}, 30, Color::White());
    // Sits on the label's own object and is then told to write into that label, so hiding the
    // label also hides the prompt.
    parts.infoModePrompt = parts.infoModeLabel->GetGameObject()->AddComponent<UIInputPromptText>();
    parts.infoModePrompt->SetTextComponent(parts.infoModeLabel);
    parts.infoModeController = root->AddComponent<UIBioInfoModeController>();

    // The ejection's question, over everything but the friends' list.
    GameObject* eject = MiniGameUi::Panel(canvas, "EjectConfirm", {0, 230}, {860, 380}, {0.98f, 0.95f, 0.9f, 0.98f})
                            ->GetGameObject();
    // The question and both answers are children of the panel, so they come and go with it. The
    // panel is made after the cards and the comparison and therefore lies over them.
    auto* question = MiniGameUi::Text(eject, "Question", {0, 80}, {800, 150}, 44, MiniGameUi::Ink);
    question->SetText(GameText::GetString("#hotseatEjectQuestion"));
    parts.ejectConfirmButton = MiniGameUi::Button(eject, "EjectYes", {190, -110}, {320, 110}, {0.9f, 0.2f, 0.2f, 1},
                                                  {0.45f, 0.05f, 0.05f, 1}, GameText::GetString("#hotseatEjectConfirm"), 40);
    // A child of the confirm button, hung over its upper right corner like the megaphone's tag in
    // the lobby.
    GameObject* price = MiniGameUi::Panel(parts.ejectConfirmButton->GetGameObject(), "PriceTag", {150, 50}, {100, 56},
                                          {0.98f, 0.75f, 0.1f, 1})
                            ->GetGameObject();
    // Blank at this point; ejectPrice goes to the controller in the same Parts.
    parts.ejectPriceLabel = MiniGameUi::Text(price, "Cost", {0, 0}, {90, 50}, 32, MiniGameUi::Ink);
    parts.ejectCancelButton = MiniGameUi::Button(eject, "EjectNo", {-190, -110}, {320, 110}, kGrey, kGreyEdge,
                                                 GameText::GetString("#hotseatEjectCancel"), 40);
    parts.ejectConfirm = eject;

    GameObject* speech = MiniGameUi::Rect(canvas, "BelvySpeech", {0, 0}, {1920, 1080})->GetGameObject();
    parts.belvySpeech = UIWidgetTemplates::BuildBelvyMessageSpeechClickthrough(*speech);
    // Along the top, between the phone and the list's strip, above the cards' tabs.
    UIWidgetTemplates::PlaceBelvySpeech(*speech, -250, 430, 800, 240);
    // Hidden only after it has been built and placed, so that activating it is all that is left to
    // do.
    speech->SetActive(false);
    // Last, so the friends' list is drawn over the hot seat.
    parts.phoneAFriendMenu = PhoneAFriendBuilder::Build(canvas);
    // After the last card has been added, as in the envelope scene, because it goes by what the
    // canvas holds now.
    dim->AddCoversUnder(canvas);
    // One press, one thing: in the comparison up and down turn the list (left and right go between its
    // buttons).
    for (UIButton* control : {parts.comparisonDateButton, parts.comparisonBackButton, parts.scrollUpButton,
                              parts.scrollDownButton, parts.comparisonPinButton,
                              parts.revealCandidateTypeButton ? parts.revealCandidateTypeButton->UIButton() : nullptr})
        if (control && control->Button()) control->Button()->navigation.mode = Engine::UI::NavigationMode::Horizontal;
    // The book's page is a grid: the arrows go between its neighbours, and left or right past its
    // edge turn the page; up from the top row reaches its tabs, down from the bottom Back.
    if (parts.blackBook) {
        const auto& book = parts.blackBook->GetParts();
        const auto& buttons = book.candidateButtons;
        // Gives the selectable of the button at an index, or null when the index is past the end
        // or a link on the way to it is missing. The caller can therefore store the result as a
        // neighbour without another test.
        auto at = [&](std::size_t i) -> Engine::UI::Selectable* {
            return i < buttons.size() && buttons[i] && buttons[i]->GetParts().button ? buttons[i]->GetParts().button->Button()
                                                                                      : nullptr;
        };
        // Up from either button of the top row leads to this first tab, whichever tab is selected.
        Engine::UI::Selectable* tab = !book.tabs.empty() && book.tabs[0].button ? book.tabs[0].button->Button() : nullptr;
        Engine::UI::Selectable* back = parts.backButton ? parts.backButton->Button() : nullptr;
        // Must equal the columns the book was built with. With another number left and right would
        // jump between rows, and up and down would land in the wrong column.
        constexpr std::size_t Columns = 2;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            Engine::UI::Selectable* button = at(i);
            if (!button) continue;
            auto& nav = button->navigation;
            // Explicit means that only the four links set below count, so each of them has to be
            // assigned, null included.
            nav.mode = Engine::UI::NavigationMode::Explicit;
            // Buttons are numbered row by row. With two columns, button 3 is at the right of the
            // second row: left is 2, right is null, up is 1 and down is 5. Without the column
            // test, right would run on to button 4 in the next row; the null marks the edge where
            // the page turns instead.
            nav.selectOnLeft = i % Columns > 0 ? at(i - 1) : nullptr;
            nav.selectOnRight = i % Columns + 1 < Columns ? at(i + 1) : nullptr;
            nav.selectOnUp = i >= Columns ? at(i - Columns) : tab;
            // With eight buttons, 5 leads down to 7, while 6 and 7 find 8 and 9 out of range and
            // lead to Back.
            nav.selectOnDown = i + Columns < buttons.size() ? at(i + Columns) : back;
        }
    }
    // After the navigation has been wired, and before the root is activated.
    root->AddComponent<HotseatSubSceneRoot>()->SetParts(parts);
    PrototypeNodeChooser::PlaceIn(*root);
    root->SetActive(true);
}

// Takes the builder by value and moves it on, so plain functions and lambdas can be passed alike.
void Scene(const char* name, Engine::SceneRegistry::Builder builder) {
    Engine::SceneRegistry::Register(name, std::move(builder));
}
} // namespace

// Run this after the menus have been registered: whether the town map joins the set is decided
// here, once, by asking the registry.
void AgencyScenes::Register() {
    Scene(MainScene, BuildMainScene);
    Scene(LobbyScene, BuildLobby);
    Scene(HotseatDateConfirmScene, BuildConfirm);
    Scene(DateEnvelopeScene, BuildDateEnvelope);
    Scene(HotseatScene, BuildHotseat);
    // The salon's and gift shop's builders also want the scene's name, while the registry calls a
    // builder with the scene alone; the lambda supplies the name.
    Scene(SalonScene, [](Engine::Scene& s) { BuildSalonScene(s, SalonScene); });
    Scene(GiftShopScene, [](Engine::Scene& s) { BuildGiftShopScene(s, GiftShopScene); });
    // Every scene listed here has been registered above. A new agency scene needs both steps:
    // registering makes it buildable, and the entry here makes it part of the agency's set.
    std::vector<SceneRef> scenes{SceneRef(MainScene),         SceneRef(LobbyScene),        SceneRef(HotseatScene),
                                 SceneRef(HotseatDateConfirmScene), SceneRef(DateEnvelopeScene), SceneRef(SalonScene),
                                 SceneRef(GiftShopScene)};
    // The town map is registered with the menus, before the agency.
    if (Engine::SceneRegistry::Contains(LocationsScene)) scenes.emplace_back(LocationsScene);
    // The set is filed under DateScenes::AgencySet, the key by which PlayableSceneData::Find can
    // return it, just as the office looks up the main menu's set. The list is moved into it and
    // must not be used after this line.
    PlayableSceneData::Register(std::make_shared<PlayableSceneData>(DateScenes::AgencySet, std::move(scenes)));
}

} // namespace QOVA
