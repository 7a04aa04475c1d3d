/*
 * Builds the menu's object tree in code and hands the finished widgets to the components as Parts
 * structs. Build makes the shade, panel, texts, back button and an empty content container, and
 * returns the menu switched off. No rows exist at that point: the menu receives MakeItem and a
 * placing function as callbacks and calls them once a friends list arrives, so row layout stays
 * here while the menu decides how many rows it needs. SetParts takes a copy of the struct, so it
 * has to come after the fields are filled in.
 */
#include "agency/phone_a_friend/PhoneAFriendBuilder.h"

#include "agency/bio/BioCardBuilder.h"
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
using Platform::Vector2;
using Model::GameText;

// The picture takes no pointer hits, so a click on it still reaches the row's button underneath.
UIImage* Icon(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* object = MiniGameUi::Rect(parent, name, at, size)->GetGameObject();
    auto* image = object->AddComponent<UIImage>();
    image->SetAtlas(BioCardBuilder::IconAtlas);
    image->raycastTarget = false;
    return image;
}

UIPhoneAFriendListItem* MakeItem(GameObject& content) {
    UIButton* button = MiniGameUi::Button(&content, "Friend", {0, 0}, {1100, 120}, {0.99f, 0.96f, 0.93f, 1},
                                          {0.55f, 0.2f, 0.35f, 1}, "", 30);
    GameObject* object = button->GetGameObject();
    UIPhoneAFriendListItem::Parts p;
    p.button = button;
    p.group = object->AddComponent<Engine::UI::CanvasGroup>();
    p.nameLabel = MiniGameUi::Text(object, "Name", {-190, 20}, {420, 56}, 36, MiniGameUi::Ink, Engine::TextAlignment::Left);
    // Names are typed by other players, so markup inside them is shown as plain characters instead
    // of being interpreted.
    p.nameLabel->richText = false;
    p.nameLabel->bold = true;
    p.nameLabel->autoSize = true;
    p.nameLabel->fontSizeMin = 18;
    // A long name shrinks from 36 down to 18 points to fit its 420 wide box.
    p.nameLabel->fontSizeMax = 36;
    p.occupationLabel = MiniGameUi::Text(object, "Occupation", {-190, -28}, {420, 44}, 28, MiniGameUi::Ink,
                                         Engine::TextAlignment::Left);
    GameObject* missing = MiniGameUi::Text(object, "NoAvatar", {250, 0}, {300, 50}, 26, MiniGameUi::Ink)->GetGameObject();
    missing->GetComponent<Engine::UI::Label>()->SetText(GameText::GetString("#phoneAFriendNoAvatar"));
    p.missingAvatar = missing;
    GameObject* pinBack = MiniGameUi::Panel(object, "PinBackground", {-500, 0}, {80, 80}, {0.98f, 0.85f, 0.9f, 1})->GetGameObject();
    pinBack->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    p.pinBackground = pinBack;
    p.pinImage = Icon(object, "Pin", {-500, 0}, {64, 64});
    GameObject* prefs = MiniGameUi::Rect(object, "Preferences", {120, 0}, {140, 60})->GetGameObject();
    p.preferences = prefs;
    p.genderImage = Icon(prefs, "Gender", {-35, 0}, {52, 52});
    UIImage* sexuality = Icon(prefs, "Sexuality", {35, 0}, {52, 52});
    p.sexuality = sexuality->GetGameObject()->AddComponent<UISexualityDisplay>();
    p.sexuality->SetImage(sexuality);
    // This label and the cooldown label occupy the same spot on the row. The list item shows the
    // unsuitable text only while no cooldown is running, so the two don't overlap.
    p.unsuitableLabel = MiniGameUi::Text(object, "Unsuitable", {340, 0}, {380, 60}, 28, {0.75f, 0.15f, 0.25f, 1});
    p.unsuitableLabel->SetText(GameText::GetString("#phoneAFriendUnsuitable"));
    p.cooldownLabel = MiniGameUi::Text(object, "Cooldown", {340, 0}, {380, 60}, 34, {0.2f, 0.35f, 0.6f, 1});
    auto* item = object->AddComponent<UIPhoneAFriendListItem>();
    item->SetParts(p);
    // The button's handler holds an ObjectRef instead of a raw pointer, so a click after the item
    // is gone does nothing.
    Engine::ObjectRef<UIPhoneAFriendListItem> ref(item);
    button->AssignOnClick([ref] {
        if (auto* i = ref.Get()) i->Clicked();
    });
    return item;
}
} // namespace

UIPhoneAFriendMenu* PhoneAFriendBuilder::Build(GameObject* canvas) {
    // Registered before any row is made, since the row icons are drawn from that atlas.
    BioCardBuilder::RegisterIcons();
    GameObject* menuObject = MiniGameUi::Rect(canvas, "PhoneAFriend", {0, 0}, {1920, 1080})->GetGameObject();
    MiniGameUi::Panel(menuObject, "Shade", {0, 0}, {1920, 1080}, {0.1f, 0.05f, 0.12f, 0.75f});
    GameObject* panel = MiniGameUi::Panel(menuObject, "Panel", {0, 0}, {1240, 900}, {0.55f, 0.2f, 0.35f, 1})->GetGameObject();
    auto* title = MiniGameUi::Text(panel, "Title", {0, 390}, {1100, 80}, 50, Color::White());
    title->SetText(GameText::GetString("#phoneAFriendTitle"));
    title->bold = true;
    UIPhoneAFriendMenu::Parts parts;
    parts.interactionGroup = menuObject->AddComponent<Engine::UI::CanvasGroup>();
    parts.content = MiniGameUi::Rect(panel, "Content", {0, 20}, {1100, 620})->GetGameObject();
    auto* error = MiniGameUi::Text(panel, "Error", {0, 20}, {1000, 120}, 36, Color::White());
    error->SetText(GameText::GetString("#phoneAFriendError"));
    parts.errorLabel = error->GetGameObject();
    parts.backButton = MiniGameUi::Button(panel, "Back", {0, -380}, {300, 100}, {0.85f, 0.85f, 0.88f, 1},
                                          {0.35f, 0.35f, 0.4f, 1}, GameText::GetString("#agencyStandInBack"), 40);
    parts.makeItem = MakeItem;
    // Rows are 120 high and set 130 apart, leaving a gap of 10. Position 0 sits at y 250, position
    // 1 at 120 and position 2 at -10.
    parts.placeItem = [](UIPhoneAFriendListItem& item, int position) {
        if (auto* rect = Engine::UI::RectTransform::Of(item.GetGameObject()))
            rect->SetAnchoredPosition({0, 250 - 130.0f * static_cast<float>(position)});
    };
    auto* menu = menuObject->AddComponent<UIPhoneAFriendMenu>();
    menu->SetParts(parts);
    // Switched off only after the parts are set. Show switches it on again and requests the list.
    menuObject->SetActive(false);
    return menu;
}

} // namespace QOVA
