/*
 * Adds the pins, player card and view-mode buttons to the main menu's panel, builds the hidden
 * player card on a canvas of its own, and has the street's secrets built. Build is the entry point
 * and Summary does the card. Summary creates the widgets and sprites and stores them in the fields
 * of MainMenuPlayerSummary, whose Setup later fills them from the game state. What the menu needs
 * afterwards goes into the shared parts struct, which must already hold rootUI when Build is
 * called.
 */
#include "menus/main_menu/MainMenuPinsAndViewBuilder.h"

#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "menus/main_menu/MainMenuPlayerSummary.h"
#include "menus/view_mode/AgencyViewModeController.h"
#include "menus/view_mode/StreetSecretsBuilder.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/characters/Horoscope.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "player_creation/PlayerCreationArt.h"
#include "ui/UIButton.h"

namespace QOVA::MainMenuPinsAndViewBuilder {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;
namespace Ui = MiniGameUi;
namespace Art = PlayerCreationArt;

const Color CardColour{0.98f, 0.95f, 0.9f, 1};
const Color Caption{0.35f, 0.25f, 0.4f, 1};

// A square image with a white tint, so a sprite set on it keeps its own colours. It ignores
// raycasts because it is only a picture and must not take clicks. The sprite comes later, from
// MainMenuPlayerSummary::Setup.
Engine::UI::Image* Icon(GameObject* parent, const std::string& name, Vector2 at, float size = 90) {
    auto* image = Ui::Panel(parent, name, at, {size, size}, Color::White());
    image->raycastTarget = false;
    return image;
}

// Position and size give a rectangle around its centre, so the text starts at x minus half the
// width: the birthday at x 40 and width 300 starts at -110, just right of the gender icon that
// ends at -130. To move a column's left edge, change x and width together.
Engine::UI::Label* Line(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, float font,
                        const std::string& text = {}) {
    auto* label = Ui::Text(parent, name, at, size, font, Ui::Ink, Engine::TextAlignment::Left);
    // Captions pass their text here. The value labels pass none and stay blank until Setup writes
    // them.
    if (!text.empty()) label->SetText(text);
    return label;
}

// Returns the card's component and also writes the close button into parts. The component sits on
// the backdrop, so its Show and Hide switch the dimmed background and the card together.
MainMenuPlayerSummary* Summary(GameObject* root, GameObject* canvas, MainMenuSceneRoot::Parts& parts) {
    // Covers the full 1920x1080 canvas at 60% opacity, so the menu stays dimly visible behind the
    // card.
    GameObject* backdrop = Ui::Panel(canvas, "PlayerSummary", {0, 0}, {1920, 1080}, {0.1f, 0.05f, 0.15f, 0.6f})
                               ->GetGameObject();
    backdrop->AddComponent<Engine::UI::ModalPanel>();
    GameObject* card = Ui::Panel(backdrop, "Card", {0, 10}, {1500, 900}, CardColour)->GetGameObject();
    auto* summary = backdrop->AddComponent<MainMenuPlayerSummary>();

    // The player drawn from their own rig, kept out of sight and mirrored into the card.
    GameObject* rigs = GameObject::Create("SummaryRigs", &root->GetTransform());
    // The rig hangs under the scene root rather than the backdrop, so hiding the card does not
    // switch the rig off with it.
    rigs->GetTransform().SetPosition({0, -5000, 0});
    summary->_sceneCharacter = SceneCharacterBuilder::Create(&rigs->GetTransform(), "SummaryRig");
    // The backing has the portrait's size but sits 310 higher: the portrait's own position lies 40
    // above the backing's lower edge.
    Ui::Panel(card, "PortraitBacking", {-480, -20}, {440, 700}, {0.85f, 0.8f, 0.92f, 1})->raycastTarget = false;
    auto* mirror = Ui::Rect(card, "Portrait", {-480, -330}, {440, 700})->GetGameObject()->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    // The 700 is the portrait's height from the rectangle above, giving a scale of about 134.6.
    // Change both together, or the figure no longer matches its frame.
    mirror->DrawAtScale(700 / 5.2f);
    summary->_uiCharacter = mirror;

    auto* name = Ui::Text(card, "Name", {-480, 380}, {460, 80}, 52, Ui::Ink);
    name->bold = true;
    summary->_nameLabel = name;
    // The right column: left-aligned labels start at their rectangle's left edge.
    summary->_genderImage = Icon(card, "Gender", {-170, 260}, 80);
    summary->_birthdateLabel = Line(card, "Birthday", {40, 260}, {300, 70}, 36);
    summary->_horoscopeImage = Icon(card, "StarSign", {270, 260}, 80);
    summary->_horoscopeLabel = Line(card, "StarSignName", {460, 260}, {240, 70}, 36);

    Line(card, "LikesCaption", {-30, 170}, {340, 56}, 34, GameText::GetString("#summaryLikes"))->SetColor(Caption);
    summary->_attractedToImage = Icon(card, "AttractedTo", {-170, 100}, 80);
    Line(card, "EyesCaption", {-30, 100}, {160, 60}, 32, GameText::GetString("#summaryEyes"));
    // The grey is what shows when the player's preference is empty or has no row in the colour
    // table, since Setup then leaves the image alone. The hair swatch works the same way.
    summary->_eyeColorImage = Ui::Panel(card, "EyeColour", {100, 100}, {64, 64}, {0.6f, 0.6f, 0.6f, 1});
    Line(card, "HairCaption", {230, 100}, {160, 60}, 32, GameText::GetString("#summaryHair"));
    summary->_hairColorImage = Ui::Panel(card, "HairColour", {360, 100}, {64, 64}, {0.6f, 0.6f, 0.6f, 1});
    Line(card, "VegetarianCaption", {-60, 10}, {300, 60}, 32, GameText::GetString("#summaryVegetarian"));
    summary->_vegetarianImage = Icon(card, "Vegetarian", {130, 10}, 64);
    Line(card, "HoroscopeCaption", {330, 10}, {260, 60}, 32, GameText::GetString("#summaryHoroscope"));
    summary->_believesInHoroscopeImage = Icon(card, "BelievesInHoroscope", {520, 10}, 64);

    Line(card, "TraitsCaption", {-30, -80}, {340, 56}, 34, GameText::GetString("#summaryTraits"))->SetColor(Caption);
    for (int i = 0; i < MainMenuPlayerSummary::Traits; ++i) {
        // Rows go down in steps of 62, six more than their height of 56. The first sits at -140
        // and the fifth at -388, still inside the card, whose lower edge is at -450.
        const float y = -140.0f - 62.0f * static_cast<float>(i);
        summary->_personalityImages[static_cast<std::size_t>(i)] = Icon(card, "Trait" + std::to_string(i + 1), {-170, y}, 56);
        summary->_personalityLabels[static_cast<std::size_t>(i)] =
            Line(card, "TraitLabel" + std::to_string(i + 1), {190, y}, {640, 56}, 32);
        // Setup takes the first sprite when the trait's flag is set and the second when it is not,
        // so the order true, false has to stay.
        summary->_traitSprites[static_cast<std::size_t>(i)] = {Art::TraitIcon(i, true), Art::TraitIcon(i, false)};
    }

    summary->_maleIcon = Art::GenderIcon(Model::Gender::Male);
    summary->_femaleIcon = Art::GenderIcon(Model::Gender::Female);
    summary->_nonBinaryIcon = Art::GenderIcon(Model::Gender::NonBinary);
    // The array index is the sign's enum number, and Setup looks the icon up with the same cast.
    // The 12 here must match the size of _starSignIcons.
    for (int sign = 0; sign < 12; ++sign)
        summary->_starSignIcons[static_cast<std::size_t>(sign)] = Art::StarSignIcon(static_cast<Model::Horoscope>(sign));
    using Model::AttractedTo;
    summary->_menIcon = Art::AttractionIcon(AttractedTo::Men);
    summary->_womenIcon = Art::AttractionIcon(AttractedTo::Women);
    summary->_menWomenIcon = Art::AttractionIcon(AttractedTo::MenWomen);
    summary->_likesNonBinaryIcon = Art::AttractionIcon(AttractedTo::NonBinary);
    summary->_nonBinaryAndMenIcon = Art::AttractionIcon(AttractedTo::NonBinaryAndMen);
    summary->_nonBinaryAndWomenIcon = Art::AttractionIcon(AttractedTo::NonBinaryAndWomen);
    summary->_allIcon = Art::AttractionIcon(AttractedTo::All);
    // One yes and one no sprite serve both the vegetarian and the horoscope belief images.
    summary->_yesIcon = Ui::RoundSprite("SummaryYes", GameText::GetString("#summaryYes"), {0.3f, 0.75f, 0.4f, 1}, Color::White());
    summary->_noIcon = Ui::RoundSprite("SummaryNo", GameText::GetString("#summaryNo"), {0.8f, 0.3f, 0.35f, 1}, Color::White());

    parts.closeSummaryButton = Ui::Button(card, "CloseSummary", {580, 380}, {260, 90}, {0.85f, 0.85f, 0.88f, 1},
                                          {0.35f, 0.35f, 0.4f, 1}, GameText::GetString("#summaryClose"), 44);
    // Hidden last, once the widgets are in place. It stays so until Show is called.
    backdrop->SetActive(false);
    return summary;
}
} // namespace

// A null camera only skips the raycaster; the rest is still built. The root takes the card's
// canvas and the street's objects, while the three buttons go under the panel.
void Build(GameObject* root, GameObject* panel, Engine::Camera* camera, MainMenuSceneRoot::Parts& parts) {
    // Clicks reach the posts, mushrooms and UFO in the street.
    if (camera) camera->GetGameObject()->AddComponent<Engine::UI::Physics2DRaycaster>();
    // Each pair is one button's fill and its darker edge.
    const Color rose{0.95f, 0.7f, 0.85f, 1}, roseEdge{0.5f, 0.2f, 0.4f, 1};
    const Color mint{0.65f, 0.9f, 0.8f, 1}, mintEdge{0.15f, 0.45f, 0.35f, 1};
    const Color sand{0.95f, 0.85f, 0.7f, 1}, sandEdge{0.5f, 0.35f, 0.2f, 1};
    // The three buttons share y -278, and their x values equal the default x of the ID card, shop
    // and play buttons below them. These numbers are fixed, so moving the lower row in
    // tuning/MainMenu.json does not move this one.
    parts.belvyPinsButton = Ui::Button(panel, "BelvyPinsButton", {-700, -278}, {300, 80}, rose, roseEdge,
                                       GameText::GetString("#mainMenuPins"), 44);
    // Overlaps the button's upper right corner, reaching 35 past its right edge and 18 above its
    // top.
    parts.newPinsLabel = Ui::Panel(parts.belvyPinsButton->GetGameObject(), "NewPins", {130, 38}, {110, 40},
                                   {0.95f, 0.2f, 0.35f, 1})
                             ->GetGameObject();
    // The mark lies over the button, so it must let clicks through to it.
    parts.newPinsLabel->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    Ui::Text(parts.newPinsLabel, "NewPinsText", {0, 0}, {106, 40}, 26, Color::White())
        ->SetText(GameText::GetString("#shopNew"));
    parts.summaryButton = Ui::Button(panel, "PlayerSummaryButton", {-40, -278}, {300, 80}, sand, sandEdge,
                                     GameText::GetString("#mainMenuSummary"), 44);
    parts.viewModeButton = Ui::Button(panel, "ViewModeButton", {620, -278}, {300, 80}, mint, mintEdge,
                                      GameText::GetString("#mainMenuView"), 44);

    // The card gets a canvas apart from the menu's, outside the panel that carries the menu's
    // CanvasGroup. The sorting order of 10 puts it above canvases with a lower order.
    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->SetName("PlayerSummaryCanvas");
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    parts.playerSummary = Summary(root, canvas, parts);

    // Uses parts.rootUI, so the caller has to set that before calling Build.
    const StreetSecretsBuilder::Built street = StreetSecretsBuilder::Build(root, parts.rootUI);
    parts.agencyViewModeController = street.viewMode;
    parts.secretModeSequenceController = street.secrets;
    parts.elfMushroomPuzzleController = street.mushrooms;
    // Entering view mode puts the focus on its back button, and leaving it returns the focus to
    // the button that opened it. Each link is made only when both ends exist.
    if (street.viewMode && street.backButton) street.viewMode->_focusOnEnter = street.backButton->GetGameObject();
    if (street.viewMode && parts.viewModeButton) street.viewMode->_focusOnExit = parts.viewModeButton->GetGameObject();
}

} // namespace QOVA::MainMenuPinsAndViewBuilder
