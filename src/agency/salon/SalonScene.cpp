/*
 * Builds the salon's whole object tree in code: the room in world space, and one canvas with the
 * menu, treatment screens, preview, treatment clock and comparison. Helpers at the top make
 * captions, buttons, portraits and speech bubbles; BuildSalonScene places them, gathers the
 * pointers in Parts structs and hands those over through SetParts. Construction order matters,
 * because later pieces take pointers to earlier ones: the preview needs the client and the clock,
 * and the proposal screens need the picker and the preview. The root stays inactive until the
 * wiring is done, and behaviour after that belongs to the components.
 */
#include "agency/salon/SalonScene.h"

#include <string>

#include <fmt/format.h>

#include "agency/bio/BioCardBuilder.h"
#include "agency/bio/UIBio.h"
#include "agency/bio/UIBioInfoModeController.h"
#include "agency/bio/UISexualityDisplay.h"
#include "agency/salon/SalonCompareUI.h"
#include "agency/salon/SalonScreens.h"
#include "agency/salon/SalonSubSceneRoot.h"
#include "agency/salon/SalonWidgets.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "model/characters/StereotypeHelper.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"
#include "ui/UIInputPromptText.h"
#include "shell/PrototypeNodeChooser.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;
namespace Ui = MiniGameUi;
using Art = PhysicsGameArt;

using SalonUi::kGrey;
using SalonUi::kGreyEdge;
using SalonUi::kPink;
using SalonUi::kPinkEdge;
// The default fill of PanelObject, so a panel built without a colour of its own takes this
// slightly transparent cream.
const Color kSalonCard{0.98f, 0.95f, 0.9f, 0.97f};
// Shared by the lit stars, the coin icons and the add-time button, so changing it recolours them
// together.
const Color kGold{1, 0.82f, 0.2f, 1};

// Values a designer can change without a rebuild. The initialisers are the defaults and stand
// wherever the reader writes nothing. Two kinds of coordinates are mixed here: clientSpot and
// stylistSpot are world positions in the room, while the menu sizes are canvas units, which is why
// one pair has values near 5 and the others run into the hundreds.
struct Tuning {
    float stylistEnterSeconds = 1.0f;
    float stylistDrop = 0.4f;
    float menuShortHeight = 680;
    float menuLongHeight = 800;
    float menuRowSpacing = 125;
    std::int32_t typeRevealCost = 100;
    std::int32_t stars = 5;
    Vector2 clockTarget{0, 140};
    Vector2 timeRangeTarget{0, -90};
    Vector2 clientSpot{-5.6f, -3.9f};
    Vector2 stylistSpot{-2.8f, -3.9f};
};

// Starts from the defaults and lets the reader write over them field by field. The two last
// arguments of Number are the limits for that value; the points are read without limits. The stars
// limit of 1 to 5 also bounds the loop that builds the star images and the width of their panel.
Tuning ReadTuning() {
    Tuning t;
    MiniGameTuningReader reader("[Salon] ", "tuning/Salon.json");
    reader.Number("stylistEnterSeconds", t.stylistEnterSeconds, 0.05f, 5);
    reader.Number("stylistDrop", t.stylistDrop, 0, 3);
    reader.Number("menuShortHeight", t.menuShortHeight, 300, 1000);
    reader.Number("menuLongHeight", t.menuLongHeight, 300, 1000);
    reader.Number("menuRowSpacing", t.menuRowSpacing, 60, 200);
    reader.Number("typeRevealCost", t.typeRevealCost, 0, 1000);
    reader.Number("stars", t.stars, 1, 5);
    reader.Point("clockTarget", t.clockTarget);
    reader.Point("timeRangeTarget", t.timeRangeTarget);
    reader.Point("clientSpot", t.clientSpot);
    reader.Point("stylistSpot", t.stylistSpot);
    return t;
}

// Text that shrinks to fit its box. The given font is the largest size and 18 the smallest, so a
// caption asked for at 50 may go down to 18. A font below 18 becomes its own minimum and keeps its
// size, since the minimum must not exceed the maximum. Labels made straight through Ui::Text skip
// this and keep a fixed size.
Engine::UI::Label* Caption(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, float font,
                           const std::string& text, Color colour = Ui::Ink) {
    auto* label = Ui::Text(parent, name, at, size, font, colour);
    label->autoSize = true;
    label->fontSizeMax = font;
    label->fontSizeMin = std::min(font, 18.0f);
    label->SetText(text);
    return label;
}

// Takes a text key and not the text itself. The key is looked up once, while the scene is being
// built, so a label that has to change later needs its own SetText call, as the stereotype button
// gets from SetStereotypeButton.
UIButton* KeyButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const char* key,
                    float font = 40, Color fill = kGrey, Color edge = kGreyEdge) {
    return Ui::Button(parent, name, at, size, fill, edge, GameText::GetString(key), font);
}

// Returns the panel's object instead of its image, because callers use it as a parent or add
// components to it. The image can still be fetched with GetComponent, as the swatch edges do.
GameObject* PanelObject(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, Color colour = kSalonCard) {
    auto* image = Ui::Panel(parent, name, at, size, colour);
    return image->GetGameObject();
}

// A person mirrored from an off-screen rig into a rectangle of the canvas.
UICharacter* Portrait(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    // The mirror's rectangle sits 42 percent of its height below the requested point, and the
    // drawing scale follows from the height too. A 280 by 380 portrait asked for at y 60 lands at
    // 60 - 159.6 = -99.6 with a scale of about 73; one 600 high gets about 115. Changing a
    // portrait's height therefore moves the figure and resizes it, while its width leaves both
    // alone.
    auto* mirror = Ui::Rect(parent, name, {at.x, at.y - size.y * 0.42f}, size)->GetGameObject()->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    mirror->DrawAtScale(size.y / 5.2f);
    return mirror;
}

// Makes one offer on a proposal screen: a button holding a portrait, a tag with time and coins,
// and three makeup swatches. The person in the portrait is a separate rig under the rigs object,
// so each of these buttons brings one more full character into the scene. Person, prices and
// colours stay blank here; UISalonCharacterButton::Setup and ShowMakeup fill them in.
UISalonCharacterButton* ProposalButton(GameObject* parent, Engine::Transform* rigs, const std::string& name, Vector2 at) {
    const Vector2 size{290, 500};
    UIButton* button = Ui::Button(parent, name, at, size, Color::White(), kGreyEdge, "");
    GameObject* object = button->GetGameObject();
    // The button comes with a label that would lie across the portrait, so it is switched off. It
    // may be missing, hence the check.
    if (button->Label()) button->Label()->GetGameObject()->SetActive(false);
    auto* proposal = object->AddComponent<UISalonCharacterButton>();
    proposal->uiButton = button;
    proposal->sceneCharacter = SceneCharacterBuilder::Create(rigs, name + "Rig");
    proposal->uiCharacter = Portrait(object, name + "Portrait", {0, 60}, {280, 380});
    GameObject* tag = PanelObject(object, name + "Tag", {0, -205}, {270, 70}, {0.2f, 0.12f, 0.28f, 0.92f});
    proposal->timeLabel = Caption(tag, name + "Time", {-70, 0}, {120, 60}, 34, "", Color::White());
    auto* coin = Ui::Panel(tag, name + "Coin", {18, 0}, {44, 44}, Color::White());
    coin->sprite = Ui::RoundSprite("ShopCoin", "c", kGold, Ui::Ink);
    // Decoration inside a button must not take the pointer, or a press on the coin would miss the
    // offer beneath it. The swatches and their edges are set the same way.
    coin->raycastTarget = false;
    proposal->coinLabel = Caption(tag, name + "Coins", {85, 0}, {90, 60}, 34, "", Color::White());
    proposal->makeupSwatches = Ui::Rect(object, name + "Makeup", {0, -140}, {270, 50})->GetGameObject();
    // Three swatches centred at -70, 0 and 70. Each is a 40 unit square on a 48 unit edge, which
    // leaves a border of 4. Their index is the order ShowMakeup uses: blush, eyeshadow, lipstick.
    for (int i = 0; i < 3; ++i) {
        GameObject* edge = PanelObject(proposal->makeupSwatches, name + "SwatchEdge" + std::to_string(i),
                                       {-70.0f + 70.0f * static_cast<float>(i), 0}, {48, 48}, kGreyEdge);
        edge->GetComponent<Engine::UI::Image>()->raycastTarget = false;
        auto* swatch = Ui::Panel(edge, name + "Swatch" + std::to_string(i), {0, 0}, {40, 40}, Color::White());
        swatch->raycastTarget = false;
        proposal->swatches[static_cast<std::size_t>(i)] = swatch;
    }
    // Hidden by default, since the hairstyle, facial-hair and outfit screens share this button.
    // SalonMakeupUI turns the swatches on for buttons that have an offer.
    proposal->makeupSwatches->SetActive(false);
    return proposal;
}

// The stylist's speech bubble, with a small portrait of the stylist beside it.
SalonStylistMessageSpeechUI* StylistMessage(GameObject* parent, Engine::Transform* rigs, const std::string& name, Vector2 at,
                                            Vector2 size) {
    // The face takes the left end and the bubble the rest, both worked out from the width. At 760
    // wide the face is centred at -300 and covers -375 to -225; the bubble is 590 wide around 85
    // and covers -210 to 380, which leaves a gap of 15. The fixed insets add up to 360 for the
    // prompt, so the width has to stay well above that.
    GameObject* object = Ui::Rect(parent, name, at, size)->GetGameObject();
    SalonStylistMessageSpeechUI::Parts parts;
    parts.canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>();
    parts.stylist = SceneCharacterBuilder::Create(rigs, name + "Rig");
    GameObject* frame = PanelObject(object, name + "Face", {-size.x / 2 + 80, 0}, {150, 190}, {0.95f, 0.85f, 0.9f, 1});
    parts.mirror = Portrait(frame, name + "Portrait", {0, 40}, {150, 260});
    GameObject* bubble = PanelObject(object, name + "Bubble", {85, 0}, {size.x - 170, size.y}, Color::White());
    parts.speech = Caption(bubble, name + "Text", {0, 18}, {size.x - 200, size.y - 60}, 32, "");
    parts.prompt = Caption(bubble, name + "Prompt", {80, -size.y / 2 + 24}, {size.x - 360, 40}, 24, "",
                           {0.45f, 0.2f, 0.4f, 1});
    parts.promptText = parts.prompt->GetGameObject()->AddComponent<UIInputPromptText>();
    parts.promptText->SetTextComponent(parts.prompt);
    // A fully transparent button the size of the bubble, so a tap anywhere on the speech counts.
    // It starts inactive, because while active it would catch presses over the bubble even when no
    // tap is awaited.
    parts.tapToContinue = Ui::Button(bubble, name + "Tap", {0, 0}, {size.x - 170, size.y}, {0, 0, 0, 0},
                                     {0, 0, 0, 0}, "");
    parts.tapToContinue->Button()->endsWaitOnSubmit = true;
    parts.tapToContinue->GetGameObject()->SetActive(false);
    auto* message = object->AddComponent<SalonStylistMessageSpeechUI>();
    message->SetParts(parts);
    // The message starts hidden, and SetParts comes first so that the component has its pieces
    // before anything can show it.
    object->SetActive(false);
    return message;
}

// These words only go into the names of the picker's button objects. The text on a button comes
// from casting the same index to Stereotype, so the order here has to follow that enum for name
// and text to agree, and the picker's loop of 10 has to match the length.
const char* kStereotypeKeys[] = {"Edgy", "Vintage", "Hipster", "Chic", "Arty", "Practical", "Sporty", "Glam", "Geeky", "Academic"};
} // namespace

// Works from the back of the scene to the front: room and figures, canvas with clock and stars,
// menu, picker, preview with its treatment clock, proposal screens, hair colours, comparison. The
// outer Parts struct is filled along the way and handed to SalonSubSceneRoot at the very end, so a
// new piece must be stored in it before that call.
void BuildSalonScene(Engine::Scene& scene, const char* name) {
    const Tuning tuning = ReadTuning();
    GameObject* root = GameObject::Create(name, scene);
    // Held inactive until the last line, so no component below it is active in the hierarchy while
    // its parts are still missing.
    root->SetActive(false);
    // Run by itself the salon brings its own event system; inside the agency it uses the agency's.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    // The same arrangement as for the event system: a camera already present is used, and one is
    // made only when there is none.
    if (!Engine::Camera::Main()) MiniGameStandAlone::MainCamera(root, {0, 0, -10});
    GameObject* rigsObject = GameObject::Create("Rigs", &root->GetTransform());
    // Parking place for figures that are seen only through portraits. At 5000 units below the room
    // they stay out of the camera's view, while UICharacter mirrors them onto the canvas.
    rigsObject->GetTransform().SetPosition({0, -5000, 0});
    Engine::Transform* rigs = &rigsObject->GetTransform();

    SalonSubSceneRoot::Parts parts;
    parts.stylistEnterSeconds = tuning.stylistEnterSeconds;
    parts.stylistDrop = tuning.stylistDrop;

    // The room: a pink wall, a mirror, the chair.
    GameObject* world = GameObject::Create("Room", &root->GetTransform());
    // The last number but the offset is the drawing order, rising from -100 for the wall to -97
    // for the mirror glass, so frame and glass stack correctly. The frame is 3.4 by 4.6 around a
    // glass of 3 by 4.2, which shows as a rim of 0.2 on each side.
    Art::AddArt(world, "Wall", Art::Square(), {20, 11}, {0.93f, 0.72f, 0.8f, 1}, -100);
    Art::AddArt(world, "Floor", Art::Square(), {20, 2}, {0.55f, 0.42f, 0.5f, 1}, -99, {0, -4.4f});
    Art::AddArt(world, "MirrorFrame", Art::Square(), {3.4f, 4.6f}, {0.85f, 0.7f, 0.3f, 1}, -98, {-5.6f, 1.2f});
    Art::AddArt(world, "Mirror", Art::Square(), {3, 4.2f}, {0.8f, 0.9f, 0.98f, 1}, -97, {-5.6f, 1.2f});
    GameObject* chair = GameObject::Create("Chair", &root->GetTransform());
    // The client is built under the chair, so clientSpot moves the two together. The mirror behind
    // them has its own fixed x of -5.6, equal to the default spot, and does not follow when the
    // tuning changes.
    chair->GetTransform().SetLocalPosition({tuning.clientSpot.x, tuning.clientSpot.y, 0});
    Art::AddArt(chair, "SeatBack", Art::Square(), {2.6f, 3.0f}, {0.3f, 0.25f, 0.35f, 1}, -60, {0, 1.6f});
    Art::AddArt(chair, "Seat", Art::Square(), {3.0f, 0.6f}, {0.25f, 0.2f, 0.3f, 1}, -59, {0, 0.3f});
    parts.client = SceneCharacterBuilder::Create(&chair->GetTransform(), "Client");
    GameObject* stylistSpot = GameObject::Create("StylistSpot", &root->GetTransform());
    stylistSpot->GetTransform().SetLocalPosition({tuning.stylistSpot.x, tuning.stylistSpot.y, 0});
    parts.stylist = SceneCharacterBuilder::Create(&stylistSpot->GetTransform(), "Stylist");
    // The candidate has no place in the room. This rig is seen through the portrait in the
    // comparison, which is built much further down and takes the pointer from parts.
    parts.candidate = SceneCharacterBuilder::Create(rigs, "CandidateRig");

    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 20;
    parts.mainCanvasGroup = canvas->AddComponent<Engine::UI::CanvasGroup>();

    // The date clock and the stars.
    GameObject* clockObject = PanelObject(canvas, "DateClock", {-760, 420}, {340, 150}, {0.22f, 0.1f, 0.28f, 0.95f});
    auto* clock = clockObject->AddComponent<SalonDateTimerUI>();
    clock->timerLabel = Caption(clockObject, "Minutes", {-85, 0}, {150, 120}, 90, "60", Color::White());
    clock->timerLabel->bold = true;
    clock->toDateLabel = Caption(clockObject, "ToDate", {80, 0}, {170, 120}, 30, "", Color::White());
    // The same clock object is handed to the treatment timer below, so there is one date clock and
    // not a copy for each use.
    parts.dateClock = clock;
    // The format string comes from the game's texts at run time, so fmt cannot check it while
    // compiling and needs fmt::runtime. The translated text may refer to two arguments, minutes
    // first and coins second; a placeholder beyond those makes fmt throw.
    parts.addTimeButton = Ui::Button(canvas, "AddTime", {-760, 290}, {340, 90}, kGold, {0.5f, 0.35f, 0, 1},
                                     fmt::format(fmt::runtime(GameText::GetString("#salonAddTime")),
                                                 SalonSubSceneRoot::minutesPerPurchase, SalonSubSceneRoot::coinCostAddTime),
                                     32);
    // Panel, title and stars are all placed from the star count. With 5 stars the panel is 60 * 5
    // + 150 = 450 wide, the title is centred at -145, and the stars stand at -35, 25, 85, 145 and
    // 205.
    GameObject* starsObject = PanelObject(canvas, "MakeoverRating", {-150, 470}, {60.0f * static_cast<float>(tuning.stars) + 150, 80},
                                          {0.22f, 0.1f, 0.28f, 0.85f});
    auto* rating = starsObject->AddComponent<SalonMakeoverRatingUI>();
    Caption(starsObject, "RatingTitle", {-static_cast<float>(tuning.stars) * 30 + 5, 0}, {130, 60}, 26,
            GameText::GetString("#salonMakeover"), Color::White());
    rating->activeStar = Ui::RoundSprite("SalonStarOn", "", kGold, Ui::Ink);
    rating->inactiveStar = Ui::RoundSprite("SalonStarOff", "", {0.45f, 0.4f, 0.5f, 1}, Ui::Ink);
    for (int i = 0; i < tuning.stars; ++i) {
        auto* star = Ui::Panel(starsObject, "Star" + std::to_string(i),
                               {75 - static_cast<float>(tuning.stars) * 30 + 60.0f * static_cast<float>(i) + 40, 0}, {48, 48},
                               Color::White());
        // Stars begin unlit. The rating component holds both sprites and the list of images in
        // left to right order, which is what it needs to light them.
        star->sprite = rating->inactiveStar;
        star->raycastTarget = false;
        rating->starImages.push_back(star);
    }
    parts.rating = rating;

    // The menu.
    GameObject* menuObject = PanelObject(canvas, "Menu", {500, 10}, {820, tuning.menuShortHeight});
    SalonMenuUI::Parts menu;
    menu.rect = menuObject->GetComponent<Engine::UI::RectTransform>();
    menu.canvasGroup = menuObject->AddComponent<Engine::UI::CanvasGroup>();
    menu.shortHeight = tuning.menuShortHeight;
    menu.longHeight = tuning.menuLongHeight;
    auto* menuTitle = Caption(menuObject, "MenuTitle", {0, 0}, {760, 80}, 50, GameText::GetString("#salonMenuTitle"));
    menuTitle->bold = true;
    menu.title = menuTitle->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    struct RowSpec {
        const char* name;
        const char* key;
        bool advice;
    };
    // The index into this table ties several things together: the treatments array in the loop,
    // the level labels, the advice checks, and rowObjects[2] and rowObjects[3] after it. Moving or
    // inserting a row means changing them all. Hair colour is the one treatment without an advice
    // button.
    const RowSpec rows[] = {{"HairColour", "#salonHairColour", false}, {"HairStyle", "#salonHairStyle", true},
                            {"FacialHair", "#salonFacialHair", true},  {"Makeup", "#salonMakeup", true},
                            {"Outfit", "#salonOutfit", true}};
    std::vector<GameObject*> rowObjects;
    for (int i = 0; i < 5; ++i) {
        // The rows are created on top of one another at the origin. Their final places are not set
        // here; the list of rows and the spacing go to the menu in its parts.
        GameObject* row = Ui::Rect(menuObject, std::string(rows[i].name) + "Row", {0, 0}, {780, 110})->GetGameObject();
        rowObjects.push_back(row);
        UIButton* treatment = KeyButton(row, std::string(rows[i].name) + "Button", {-120, 0}, {470, 96}, rows[i].key, 40, kPink, kPinkEdge);
        UIButton* advice = rows[i].advice ? Ui::Button(row, std::string(rows[i].name) + "Advice", {200, 0}, {96, 96}, menu.adviceDefaultFace,
                                                       kGreyEdge, "?", 56)
                                          : nullptr;
        menu.levelLabels[static_cast<std::size_t>(i)] = Caption(row, std::string(rows[i].name) + "Level", {320, 0}, {130, 70}, 30, "");
        UIButton** treatments[] = {&menu.hairColourButton, &menu.hairStyleButton, &menu.facialHairButton, &menu.makeupButton,
                                   &menu.outfitButton};
        *treatments[i] = treatment;
        if (i == 1) menu.hairStyleAdvice = advice;
        if (i == 2) menu.facialHairAdvice = advice;
        if (i == 3) menu.makeupAdvice = advice;
        if (i == 4) menu.outfitAdvice = advice;
    }
    // These two rows are also passed by name, apart from the full list, so that the menu can
    // address them without knowing their index.
    menu.facialHairSection = rowObjects[2];
    menu.makeupSection = rowObjects[3];
    menu.rows = rowObjects;
    menu.rowSpacing = tuning.menuRowSpacing;
    // This bubble has two users: the menu, and the stylist's intro, which is given the same
    // pointer near the end.
    menu.stylistMessage = StylistMessage(canvas, rigs, "MenuStylistMessage", {-330, 220}, {760, 220});
    auto* menuUi = menuObject->AddComponent<SalonMenuUI>();
    menuUi->SetParts(menu);
    parts.menu = menuUi;
    parts.compareButton = Ui::Button(canvas, "Compare", {320, -470}, {500, 100}, kGrey, kGreyEdge, "", 36);
    // The compare button is made with empty text, and its label is passed on separately so that
    // the wording can be set later.
    parts.compareLabel = parts.compareButton->Label();
    parts.leaveButton = KeyButton(canvas, "GoToDate", {770, -470}, {340, 100}, "#salonGoToDate", 40, kPink, kPinkEdge);

    // The proposal screens.
    auto proposalScreen = [&](GameObject* object, const char* titleKey, bool stereotype) {
        Caption(object, "Title", {0, 400}, {900, 80}, 50, GameText::GetString(titleKey))->bold = true;
        // Screens without a stereotype choice leave both of these buttons null. SalonScreenUI
        // checks for that before wiring or labelling them, so the hair colour screen can share
        // this builder.
        SalonScreenUI::ScreenParts screenParts;
        if (stereotype) {
            screenParts.stereotypeButton = KeyButton(object, "StyleFor", {-200, 300}, {520, 84}, "#salonStyleFor", 34);
            screenParts.refreshButton = KeyButton(object, "Refresh", {300, 300}, {300, 84}, "#salonRefresh", 34);
        }
        screenParts.cancelButton = KeyButton(object, "Back", {0, -380}, {320, 90}, "#salonBack", 38);
        return screenParts;
    };
    SalonStereotypeUI* picker = nullptr;
    {
        GameObject* object = PanelObject(canvas, "StereotypePicker", {450, 0}, {1000, 920});
        Caption(object, "Title", {0, 400}, {900, 80}, 48, GameText::GetString("#salonPickStyle"))->bold = true;
        SalonStereotypeUI::Parts pickerParts;
        for (int i = 0; i < 10; ++i) {
            // Two columns filled row by row: even indices go left and odd ones right, with 120
            // units between rows. Index 0 sits at (-230, 280), index 1 at (230, 280) and index 9
            // at (230, -200), which leaves the bottom of the panel to the back button at -380.
            const Vector2 at{i % 2 == 0 ? -230.0f : 230.0f, 280.0f - 120.0f * static_cast<float>(i / 2)};
            pickerParts.buttons[static_cast<std::size_t>(i)] =
                Ui::Button(object, std::string("Style") + kStereotypeKeys[i], at, {420, 100}, Color::White(), kGreyEdge,
                           Model::StereotypeHelper::GetDisplayString(static_cast<Model::Stereotype>(i), Model::Gender::Female), 38);
        }
        pickerParts.cancelButton = KeyButton(object, "PickerBack", {0, -380}, {320, 90}, "#salonBack", 38);
        picker = object->AddComponent<SalonStereotypeUI>();
        picker->SetParts(pickerParts);
        // One picker serves the four screens that have a stereotype button. It stays hidden until
        // one of them calls Show on it with its own callbacks.
        object->SetActive(false);
    }

    // The preview (built before the screens, which open it).
    GameObject* previewObject = PanelObject(canvas, "Preview", {450, -10}, {1000, 920});
    SalonPreviewUI::Parts preview;
    // The client figure in the room, not a second one: the preview plays reaction animations on
    // it, while the proposed look is worn by its own rig.
    preview.client = parts.client;
    preview.offscreenFigure = SceneCharacterBuilder::Create(rigs, "PreviewRig");
    GameObject* mirrorFrame = PanelObject(previewObject, "PreviewFrame", {-270, 0}, {400, 640}, {0.93f, 0.88f, 0.95f, 1});
    preview.mirror = Portrait(mirrorFrame, "PreviewPortrait", {0, 40}, {390, 600});
    preview.stylistMessage = StylistMessage(previewObject, rigs, "PreviewStylistMessage", {200, 250}, {560, 250});
    preview.reactionBubble = PanelObject(previewObject, "Reaction", {200, 30}, {520, 150}, {0.9f, 0.95f, 1, 1});
    preview.reactionLabel = Caption(preview.reactionBubble, "ReactionText", {0, 0}, {490, 130}, 30, "");
    GameObject* rangeObject = PanelObject(previewObject, "TimeRange", {200, -130}, {360, 130}, {0.22f, 0.1f, 0.28f, 0.95f});
    auto* range = rangeObject->AddComponent<SalonTimeRangeUI>();
    range->minLabel = Caption(rangeObject, "Min", {-110, 14}, {100, 84}, 56, "", Color::White());
    range->middleLabel = Caption(rangeObject, "Middle", {0, 14}, {100, 84}, 56, "-", Color::White());
    range->maxLabel = Caption(rangeObject, "Max", {110, 14}, {100, 84}, 56, "", Color::White());
    Caption(rangeObject, "Minutes", {0, -44}, {340, 36}, 26, GameText::GetString("#salonMinutes"), Color::White());
    preview.timeRange = range;
    GameObject* priceObject = PanelObject(previewObject, "Price", {200, -250}, {260, 70}, {0.98f, 0.9f, 0.6f, 1});
    auto* coin = Ui::Panel(priceObject, "Coin", {-80, 0}, {50, 50}, Color::White());
    coin->sprite = Ui::RoundSprite("ShopCoin", "c", kGold, Ui::Ink);
    coin->raycastTarget = false;
    preview.coinCostLabel = Caption(priceObject, "Coins", {30, 0}, {140, 60}, 40, "");
    // Cancel and confirm sit under one object with a CanvasGroup, so the preview can lock both and
    // scale them open as a unit.
    GameObject* lower = Ui::Rect(previewObject, "Lower", {0, -375}, {1000, 120})->GetGameObject();
    preview.lowerRegion = lower->AddComponent<Engine::UI::CanvasGroup>();
    preview.cancelButton = KeyButton(lower, "PreviewCancel", {-230, 0}, {340, 96}, "#salonCancel", 40);
    preview.confirmButton = KeyButton(lower, "PreviewConfirm", {230, 0}, {340, 96}, "#salonConfirm", 40, kPink, kPinkEdge);

    // The treatment clock over a dimmer; the date clock and the time range join it while it plays.
    GameObject* timerObject = Ui::Rect(canvas, "TreatmentTimer", {0, 0}, {1920, 1080})->GetGameObject();
    SalonTreatmentTimerGameUI::Parts timer;
    // Covers the 1920 by 1080 canvas. The clock and the time range are the existing objects,
    // passed with the canvas positions they should take during the treatment.
    timer.dimmer = Ui::Panel(timerObject, "Dimmer", {0, 0}, {1920, 1080}, {0.05f, 0.02f, 0.08f, 1});
    timer.timerRect = Ui::Rect(timerObject, "BigClock", {0, 0}, {600, 600});
    timer.dateClock = clock;
    timer.timeRange = range;
    timer.client = parts.client;
    timer.clockTarget = tuning.clockTarget;
    timer.timeRangeTarget = tuning.timeRangeTarget;
    auto* timerUi = timerObject->AddComponent<SalonTreatmentTimerGameUI>();
    timerUi->SetParts(timer);
    timerObject->SetActive(false);
    // SalonPreviewUI::SetParts copies the struct, so the timer must be stored in it before the
    // call below. That is why the timer is built in the middle of the preview's own setup.
    preview.treatmentTimer = timerUi;
    auto* previewUi = previewObject->AddComponent<SalonPreviewUI>();
    previewUi->SetParts(preview);
    parts.preview = previewUi;

    // Builds any of the four proposal screens. The first argument is a null pointer that serves
    // only to carry the type: decltype reads it and nothing dereferences it. The result keeps that
    // concrete type, so it fits the matching field of parts without a cast.
    auto buildProposals = [&](auto* typeTag, const char* objectName, const char* titleKey, bool stereotype) {
        using Screen = std::remove_pointer_t<decltype(typeTag)>;
        GameObject* object = PanelObject(canvas, objectName, {450, -10}, {1000, 920});
        auto screenParts = proposalScreen(object, titleKey, stereotype);
        screenParts.preview = previewUi;
        screenParts.stereotypePicker = picker;
        auto* screen = object->AddComponent<Screen>();
        // Three offers, 320 apart and 290 wide, so 30 units lie between neighbours. The button
        // count matches the three that SalonProposalScreenUI fills, and the object names carry the
        // screen's name to keep the rigs distinguishable.
        for (int i = 0; i < 3; ++i)
            screen->buttons[static_cast<std::size_t>(i)] =
                ProposalButton(object, rigs, std::string(objectName) + "Option" + std::to_string(i),
                               {-320.0f + 320.0f * static_cast<float>(i), -20});
        screen->SetScreenParts(screenParts);
        return screen;
    };
    parts.hairStyle = buildProposals(static_cast<SalonHairStyleUI*>(nullptr), "HairStyles", "#salonHairStyle", true);
    parts.facialHair = buildProposals(static_cast<SalonFacialHairUI*>(nullptr), "FacialHair", "#salonFacialHair", true);
    parts.makeup = buildProposals(static_cast<SalonMakeupUI*>(nullptr), "Makeup", "#salonMakeup", true);
    parts.outfit = buildProposals(static_cast<SalonOutfitUI*>(nullptr), "Outfits", "#salonOutfit", true);

    {
        GameObject* object = PanelObject(canvas, "HairColours", {450, -10}, {1000, 920});
        auto screenParts = proposalScreen(object, "#salonHairColour", false);
        screenParts.preview = previewUi;
        SalonHairColorUI::Parts colour;
        colour.buttonParent = Ui::Rect(object, "Palette", {0, 100}, {1000, 500})->GetGameObject();
        // Passed as a function because the number of colours is known only once the hair_colour
        // table is read. SalonHairColorUI::PopulateButtons calls it with the table row minus one,
        // so row 1 lands at (-220, 180), row 2 at (220, 180) and row 3 at (-220, 50).
        colour.makeButton = [](GameObject* parent, int index) {
            const Vector2 at{index % 2 == 0 ? -220.0f : 220.0f, 180.0f - 130.0f * static_cast<float>(index / 2)};
            UIButton* button = Ui::Button(parent, "HairColour" + std::to_string(index), at, {400, 110}, Color::White(), kGreyEdge, "", 40);
            // PopulateButtons finds this child by the name "Swatch" in order to colour it.
            // Renaming it here alone would leave the swatches white.
            Ui::Panel(button->GetGameObject(), "Swatch", {-140, 0}, {80, 80}, Color::White())->raycastTarget = false;
            if (auto* label = button->Label())
                label->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({50, 0});
            return button;
        };
        GameObject* costs = PanelObject(object, "Costs", {0, -230}, {600, 80}, {0.98f, 0.9f, 0.6f, 1});
        colour.timeCostLabel = Caption(costs, "Time", {-150, 0}, {260, 70}, 36, "");
        auto* coinImage = Ui::Panel(costs, "Coin", {90, 0}, {50, 50}, Color::White());
        coinImage->sprite = Ui::RoundSprite("ShopCoin", "c", kGold, Ui::Ink);
        coinImage->raycastTarget = false;
        colour.coinCostLabel = Caption(costs, "Coins", {190, 0}, {120, 70}, 36, "0");
        // The shared builder centres the back button. Here it moves left to make room for
        // Continue: at 320 wide, the two cover -360 to -40 and 40 to 360.
        screenParts.cancelButton->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({-200, -380});
        colour.continueButton = KeyButton(object, "Continue", {200, -380}, {320, 90}, "#salonContinue", 38, kPink, kPinkEdge);
        auto* screen = object->AddComponent<SalonHairColorUI>();
        screen->SetParts(colour);
        screen->SetScreenParts(screenParts);
        parts.hairColour = screen;
    }

    // The comparison.
    {
        GameObject* object = PanelObject(canvas, "Compare", {330, 0}, {1160, 960}, {0.98f, 0.95f, 0.9f, 0.9f});
        SalonCompareUI::Parts compare;
        compare.candidateFigure = parts.candidate;
        GameObject* frame = PanelObject(object, "CandidateFrame", {-350, 40}, {380, 640}, {0.93f, 0.88f, 0.95f, 1});
        compare.candidateMirror = Portrait(frame, "CandidatePortrait", {0, 40}, {370, 600});
        // The salon root gets the same mirror as the comparison, so both act on one portrait.
        parts.candidateIcon = compare.candidateMirror;
        compare.bio = BioCardBuilder::Build(object, "CandidateBio", {180, 60});
        GameObject* badge = PanelObject(object, "CandidateStereotype", {180, -340}, {420, 80});
        GameObject* badgeIconObject = Ui::Rect(badge, "Icon", {-170, 0}, {56, 56})->GetGameObject();
        auto* badgeIcon = badgeIconObject->AddComponent<UIImage>();
        badgeIcon->SetAtlas(BioCardBuilder::IconAtlas);
        auto* badgeLabel = Ui::Text(badge, "Label", {30, 0}, {340, 60}, 32, Ui::Ink);
        compare.stereotypeBadge = badge->AddComponent<UIStereotypeDisplay>();
        compare.stereotypeBadge->SetParts(badgeIcon, badgeLabel);
        // Placed exactly over the stereotype badge and slightly taller, 100 against 80. Being
        // built later, it draws on top and covers the badge completely for as long as it is shown.
        compare.revealButton = Ui::HintButton(object, "Reveal", {180, -340}, {420, 100}, GameText::GetString("#salonReveal"));
        compare.backButton = KeyButton(object, "CompareBack", {-350, -390}, {320, 90}, "#salonBack", 38);
        compare.infoMode = object->AddComponent<UIBioInfoModeController>();
        compare.infoModeLabel = Caption(object, "InfoModeLabel", {180, 400}, {700, 50}, 30, "");
        compare.infoModePrompt = compare.infoModeLabel->GetGameObject()->AddComponent<UIInputPromptText>();
        compare.infoModePrompt->SetTextComponent(compare.infoModeLabel);
        auto* compareUi = object->AddComponent<SalonCompareUI>();
        compareUi->typeRevealCost = tuning.typeRevealCost;
        compareUi->SetParts(compare);
        parts.compare = compareUi;
    }
    // The timer and the picker draw over everything else.
    picker->GetGameObject()->GetTransform().SetAsLastSibling();
    // Later siblings draw on top, and these calls run in order, so the timer ends up above the
    // picker. Both were built early because other pieces needed their pointers, which would
    // otherwise leave them beneath the panels added since.
    timerObject->GetTransform().SetAsLastSibling();

    parts.intro = root->AddComponent<SalonStylistIntro>();
    parts.intro->SetMessage(menu.stylistMessage);
    auto* salon = root->AddComponent<SalonSubSceneRoot>();
    // Needs the complete struct, including the intro component added just above it.
    salon->SetParts(parts);
    PrototypeNodeChooser::PlaceIn(*root);
    // From here on the tree is live, so anything that must be in place at activation belongs above
    // this line.
    root->SetActive(true);
}

} // namespace QOVA
