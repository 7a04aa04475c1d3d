/*
 * Builds the level-up screens in code: the message screen, the feature popup, the trait choice and
 * the reward popups. Build makes one canvas, has a helper put each screen on it, and stores the
 * results in the scene root; the pearls popup is built separately on a parent the caller gives.
 * The helpers fill the public fields of the components, and the Looks table gives features and
 * traits the same disc wherever they appear. Each screen is left inactive, so nothing shows until
 * other code turns it on.
 */
#include "menus/level_up/LevelUpScreensBuilder.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "menus/level_up/AmbientRaysAnimation.h"
#include "menus/level_up/BonusResourcePopup.h"
#include "menus/level_up/LevelUpGenericUnlock.h"
#include "menus/level_up/LevelUpMessageScreen.h"
#include "menus/level_up/LevelUpRayImage.h"
#include "menus/level_up/LevelUpPersonalityUnlock.h"
#include "menus/level_up/LevelUpSubSceneRoot.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "model/characters/Character.h"
#include "model/characters/generation/BelvyCharacterCreator.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/characters/Stereotype.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "player_creation/PlayerCreationArt.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/achievements/ExtraPearlAnimation.h"
#include "ui/UIButton.h"
#include "ui/BelvyFaceSprites.h"
#include "ui/BelvyFaceType.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA::LevelUpScreensBuilder {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;
namespace Ui = MiniGameUi;

const Color Plum{0.3f, 0.12f, 0.3f, 1};
const Color LevelGold{1, 0.85f, 0.35f, 1};

// Pictures take no raycasts, so a click on one goes through to the button it decorates or covers.
Engine::UI::Image* Picture(GameObject* parent, const std::string& name, Vector2 at, float size,
                           const Engine::SpritePtr& sprite) {
    auto* image = Ui::Panel(parent, name, at, {size, size}, Color::White());
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

AmbientRaysAnimation* Rays(GameObject* parent, Vector2 at) {
    GameObject* object = Ui::Rect(parent, "Rays", at, {900, 900})->GetGameObject();
    auto* rays = object->AddComponent<AmbientRaysAnimation>();
    // Eight arms in steps of 22.5 degrees run from 0 to 157.5; the next step, 180, would lay a bar
    // along the first one again.
    for (int i = 0; i < 8; ++i) {
        GameObject* arm = Ui::Rect(object, "RayArm" + std::to_string(i), {0, 0}, {900, 900})->GetGameObject();
        // The turn sits on the arm and the bar is its child, so the bar itself keeps a plain,
        // unrotated rectangle. It gets no sprite, which is what makes LevelUpRayImage use its own
        // drawing.
        arm->GetTransform().SetLocalRotation(22.5f * static_cast<float>(i));
        auto* ray = Ui::Rect(arm, "Ray", {0, 0}, {900, 70})->GetGameObject()->AddComponent<LevelUpRayImage>();
        ray->SetColor({1, 0.95f, 0.7f, 0.5f});
        ray->raycastTarget = false;
        rays->_rays.emplace_back(ray);
    }
    return rays;
}

// One picture per visual key: a big disc in its own colour with a short caption, and the line's
// own name under it, so a player tells the unlocks apart at a glance.
struct Look {
    const char* key;
    const char* caption;
    Color fill;
};
// TraitChoice reads the five personality rows by position, as Looks[8 + i], so they must stay at
// indexes 8 to 12 and in the order of the trait table. The other rows are found by key. A new row
// belongs after them, or the 8 must change with it.
const Look Looks[] = {
    {"#kickClientsUnlock", "Out", {0.9f, 0.45f, 0.35f, 1}}, {"#radioUnlock", "FM", {0.45f, 0.7f, 0.95f, 1}},
    {"#chemistryUnlock", "Ch", {0.95f, 0.5f, 0.75f, 1}},    {"#secretsUnlock", "Sh!", {0.6f, 0.45f, 0.9f, 1}},
    {"#belvyUnlock", "B", {1, 0.65f, 0.8f, 1}},             {"#panicUnlock", "!", {0.95f, 0.3f, 0.3f, 1}},
    {"#generic", "", {1, 0.45f, 0.6f, 1}},               {"#belvyMatch", "B+", {1, 0.55f, 0.75f, 1}},
    {"#personalityActiveUnlock", "Ac", {0.95f, 0.65f, 0.3f, 1}},
    {"#personalityControllingUnlock", "Me", {0.75f, 0.85f, 0.35f, 1}},
    {"#personalityIntrovertUnlock", "In", {0.35f, 0.8f, 0.6f, 1}},
    {"#personalityOldUnlock", "Tr", {0.5f, 0.5f, 0.9f, 1}},
    {"#personalityRomanticUnlock", "Ro", {0.9f, 0.35f, 0.6f, 1}},
    {LevelUpMessageScreen::HostessKey, "", {1, 0.45f, 0.6f, 1}},
    {LevelUpMessageScreen::PlayerKey, "", {1, 0.45f, 0.6f, 1}},
};

// The people of the generic picture, as a designer sets them.
struct GenericPeopleTuning {
    float personScale = 1.3f;
    Vector2 personPosition{0, -250};
    std::vector<std::shared_ptr<Model::Character>> people;

    // Reads the tuning file afresh on each call. MirroredPerson calls it too, for the scale and
    // position alone, so the hostess and the player stand where the generic people do.
    static GenericPeopleTuning Load() {
        GenericPeopleTuning t;
        MiniGameTuningReader reader("[LevelUpScreens] ", "tuning/LevelUpScreens.json");
        reader.Number("genericPersonScale", t.personScale, 0.3f, 3);
        reader.Point("genericPersonPosition", t.personPosition);
        // Ids count down from -100, so the people of one load get -100, -101 and so on, each its
        // own.
        std::int32_t id = -100;
        for (const Platform::ContentJson& look : reader["genericPeople"].Records()) {
            auto person = Model::Character::Create(id--);
            auto& appearance = person->Appearance;
            // A look without a body type counts as feminine; a word that is no body type is
            // refused with a message naming the two allowed ones.
            std::string body = "Feminine";
            look.Text("bodyType", body);
            if (!Platform::EnumInfo<Model::BodyType>::TryParse(body, appearance.BodyType))
                look["bodyType"].Refuse("\"Masculine\" or \"Feminine\"");
            // Gender follows from the body type, so the file has no separate entry for it.
            person->Gender = appearance.BodyType == Model::BodyType::Masculine ? Model::Gender::Male : Model::Gender::Female;
            for (const char* group : {"features", "clothing"})
                if (auto rows = look.Record(group))
                    for (const auto& [key, value] : rows->Fields()) {
                        std::int32_t row = 1;
                        // Only a value that Get accepts, within 1 to 999, becomes an entry;
                        // otherwise the feature or garment is left out of the look and the rest
                        // still loads.
                        if (value.Get(row, 1, 999))
                            (std::string(group) == "features" ? appearance.Features : appearance.Clothing)[key] = row;
                    }
            t.people.push_back(person);
        }
        // An empty list is only a warning: the picture is still built, just without people.
        if (t.people.empty()) reader.Warn("no generic people: the generic picture shows only its heart");
        return t;
    }
};

// Each generic person drawn by the rig (kept out of sight) through a mirror on the picture.
void GenericPeople(GameObject* rigsRoot, GameObject* picture, LevelUpMessageScreen& screen) {
    const GenericPeopleTuning tuning = GenericPeopleTuning::Load();
    GameObject* rigs = GameObject::Create("GenericRigs", &rigsRoot->GetTransform());
    // The rigs hang far below the scene, and the hostess and the player get depths of their own
    // (-5200 and -5400), so the groups do not lie on top of each other.
    rigs->GetTransform().SetPosition({0, -5000, 0});
    int i = 0;
    for (const auto& person : tuning.people) {
        const std::string name = "GenericPerson" + std::to_string(++i);
        GameObject* head = Ui::Rect(picture, name, tuning.personPosition, {10, 10})->GetGameObject();
        head->GetTransform().SetLocalScale({tuning.personScale, tuning.personScale, 1});
        auto* mirror = head->AddComponent<UICharacter>();
        mirror->BuildImagePool(96);
        mirror->positionScale = 100;
        SceneCharacter* rig = SceneCharacterBuilder::Create(&rigs->GetTransform(), name + "Rig");
        // The rig is given its person before the mirror is connected to the rig's customizer.
        rig->Setup(person);
        mirror->Setup(rig->GetCharacterCustomizer());
        // The screen keeps a reference to each head, and all of them start hidden, so the picture
        // has no person on it until one is turned on.
        screen._genericHeads.emplace_back(head);
        head->SetActive(false);
    }
}

// One person drawn by the rig (kept out of sight) through a mirror on a picture, as the generic
// people are: the hostess on her own lines, the player on their level.
std::pair<SceneCharacter*, UICharacter*> MirroredPerson(GameObject* rigsRoot, GameObject* picture, const std::string& name,
                                                         float depth) {
    const GenericPeopleTuning tuning = GenericPeopleTuning::Load();
    GameObject* rigs = GameObject::Create(name + "Rigs", &rigsRoot->GetTransform());
    rigs->GetTransform().SetPosition({0, depth, 0});
    GameObject* head = Ui::Rect(picture, name, tuning.personPosition, {10, 10})->GetGameObject();
    head->GetTransform().SetLocalScale({tuning.personScale, tuning.personScale, 1});
    auto* mirror = head->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    mirror->positionScale = 100;
    // The rig comes back without a person, and the mirror without a source; the caller connects
    // both when it knows who is to be drawn.
    return {SceneCharacterBuilder::Create(&rigs->GetTransform(), name + "PersonRig"), mirror};
}

// Children are added from back to front: the button, the backing, the rays, the pictures, then the
// speech bubble. Root is needed besides the canvas because the character rigs hang under it,
// outside the interface.
LevelUpMessageScreen* MessageScreen(GameObject* root, GameObject* canvas) {
    GameObject* object = Ui::Rect(canvas, "LevelUpMessageScreen", {0, 0}, {1920, 1080})->GetGameObject();
    object->AddComponent<Engine::UI::ModalPanel>();
    auto* screen = object->AddComponent<LevelUpMessageScreen>();
    // The whole screen is the button that goes on; drawn first so everything else sits over it.
    UIButton* next = Ui::Button(object, "LevelUpNext", {0, 0}, {1880, 1040}, {0, 0, 0, 0}, {0, 0, 0, 0});
    // The button is fully transparent, so its label is switched off as well.
    if (auto* label = next->Label()) label->GetGameObject()->SetActive(false);
    next->Button()->endsWaitOnSubmit = true;
    screen->_nextButton = next;
    GameObject* backing = Ui::Panel(object, "SoftBacking", {0, 60}, {760, 760}, {1, 0.92f, 0.96f, 0.55f})->GetGameObject();
    backing->GetComponent<Engine::UI::Image>()->sprite = Engine::ShapeSprites::RoundedPanel("LevelUpBacking", 60, 0);
    // The backing lies over the full-screen button; as a raycast target it would swallow clicks in
    // the middle of the screen.
    backing->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    screen->_softBacking = backing;
    screen->_raysAnimation = Rays(object, {0, 60});
    for (const Look& look : Looks) {
        GameObject* picture = Ui::Rect(object, std::string("Picture") + look.key, {0, 60}, {520, 520})->GetGameObject();
        // Both rows do have captions in Looks, but these are dropped here in favour of the face.
        const bool hostess = std::string(look.key) == "#belvyUnlock" || std::string(look.key) == "#belvyMatch";
        // The hostess's own moments show her face, not a caption.
        Picture(picture, "Icon", {0, 0}, 440,
                Ui::RoundSprite(std::string("LevelUp") + look.key, hostess ? "" : look.caption, look.fill, Plum));
        if (hostess) {
            // Her own match gets the happier face, the unlock the ordinary positive one.
            const auto faces = BelvyFaceSprites::Get(std::string(look.key) == "#belvyMatch" ? BelvyFaceType::SuperPositive
                                                                                           : BelvyFaceType::Positive);
            // Without a face sprite the plain disc stays, with neither face nor caption.
            if (!faces.empty()) Picture(picture, "Face", {0, 0}, 320, faces.front());
        }
        screen->_pictures.emplace_back(look.key, picture);
        // The key is wrapped in a std::string so that the text is compared; two bare char pointers
        // would compare addresses.
        if (std::string(look.key) == LevelUpMessageScreen::GenericKey) GenericPeople(root, picture, *screen);
        if (std::string(look.key) == LevelUpMessageScreen::HostessKey) {
            auto [rig, mirror] = MirroredPerson(root, picture, "Hostess", -5200);
            // The hostess is connected once, here, since she comes from her own creator and needs
            // nothing from the player's game.
            rig->Setup(Model::BelvyCharacterCreator::CreateBelvy());
            mirror->Setup(rig->GetCharacterCustomizer());
        }
        if (std::string(look.key) == LevelUpMessageScreen::PlayerKey) {
            auto [rig, mirror] = MirroredPerson(root, picture, "Player", -5400);
            // The player's rig and mirror are handed over unconnected, because the player's look
            // can change between this build and the moment the picture shows.
            screen->_playerRig = rig;
            screen->_playerMirror = mirror;
        }
    }
    // The cast relies on the stereotypes having the values 0 to 9. Their pictures are keyed by the
    // enum's name, while the keys in Looks begin with '#', so the two groups do not collide.
    for (int s = 0; s < 10; ++s) {
        const auto stereotype = static_cast<Model::Stereotype>(s);
        const std::string name = Platform::EnumInfo<Model::Stereotype>::NameOf(stereotype);
        GameObject* picture = Ui::Rect(object, "Picture" + name, {0, 60}, {520, 520})->GetGameObject();
        Picture(picture, "Icon", {0, 0}, 440, PlayerCreationArt::StereotypeIcon(stereotype));
        screen->_pictures.emplace_back(name, picture);
    }
    GameObject* bubbleObject = Ui::Rect(object, "LevelUpSpeech", {-360, -330}, {0, 0})->GetGameObject();
    screen->_ownSpeechBubble = UIWidgetTemplates::BuildSpeechBubble(*bubbleObject);
    // Setup comes after the button, the pictures and the bubble are in place, so that it finds
    // them all.
    screen->Setup();
    object->SetActive(false);
    return screen;
}

// The dim, the rays, the hearts and the icon are layered in the order they are added, with the
// title and Continue last, on top.
LevelUpGenericUnlock* FeaturePopup(GameObject* canvas) {
    GameObject* object = Ui::Rect(canvas, "LevelUpGenericUnlock", {0, 0}, {1920, 1080})->GetGameObject();
    object->AddComponent<Engine::UI::ModalPanel>();
    Ui::Panel(object, "Dim", {0, 0}, {1920, 1080}, {0.1f, 0.05f, 0.12f, 0.55f})->raycastTarget = false;
    auto* popup = object->AddComponent<LevelUpGenericUnlock>();
    popup->_raysAnimation = Rays(object, {0, 80});
    GameObject* hearts = Ui::Rect(object, "Hearts", {0, 80}, {900, 700})->GetGameObject();
    auto* beating = hearts->AddComponent<GenericHeartsAnimation>();
    const Vector2 spots[] = {{-400, 200}, {400, 220}, {-430, -140}, {420, -120}, {-300, -300}, {300, -290}};
    // The six hearts ask for the same sprite name with the same look; only their places differ.
    for (int i = 0; i < 6; ++i)
        beating->_hearts.emplace_back(Picture(hearts, "Heart" + std::to_string(i), spots[i], 90,
                                              Ui::RoundSprite("LevelUpSmallHeart", "<3", {1, 0.5f, 0.65f, 1}, Color::White())));
    popup->_heartsAnimation = beating;
    popup->_heartImage = Picture(object, "BigHeart", {0, 80}, 560, Ui::RoundSprite("LevelUpBigHeart", "", {1, 0.6f, 0.72f, 1}, Color::White()));
    // The icon starts without a sprite, since the feature is not known yet; the popup receives the
    // five possible icons in the fields below.
    popup->_unlockImage = Picture(object, "UnlockIcon", {0, 80}, 360, nullptr);
    // Looks the feature up by key and asks for the disc with the same name, caption and colour as
    // the message screen, so a feature looks alike on both. A key missing from Looks gives a null
    // sprite, not an error.
    auto icon = [](const char* key) {
        for (const Look& look : Looks)
            if (std::string(look.key) == key) return Ui::RoundSprite(std::string("LevelUp") + key, look.caption, look.fill, Plum);
        return Engine::SpritePtr();
    };
    popup->_kickIcon = icon("#kickClientsUnlock");
    popup->_radioIcon = icon("#radioUnlock");
    popup->_chemistryIcon = icon("#chemistryUnlock");
    popup->_juicySecretsIcon = icon("#secretsUnlock");
    popup->_panicButtonIcon = icon("#panicUnlock");
    auto* title = Ui::Text(object, "UnlockTitle", {0, 470}, {1200, 90}, 64, Color::White());
    title->bold = true;
    title->SetText(GameText::GetString("#levelUpNewFeature"));
    popup->_continueButton = Ui::Button(object, "LevelUpContinue", {0, -400}, {420, 120}, LevelGold, {0.55f, 0.38f, 0.1f, 1},
                                        GameText::GetString("#levelUpContinue"), 52);
    Engine::ObjectRef<LevelUpGenericUnlock> ref(popup);
    // The handler holds an object reference instead of the raw pointer, so a click after the popup
    // is gone does nothing.
    popup->_continueButton.Get()->AssignOnClick([ref] {
        if (auto* p = ref.Get()) p->Close();
    });
    object->SetActive(false);
    return popup;
}

LevelUpPersonalityUnlock* TraitChoice(GameObject* canvas) {
    GameObject* object = Ui::Rect(canvas, "LevelUpPersonalityUnlock", {0, 0}, {1920, 1080})->GetGameObject();
    object->AddComponent<Engine::UI::ModalPanel>();
    Ui::Panel(object, "Dim", {0, 0}, {1920, 1080}, {0.1f, 0.05f, 0.12f, 0.6f})->raycastTarget = false;
    auto* choice = object->AddComponent<LevelUpPersonalityUnlock>();
    GameObject* titleObject = Ui::Rect(object, "TraitTitle", {0, 400}, {1400, 160})->GetGameObject();
    choice->_belvyMessage = UIWidgetTemplates::BuildBelvyMessageTitle(*titleObject);
    Engine::ObjectRef<LevelUpPersonalityUnlock> ref(choice);
    const auto& table = LevelUpPersonalityUnlock::TraitTable();
    // Parallel to the trait table: caption i belongs to row i, as does Looks[8 + i]. Reordering
    // one of the three would put a wrong caption or colour on a trait without any error.
    const char* captions[] = {"Ac", "Me", "In", "Tr", "Ro"};
    for (int i = 0; i < LevelUpPersonalityUnlock::Traits; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const std::string key = table[index].key;
        // The columns stand at -720, -360, 0, 360 and 720; at 320 wide they leave gaps of 40.
        const Vector2 at{-720.0f + 360.0f * static_cast<float>(i), 40};
        // The topic already open: its picture instead of a button.
        GameObject* image = Ui::Rect(object, "TraitImage" + std::to_string(i + 1), at, {320, 420})->GetGameObject();
        Picture(image, "Icon", {0, 60}, 220, Ui::RoundSprite(std::string("LevelUp") + key, captions[i], Looks[8 + i].fill, Plum));
        auto* done = Ui::Text(image, "Open", {0, -130}, {320, 100}, 34, Color::White());
        done->SetText(GameText::GetString(key));
        // Picture and button share the same spot, and both are built for every trait; the choice's
        // Show turns on one of the two, depending on whether the topic is open.
        choice->_traitImages[index] = image;
        UIButton* button = Ui::Button(object, "TraitButton" + std::to_string(i + 1), at, {320, 420},
                                      PlayerCreationArt::OptionFace, PlayerCreationArt::OptionEdge);
        // The button's own label is hidden because the icon and the caption below it take its
        // place.
        if (auto* label = button->Label()) label->GetGameObject()->SetActive(false);
        Picture(button->GetGameObject(), "Icon", {0, 60}, 200,
                Ui::RoundSprite(std::string("LevelUp") + key, captions[i], Looks[8 + i].fill, Plum));
        auto* caption = Ui::Text(button->GetGameObject(), "Caption", {0, -130}, {300, 100}, 34, Plum);
        caption->SetText(GameText::GetString(key));
        // The key is captured by value, since the loop's string is gone long before a click.
        button->AssignOnClick([ref, key] {
            if (auto* c = ref.Get()) c->OnTraitSelected(key);
        });
        choice->_traitButtons[index] = button;
    }
    choice->_continueButton = Ui::Button(object, "TraitContinue", {0, -400}, {420, 120}, LevelGold, {0.55f, 0.38f, 0.1f, 1},
                                         GameText::GetString("#levelUpContinue"), 52);
    // Show hides this button and a selection brings it back, so a press normally finds a trait
    // chosen; OnContinuePressed still ignores one that does not.
    choice->_continueButton.Get()->AssignOnClick([ref] {
        if (auto* c = ref.Get()) c->OnContinuePressed();
    });
    object->SetActive(false);
    return choice;
}

// The shared look of the two reward pop-ups: a card with its title, the currency's token, the
// amount, stars around it and the flight's start; the whole card is the skip button.
template <class Popup>
Popup* RewardPopup(GameObject* parent, const char* name, const char* titleKey, const char* token,
                   const std::string& tokenCaption, Color tokenFill, Color card) {
    GameObject* object = Ui::Panel(parent, name, {0, 0}, {760, 420}, card)->GetGameObject();
    // Modal, and its only control is the skip: Enter or a pad's press skips as a click does.
    object->AddComponent<Engine::UI::ModalPanel>();
    auto* popup = object->AddComponent<Popup>();
    UIButton* skip = Ui::Button(object, "Skip", {0, 0}, {760, 420}, {0, 0, 0, 0}, {0, 0, 0, 0});
    if (auto* label = skip->Label()) label->GetGameObject()->SetActive(false);
    popup->_skipButton = skip;
    // The reference is to the base class, so Popup must derive from BonusResourcePopup; Skip is
    // called through it for coins and pearls alike.
    Engine::ObjectRef<BonusResourcePopup> ref(popup);
    skip->AssignOnClick([ref] {
        if (auto* p = ref.Get()) p->Skip();
    });
    auto* title = Ui::Text(object, "Title", {0, 110}, {700, 90}, 60, Plum);
    title->bold = true;
    title->SetText(GameText::GetString(titleKey));
    popup->_titleText = title;
    // The token's name is both the object's name and part of the sprite's, so each currency needs
    // its own or they would ask for the same sprite.
    Picture(object, token, {-110, -30}, 130, Ui::RoundSprite(std::string("LevelUp") + token, tokenCaption, tokenFill, Plum));
    auto* amount = Ui::Text(object, "Amount", {90, -30}, {260, 120}, 84, Plum);
    amount->bold = true;
    // The amount gets no text here; only the title is fixed when the card is built.
    popup->_amountLabel = amount;
    GameObject* stars = Ui::Rect(object, "Stars", {0, 0}, {760, 420})->GetGameObject();
    const Vector2 spots[] = {{-330, 170}, {330, 170}, {-340, -150}, {340, -150}, {0, 200}};
    for (int i = 0; i < 5; ++i)
        Picture(stars, "Star" + std::to_string(i), spots[i], 110, Ui::RoundSprite("LevelUpStar", "*", LevelGold, Plum));
    popup->_stars = stars;
    return popup;
}

BonusCoinsPopup* CoinsPopup(GameObject* canvas) {
    auto* popup = RewardPopup<BonusCoinsPopup>(canvas, "BonusCoinsPopup", "#levelUpDailyBonus", "Coin", "$", LevelGold,
                                               {0.98f, 0.95f, 0.9f, 1});
    // The flight starts from a rectangle 150 below the card's centre, a child of the card, so it
    // is hidden and shown along with it.
    GameObject* flightParent = Ui::Rect(popup->GetGameObject(), "Flight", {0, -150}, {400, 100})->GetGameObject();
    popup->_extraCoinAnimation = ExtraCoinAnimation::Create(flightParent);
    popup->GetGameObject()->SetActive(false);
    return popup;
}
} // namespace

// Kept apart from Build: the caller chooses the parent and keeps the returned pointer, as no field
// of the level-up scene is set here. It shares the card layout with the coins and differs in
// title, token, colours and flight.
BonusPearlsPopup* BuildPearlsPopup(GameObject* parent) {
    auto* popup = RewardPopup<BonusPearlsPopup>(parent, "BonusPearlsPopup", "#letterBonusPearls", "Pearl", "o",
                                                {0.88f, 0.92f, 1, 1}, {0.93f, 0.95f, 1, 1});
    GameObject* flightParent = Ui::Rect(popup->GetGameObject(), "Flight", {0, -150}, {400, 100})->GetGameObject();
    popup->_extraPearlAnimation = ExtraPearlAnimation::Create(flightParent);
    popup->GetGameObject()->SetActive(false);
    return popup;
}

void Build(GameObject* root, LevelUpSubSceneRoot& levelUp) {
    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->SetName("LevelUpCanvas");
    // The sorting order decides how this canvas stacks against others: it draws over those with an
    // order below 20.
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 20;
    // The only helper that also takes the root, for its character rigs.
    levelUp._levelUpMessageScreen = MessageScreen(root, canvas);
    levelUp._levelUpGenericUnlock = FeaturePopup(canvas);
    levelUp._levelUpPersonalityUnlock = TraitChoice(canvas);
    levelUp._bonusCoinsPopup = CoinsPopup(canvas);
}

} // namespace QOVA::LevelUpScreensBuilder
