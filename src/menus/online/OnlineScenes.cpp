/*
 * Builds the whole object tree of the online scene in code: shared context first, then modal
 * windows, then four menus, all under one root that stays inactive until the wiring is finished. A
 * Context travels through the builders and carries the tuning, the parents for off-screen rigs and
 * buildings, and the one on-screen keyboard, so those must be filled in before a menu is built.
 * The menu builders create widgets, collect pointers to them in a Parts struct and hand that over
 * with SetParts, which makes the menus the users of objects made here. List rows are not created
 * up front; the list menus receive makeItem and placement callbacks that keep their own copies of
 * what they need. The four menus share a single set of confirmation, error and loading windows.
 */
#include "menus/online/OnlineScenes.h"

#include "agency/bio/BioCardBuilder.h"
#include "characters/CharacterArt.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "shell/ScreenDimImage.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/OnScreenKeyboardReceiver.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "menus/exterior/AgencyBuildingBuilder.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "menus/online/AgencyComparisonRenderer.h"
#include "menus/online/OnlineFriendComparisonUI.h"
#include "menus/online/OnlineFriendManagementUI.h"
#include "menus/online/OnlineMainMenuUI.h"
#include "menus/online/OnlineMenuModals.h"
#include "menus/online/OnlineSignInMenuUI.h"
#include "menus/online/OnlineSubSceneRoot.h"
#include "menus/online/UIConfirmationModalWindow.h"
#include "menus/online/UIErrorModalWindow.h"
#include "menus/online/UILoadingModalWindow.h"
#include "menus/online/UIOnlineFriendHighscoreListItem.h"
#include "menus/online/UIOnlineFriendManagementListItem.h"
#include "menus/online/UIOnlinePlayerComparisonBio.h"
#include "menus/online/UIOnlinePortrait.h"
#include "agency/bio/UISexualityDisplay.h"
#include "date/conversation/PersonalityTraitPanels.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "shell/pause/UICancelButton.h"
#include "ui/TextFieldTools.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"
#include "ui/UIInputPromptText.h"
#include "ui/UIMultiInputTypeInputField.h"
#include "ui/UINameBadge.h"
#include "ui/UINameBadgeTemplates.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Engine::UI::Label;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;
namespace Ui = MiniGameUi;

// The initial values are the fallback look: Load starts from them and passes the fields to the
// reader by reference, so a field the reader does not write keeps the value given here.
struct OnlineTuning {
    std::string siteAddress = "https://www.qova-game.example";
    // Serves as both the spacing between list entries and the base for row sizes. At 96 a row is
    // 88 tall, which leaves a gap of 8, its portrait is 80 square and its labels are 76 tall.
    // Changing it therefore resizes and respaces both friend lists together.
    float rowHeight = 96;
    Color backdrop{0.32f, 0.2f, 0.42f, 0.96f};
    Color card{0.97f, 0.93f, 0.98f, 1};

    static OnlineTuning Load() {
        OnlineTuning t;
        MiniGameTuningReader reader("[Online] ", "tuning/Online.json");
        reader.Text("siteAddress", t.siteAddress);
        // 60 and 160 are the limits handed over with the row height. The rows subtract up to 20
        // from it for their contents, so a value near zero would give labels and portraits no
        // usable size.
        reader.Number("rowHeight", t.rowHeight, 60, 160);
        reader.Colour("backdrop", t.backdrop);
        reader.Colour("card", t.card);
        return t;
    }
};

// Fill and edge colours come in pairs for buttons. VioletEdge and RoseEdge also colour titles,
// headers and some labels, so changing one of them alters text as well as button outlines.
const Color Violet{0.75f, 0.65f, 0.95f, 1}, VioletEdge{0.35f, 0.25f, 0.55f, 1};
const Color Green{0.55f, 0.88f, 0.6f, 1}, GreenEdge{0.15f, 0.45f, 0.2f, 1};
const Color Grey{0.85f, 0.85f, 0.88f, 1}, GreyEdge{0.4f, 0.4f, 0.45f, 1};
const Color Rose{0.98f, 0.6f, 0.7f, 1}, RoseEdge{0.55f, 0.15f, 0.3f, 1};
const Color Gold{0.98f, 0.82f, 0.4f, 1}, GoldEdge{0.55f, 0.38f, 0.1f, 1};

// Makes a label whose text comes from a text key, run through symbol replacement, and lets it wrap
// inside the given size. The label is returned so a caller can reach its object, as the friend
// list headers do.
Label* KeyText(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, float font, const char* key,
               Color colour = Ui::Ink) {
    Label* label = Ui::Text(parent, name, at, size, font, colour);
    label->SetText(GameText::GetStringAndReplaceSymbols(key));
    label->wordWrapping = true;
    return label;
}

// Unlike KeyText, this looks the key up with plain GetString, so a button caption does not pass
// through symbol replacement here.
UIButton* KeyButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, Color fill, Color edge,
                    const char* key, float font = 40) {
    return Ui::Button(parent, name, at, size, fill, edge, GameText::GetString(key), font);
}

// The back button, pressed by the interface cancel as well.
UIButton* BackButton(GameObject* parent) {
    // The position is fixed so that the button sits at the same top left spot on every menu that
    // uses it. It is parented to the menu's root rather than to a panel, so switching panels
    // leaves it in place.
    UIButton* back = KeyButton(parent, "BackButton", {-820, 475}, {240, 90}, Grey, GreyEdge, "#onlineBack", 40);
    back->GetGameObject()->AddComponent<UICancelButton>()->SetButton(back);
    return back;
}

// The shared inputs of the builders. The pointers are borrowed: the objects belong to the scene
// tree. The struct itself is a local of BuildScene, so anything that outlives the build, such as
// the row callbacks, has to hold a copy and not a reference.
struct Context {
    Engine::Transform* rigs = nullptr;
    // Where the compared buildings stand, far from anything else.
    Engine::Transform* buildings = nullptr;
    OnlineTuning tuning;
    // Copied into the Parts of the sign-in and friend management menus while they are built, so it
    // must be set before either builder runs; setting it later would leave them with null.
    Engine::UI::OnScreenKeyboard* keyboard = nullptr;
};

// A person drawn by the rig inside a frame that clips them: a whole figure in a tall frame, head
// and shoulders in a small one.
UIOnlinePortrait* Portrait(Context& c, GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    // Layers one portrait: a frame image with a mask, a placeholder with a question mark, and a
    // scaled stand holding the mirror that shows the rig. The size passed in decides both the crop
    // and the scale, so the same function serves the small list rows and the large figures.
    auto* rect = Ui::Rect(parent, name, at, size);
    GameObject* go = rect->GetGameObject();
    auto* frame = go->AddComponent<Engine::UI::Image>();
    frame->SetColor({0.88f, 0.84f, 0.93f, 1});
    // Portraits sit on top of row buttons, so the frame and the placeholder give up pointer hits
    // and let the button underneath receive them.
    frame->raycastTarget = false;
    go->AddComponent<Engine::UI::Mask>();
    auto* missing = Ui::Panel(go, "MissingAvatar", {0, 0}, size, {0.55f, 0.5f, 0.6f, 1});
    missing->raycastTarget = false;
    Ui::Text(missing->GetGameObject(), "Mark", {0, 0}, size, size.y * 0.5f, Color::White())->SetText("?");
    // The rig's origin sits at the chest; its head ends about this many art pixels above it. A small
    // frame shows head and shoulders, a tall one the person from the waist up.
    constexpr float HeadTop = 310;
    // The number of art pixels that should fill nine tenths of the frame's height. Frames under
    // 200 tall show 200 of them, the others 300. An 80 tall row portrait gets a scale of 80 * 0.9
    // / 200 = 0.36, while a 420 tall one gets 420 * 0.9 / 300 = 1.26.
    const float shown = size.y < 200 ? 200.0f : 300.0f;
    const float scale = size.y * 0.9f / shown;
    // Lowers the stand so that the top of the head lands at 0.45 of the height above the centre,
    // just inside the upper edge. For an 80 tall frame that is 36 - 0.36 * 310 = -75.6; adding the
    // head's 111.6 gives 36, which is 4 below the edge at 40.
    auto* stand = Ui::Rect(go, name + "Stand", {0, size.y * 0.45f - scale * HeadTop}, {10, 10});
    stand->GetTransform().SetLocalScale({scale, scale, 1});
    auto* mirror = Ui::Rect(stand->GetGameObject(), name + "Mirror", {0, 0}, {10, 10})->GetGameObject()->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    // Rig units become the art's own pixels; the stand's scale sizes the person.
    mirror->positionScale = CharacterArt::PixelsPerUnit;
    auto* portrait = go->AddComponent<UIOnlinePortrait>();
    portrait->uiCharacter = mirror;
    // The rig is parented under c.rigs and not inside the frame, so the frame's scale and mask do
    // not apply to it, and disabling or moving the frame does not reach it through the hierarchy.
    portrait->sceneCharacter = SceneCharacterBuilder::Create(c.rigs, name + "Rig");
    portrait->missingAvatar = missing->GetGameObject();
    // Called once the mirror, the rig and the placeholder have been assigned, so it acts on a
    // fully connected portrait.
    portrait->HideAll();
    return portrait;
}

// Builds a name badge from the shared template and adapts it to this scene. The template supplies
// the widgets; the rig is made here because it has to live under c.rigs with the others.
UINameBadge* Badge(Context& c, GameObject* parent, const std::string& name, Vector2 at) {
    GameObject* go = Ui::Rect(parent, name, at, {UINameBadgeTemplates::Width, UINameBadgeTemplates::Height})->GetGameObject();
    UINameBadge* badge = UINameBadgeTemplates::BuildNameBadge(*go);
    // The badge is still under the inactive scene root here, so the flag is in place before the
    // badge can become active. The owning menu is then the one to set the badge up.
    badge->setupOnLoad = false;
    // The main pin is drawn from the bio icons, like the pins on the rows.
    if (auto* pin = badge->belvyPinImage.Get()) pin->SetAtlas(BioCardBuilder::IconAtlas);
    // The portrait keeps inside its frame.
    if (auto* mirror = badge->uiCharacter.Get()) mirror->GetGameObject()->AddComponent<Engine::UI::RectMask>();
    badge->sceneCharacter = SceneCharacterBuilder::Create(c.rigs, name + "Rig");
    return badge;
}

// A text entry: the field for pointer and keys, and its twin bound to the on-screen keyboard.
UIMultiInputTypeInputField* Field(Context& c, GameObject* parent, const std::string& name, Vector2 at,
                                  const char* captionKey) {
    // The caption is centred 560 to the left of the entry. With the entry at x = 200 it covers
    // -150 to 550 and the caption -560 to -160, so a gap of 10 remains. Widening either one means
    // changing this offset.
    KeyText(parent, name + "Caption", {at.x - 560, at.y}, {400, 70}, 36, captionKey);
    auto* back = Ui::Panel(parent, name, at, {700, 80}, Color::White());
    GameObject* go = back->GetGameObject();
    go->AddComponent<Engine::UI::Button>();
    // Both faces come from this one lambda, so their size, font and limits cannot drift apart; a
    // difference would show when the entry changes from one to the other.
    auto face = [&](const std::string& faceName) {
        auto* rect = Ui::Rect(go, faceName, {0, 0}, {700, 80});
        rect->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 1});
        auto* input = rect->GetGameObject()->AddComponent<Engine::UI::InputField>();
        Label* text = Ui::Text(rect->GetGameObject(), faceName + "Text", {0, 0}, {670, 70}, 38, Ui::Ink,
                               Engine::TextAlignment::Left);
        // Typed text must appear exactly as entered. With rich text on, characters that look like
        // markup could be taken as formatting instead of being shown.
        text->richText = false;
        input->textComponent = text;
        // The limit applies to both faces alike, so text that fits in one also fits in the other.
        input->characterLimit = 64;
        return input;
    };
    Engine::UI::InputField* field = face("Field");
    Engine::UI::InputField* padField = face("PadField");
    // The receiver sits on the same object as the pad face and is what links that face to the
    // on-screen keyboard. The plain face gets none.
    auto* receiver = padField->GetGameObject()->AddComponent<Engine::UI::OnScreenKeyboardReceiver>();
    receiver->field = padField;
    auto* entry = go->AddComponent<UIMultiInputTypeInputField>();
    entry->SetFaces(field, receiver);
    (void)c;
    return entry;
}

// Makes a button with an empty caption and gives its label to the prompt component, which supplies
// the text. Setting the caption through the button as well would have two writers on one label.
UIInputPromptText* Prompt(GameObject* parent, const std::string& name, Vector2 at) {
    UIButton* button = Ui::Button(parent, name, at, {900, 70}, {0.97f, 0.93f, 0.98f, 1}, {0.75f, 0.65f, 0.85f, 1}, "", 32);
    // The prompt sits on its button, so the menu finds both.
    auto* prompt = button->GetGameObject()->AddComponent<UIInputPromptText>();
    prompt->SetTextComponent(button->Label());
    return prompt;
}

// A full-screen container for one menu, inactive from the start. The builders add their widgets to
// it in that state, and none of them switches it on.
GameObject* MenuRoot(GameObject* canvas, const std::string& name) {
    GameObject* go = Ui::Rect(canvas, name, {0, 0}, {1920, 1080})->GetGameObject();
    go->SetActive(false);
    return go;
}

// Adds a menu component and fills in the two members the four menus have in common. A new menu
// type must expose _menuModals and _canvasGroup to be usable here. The canvas group sits on the
// menu's root, so it covers all of the menu's widgets.
template <class Menu>
Menu* AddMenu(GameObject* go, OnlineMenuModals* modals) {
    auto* menu = go->AddComponent<Menu>();
    menu->_menuModals = modals;
    menu->_canvasGroup = go->AddComponent<Engine::UI::CanvasGroup>();
    return menu;
}

// Creates the register, sign-in and forgotten password panels at the same place and size, one over
// the other. Which of them is visible is left to the menu; nothing is hidden here except the menu
// root.
OnlineSignInMenuUI* BuildSignIn(Context& c, GameObject* canvas, OnlineMenuModals* modals) {
    GameObject* go = MenuRoot(canvas, "SignInMenu");
    auto* menu = AddMenu<OnlineSignInMenuUI>(go, modals);
    menu->siteAddress = c.tuning.siteAddress;
    OnlineSignInMenuUI::Parts p;
    // Shared by the three panels to keep their size, card colour and title position identical, so
    // switching between them changes only the contents.
    auto panel = [&](const std::string& name, const char* titleKey) {
        GameObject* panelObject = Ui::Panel(go, name, {0, -20}, {1500, 860}, c.tuning.card)->GetGameObject();
        KeyText(panelObject, "Title", {0, 360}, {1200, 90}, 56, titleKey, VioletEdge);
        return panelObject;
    };
    p.registerPanel = panel("RegisterPanel", "#onlineRegisterTitle");
    p.registerUsernameInput = Field(c, p.registerPanel, "Username", {200, 230}, "#onlineUsername");
    p.registerEmailInput = Field(c, p.registerPanel, "Email", {200, 120}, "#onlineEmail");
    p.registerPasswordInput = Field(c, p.registerPanel, "Password", {200, 10}, "#onlinePassword");
    p.registerConfirmPasswordInput = Field(c, p.registerPanel, "ConfirmPassword", {200, -100}, "#onlineConfirmPassword");
    p.registerCreateAccountButton =
        KeyButton(p.registerPanel, "CreateAccountButton", {0, -230}, {520, 110}, Green, GreenEdge, "#onlineCreateAccount");
    p.registerSignInPromptText = Prompt(p.registerPanel, "HaveAccountPrompt", {0, -350});

    p.signInPanel = panel("SignInPanel", "#onlineSignInTitle");
    p.signInEmailInput = Field(c, p.signInPanel, "Email", {200, 170}, "#onlineEmail");
    p.signInPasswordInput = Field(c, p.signInPanel, "Password", {200, 50}, "#onlinePassword");
    p.signInButton = KeyButton(p.signInPanel, "SignInButton", {0, -110}, {520, 110}, Green, GreenEdge, "#onlineSignInButton");
    p.signInForgotPasswordPromptText = Prompt(p.signInPanel, "ForgotPasswordPrompt", {0, -260});

    p.forgotPasswordPanel = panel("ForgotPasswordPanel", "#onlineForgotPasswordTitle");
    p.forgotPasswordEmailInput = Field(c, p.forgotPasswordPanel, "Email", {200, 120}, "#onlineEmail");
    p.sendRecoveryEmailButton =
        KeyButton(p.forgotPasswordPanel, "SendRecoveryButton", {0, -60}, {620, 110}, Green, GreenEdge, "#onlineSendRecovery");
    // Placed on the menu root and created after the panels, so one back button serves all three
    // and is drawn above them.
    p.backButton = BackButton(go);
    // One keyboard object stands behind all three pointers, so the username, email and password
    // entries share its state and it can serve only one of them at a time.
    p.virtualKeyboardUsername = p.virtualKeyboardEmail = p.virtualKeyboardPassword = c.keyboard;
    menu->SetParts(p);
    return menu;
}

// Builds one row for the score table, with the whole row acting as the button. It is returned
// inactive and at the origin, so the code that calls makeItem must fill it, place it and turn it
// on.
UIOnlineFriendHighscoreListItem* HighscoreRow(Context& c, GameObject& content) {
    const float h = c.tuning.rowHeight;
    UIButton* button = Ui::Button(&content, "HighscoreRow", {0, 0}, {1040, h - 8}, {0.97f, 0.93f, 0.98f, 1}, VioletEdge, "", 30);
    GameObject* go = button->GetGameObject();
    go->SetActive(false);
    auto* row = go->AddComponent<UIOnlineFriendHighscoreListItem>();
    UIOnlineFriendHighscoreListItem::Parts p;
    p.button = button;
    // The face is the image on the button's own object, not a new one, so colouring it colours the
    // row itself.
    p.face = go->GetComponent<Engine::UI::Image>();
    // The x positions count from the centre of a 1040 wide row. At the default height the columns
    // run: rank -505 to -415, portrait -400 to -320, pin -300 to -240, name -230 to 270, score 320
    // to 500. Widening one column means moving its neighbours.
    p.rankLabel = Ui::Text(go, "Rank", {-460, 0}, {90, h - 20}, 40, VioletEdge);
    p.portrait = Portrait(c, go, "Portrait", {-360, 0}, {h - 16, h - 16});
    auto* pinBack = Ui::Panel(go, "PinBackground", {-270, 0}, {60, 60}, {1, 0.85f, 0.4f, 1});
    pinBack->raycastTarget = false;
    p.belvyPinBackground = pinBack->GetGameObject();
    auto* pin = Ui::Rect(pinBack->GetGameObject(), "Pin", {0, 0}, {48, 48})->GetGameObject()->AddComponent<UIImage>();
    // Only the atlas is chosen here; which icon the pin shows is left to the row component.
    pin->SetAtlas(BioCardBuilder::IconAtlas);
    pin->raycastTarget = false;
    p.belvyPinImage = pin;
    p.nameLabel = Ui::Text(go, "Name", {20, 0}, {500, h - 20}, 36, Ui::Ink, Engine::TextAlignment::Left);
    p.scoreLabel = Ui::Text(go, "Score", {410, 0}, {180, h - 20}, 40, VioletEdge);
    row->SetParts(p);
    return row;
}

// Lays out the player's badge and portrait on the left and the friends table on the right. The
// table starts without rows; the menu makes them through the two callbacks below.
OnlineMainMenuUI* BuildOnlineMainMenu(Context& c, GameObject* canvas, OnlineMenuModals* modals) {
    GameObject* go = MenuRoot(canvas, "OnlineMainMenu");
    auto* menu = AddMenu<OnlineMainMenuUI>(go, modals);
    OnlineMainMenuUI::Parts p;
    p.nameBadge = Badge(c, go, "NameBadge", {-590, 300});
    p.portrait = Portrait(c, go, "PlayerPortrait", {-590, -110}, {320, 320});
    auto* table = Ui::Panel(go, "Table", {330, -40}, {1100, 860}, c.tuning.card);
    table->raycastTarget = false;
    p.friendsListTableTitleLabel = Ui::Text(table->GetGameObject(), "TableTitle", {0, 380}, {800, 70}, 50, VioletEdge);
    p.friendsListTablePeriodLabel = Ui::Text(table->GetGameObject(), "TablePeriod", {0, 320}, {800, 50}, 36, Ui::Ink);
    p.friendsListContent = Ui::Rect(table->GetGameObject(), "Rows", {0, 0}, {1040, 600})->GetGameObject();
    // The context is captured by value because this callback runs after BuildScene's local one is
    // gone. The lambda is mutable because HighscoreRow takes a non-const reference, which a
    // captured copy would not otherwise allow.
    p.makeItem = [c](GameObject& content) mutable { return HighscoreRow(c, content); };
    const float rowHeight = c.tuning.rowHeight;
    // Positions count from zero at the top. With a spacing of 96, position 0 is at y = 250,
    // position 1 at 154 and position 5 at -230. Six rows stay within the 600 tall content area,
    // which reaches from 300 to -300.
    p.placeItem = [rowHeight](UIOnlineFriendHighscoreListItem& item, int position) {
        Engine::UI::RectTransform::Of(item.GetGameObject())->SetAnchoredPosition({0, 250 - rowHeight * position});
    };
    p.friendsButton = KeyButton(go, "FriendsButton", {-590, -440}, {420, 100}, Violet, VioletEdge, "#onlineFriends");
    // A child of the friends button, so it moves and hides with it. Centred at 190, 40 on a 420 by
    // 100 button, the 70 by 56 marker sticks out 15 to the right and 18 above.
    p.friendNotifications =
        Ui::Panel(p.friendsButton->GetGameObject(), "FriendNotifications", {190, 40}, {70, 56}, {0.9f, 0.2f, 0.25f, 1})
            ->GetGameObject();
    p.friendNotificationsLabel = Ui::Text(p.friendNotifications, "Count", {0, 0}, {70, 56}, 30, Color::White());
    p.signOutButton = KeyButton(go, "SignOutButton", {780, 475}, {280, 90}, Rose, RoseEdge, "#onlineSignOutButton");
    p.backButton = BackButton(go);
    menu->SetParts(p);
    return menu;
}

// The friend list counterpart of HighscoreRow: wider, without rank, score or pin, and with a date
// at the right. It too is returned inactive, so the caller has to place it and switch it on.
UIOnlineFriendManagementListItem* ManagementRow(Context& c, GameObject& content) {
    const float h = c.tuning.rowHeight;
    UIButton* button = Ui::Button(&content, "FriendRow", {0, 0}, {1100, h - 8}, {0.97f, 0.93f, 0.98f, 1}, VioletEdge, "", 30);
    GameObject* go = button->GetGameObject();
    go->SetActive(false);
    auto* row = go->AddComponent<UIOnlineFriendManagementListItem>();
    UIOnlineFriendManagementListItem::Parts p;
    p.button = button;
    p.portrait = Portrait(c, go, "Portrait", {-480, 0}, {h - 16, h - 16});
    p.nameLabel = Ui::Text(go, "Name", {-120, 0}, {560, h - 20}, 36, Ui::Ink, Engine::TextAlignment::Left);
    p.dateAddedLabel = Ui::Text(go, "DateAdded", {330, 0}, {400, h - 20}, 28, VioletEdge, Engine::TextAlignment::Right);
    row->SetParts(p);
    return row;
}

// Builds two alternative panels, the friend list and the search for a new friend, and leaves the
// choice between them to the menu. Requests and friends share one content area, separated by two
// header objects.
OnlineFriendManagementUI* BuildFriendManagement(Context& c, GameObject* canvas, OnlineMenuModals* modals) {
    GameObject* go = MenuRoot(canvas, "FriendManagement");
    auto* menu = AddMenu<OnlineFriendManagementUI>(go, modals);
    OnlineFriendManagementUI::Parts p;
    p.manageFriendsPanel = Ui::Panel(go, "ManagePanel", {0, -40}, {1300, 860}, c.tuning.card)->GetGameObject();
    KeyText(p.manageFriendsPanel, "Title", {0, 380}, {1000, 70}, 50, "#onlineManageFriendsTitle", VioletEdge);
    p.manageFriendsListContent = Ui::Rect(p.manageFriendsPanel, "Rows", {0, -20}, {1100, 640})->GetGameObject();
    // The headers are created once at the origin of the content area and passed as plain objects,
    // so they can be positioned among the rows when the lists are laid out.
    p.friendRequestsHeader =
        KeyText(p.manageFriendsListContent, "RequestsHeader", {0, 0}, {1100, 70}, 38, "#onlineFriendRequestsHeader", RoseEdge)
            ->GetGameObject();
    p.friendsHeader =
        KeyText(p.manageFriendsListContent, "FriendsHeader", {0, 0}, {1100, 70}, 38, "#onlineFriendsHeader", VioletEdge)
            ->GetGameObject();
    // Parented to the menu root, not to the list panel, so hiding that panel does not hide this
    // button; the menu has to handle it separately.
    p.manageFriendsAddFriendButton =
        KeyButton(go, "AddFriendButton", {740, 475}, {360, 90}, Green, GreenEdge, "#onlineAddFriend");
    p.makeItem = [c](GameObject& content) mutable { return ManagementRow(c, content); };
    const float rowHeight = c.tuning.rowHeight;
    // Takes any object instead of a row type, which lets headers and rows use one running
    // position. With a spacing of 96, a header at position 0 is at y = 280, the row after it at
    // 184 and the next at 88.
    p.placeEntry = [rowHeight](GameObject& entry, int position) {
        Engine::UI::RectTransform::Of(&entry)->SetAnchoredPosition({0, 280 - rowHeight * position});
    };
    p.addFriendPanel = Ui::Panel(go, "AddFriendPanel", {0, -40}, {1500, 860}, c.tuning.card)->GetGameObject();
    KeyText(p.addFriendPanel, "Title", {0, 360}, {1000, 70}, 50, "#onlineAddFriendTitle", VioletEdge);
    p.addFriendSearchInput = Field(c, p.addFriendPanel, "Search", {200, 180}, "#onlineUsername");
    p.addFriendSearchStatusLabel = Ui::Text(p.addFriendPanel, "Status", {0, 40}, {1200, 120}, 38, Ui::Ink);
    p.addFriendSearchStatusLabel->wordWrapping = true;
    p.addFriendSearchButton =
        KeyButton(p.addFriendPanel, "SearchButton", {-260, -150}, {440, 110}, Violet, VioletEdge, "#onlineSearch");
    p.addFriendSendRequestButton =
        KeyButton(p.addFriendPanel, "SendRequestButton", {260, -150}, {440, 110}, Green, GreenEdge, "#onlineSendRequest");
    // The canvas group on the menu root would cover this button too, so it gets a group of its own
    // that does not follow its parents.
    p.backButton = BackButton(go);
    // The way out stays open while the lists load.
    p.backButton->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>()->ignoreParentGroups = true;
    p.virtualKeyboardUsername = c.keyboard;
    menu->SetParts(p);
    return menu;
}

// One line of the comparison: a value on the left, the caption in the middle and a value on the
// right. The caption is fixed here, while the two value labels are left for the menu to fill. Rows
// are 80 tall and placed 100 apart, so 20 stays free between them.
UIOnlineFriendComparisonStatRow* StatRow(GameObject* parent, const std::string& name, float y, const char* key) {
    GameObject* go = Ui::Rect(parent, name, {0, y}, {1200, 80})->GetGameObject();
    auto* row = go->AddComponent<UIOnlineFriendComparisonStatRow>();
    row->leftStatLabel = Ui::Text(go, "Left", {-450, 0}, {200, 70}, 48, Ui::Ink);
    KeyText(go, "Caption", {0, 0}, {640, 70}, 34, key);
    row->rightStatLabel = Ui::Text(go, "Right", {450, 0}, {200, 70}, 48, Ui::Ink);
    return row;
}

// The five traits of a personality, one icon each.
UIPersonalityTraits* TraitPanel(GameObject* parent, const std::string& name, Vector2 at) {
    auto* panel = Ui::Panel(parent, name, at, {130, 620}, {0.98f, 0.95f, 0.9f, 1});
    panel->raycastTarget = false;
    std::vector<Engine::UI::Image*> backings;
    std::vector<UIImage*> icons;
    // The tiles run from top to bottom at y = 240, 120, 0, -120 and -240. A tile of 112 in a step
    // of 120 leaves a gap of 8, and the outermost edges at 296 and -296 stay inside the 620 tall
    // panel.
    for (int i = 0; i < 5; ++i) {
        auto* backing = Ui::Panel(panel->GetGameObject(), "Backing" + std::to_string(i), {0, 240.0f - 120.0f * i},
                                  {112, 112}, Color::White());
        backing->raycastTarget = false;
        auto* icon = Ui::Rect(backing->GetGameObject(), "Icon", {0, 0}, {100, 100})->GetGameObject()->AddComponent<UIImage>();
        icon->SetAtlas(BioCardBuilder::IconAtlas);
        icon->raycastTarget = false;
        backings.push_back(backing);
        icons.push_back(icon);
    }
    auto* traits = panel->GetGameObject()->AddComponent<UIPersonalityTraits>();
    // The two lists are parallel: entry i of the icons lies inside entry i of the backings. Both
    // are filled in the same pass of the loop to keep them matched.
    traits->SetParts(backings, icons);
    // Both sides are the players' own: nothing is hidden.
    traits->forceShowTraits = true;
    return traits;
}

// An icon slot tied to the bio atlas but without a chosen icon; the component that receives it
// makes that choice. The atlas is registered in BuildScene before any slot is built.
UIImage* BioIcon(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    auto* icon = Ui::Rect(parent, name, at, size)->GetGameObject()->AddComponent<UIImage>();
    icon->SetAtlas(BioCardBuilder::IconAtlas);
    icon->raycastTarget = false;
    return icon;
}

// Builds one side's bio column. Both players use this same layout, so a change here stays
// symmetrical. The widgets start without personal data, which the bio component puts in later
// through its parts.
UIOnlinePlayerComparisonBio* ComparisonBio(GameObject* parent, const std::string& name, Vector2 at) {
    GameObject* go = Ui::Rect(parent, name, at, {340, 700})->GetGameObject();
    auto* bio = go->AddComponent<UIOnlinePlayerComparisonBio>();
    UIOnlinePlayerComparisonBio::Parts p;
    p.nameLabel = Ui::Text(go, "Name", {0, 300}, {340, 60}, 38, VioletEdge);
    p.genderImage = BioIcon(go, "Gender", {0, 220}, {72, 72});
    p.horoscopeImage = BioIcon(go, "HoroscopeIcon", {-110, 130}, {72, 72});
    p.horoscopeLabel = Ui::Text(go, "Horoscope", {40, 130}, {220, 60}, 32, Ui::Ink);
    auto* stereotypeImage = BioIcon(go, "StereotypeIcon", {0, 20}, {110, 110});
    auto* stereotypeLabel = Ui::Text(go, "Stereotype", {0, -65}, {320, 50}, 30, Ui::Ink);
    // The two display components sit on the column's own object, while the images and label they
    // drive are children. They must have those widgets before the bio receives them in its parts.
    p.stereotypeDisplay = go->AddComponent<UIStereotypeDisplay>();
    p.stereotypeDisplay->SetParts(stereotypeImage, stereotypeLabel);
    KeyText(go, "LikesCaption", {0, -140}, {320, 50}, 28, "#onlineCompareLikes", VioletEdge);
    auto* sexualityImage = BioIcon(go, "Sexuality", {-110, -220}, {72, 72});
    p.sexualityUI = go->AddComponent<UISexualityDisplay>();
    p.sexualityUI->SetImage(sexualityImage);
    p.eyeColorLikeImage = Ui::Panel(go, "EyeColourLike", {0, -220}, {64, 64}, Color::White());
    p.eyeColorLikeImage->sprite = Ui::RoundSprite("OnlineLikedEye", "Eye", Color::White(), Ui::Ink);
    p.hairColorLikeImage = Ui::Panel(go, "HairColourLike", {110, -220}, {64, 64}, Color::White());
    p.hairColorLikeImage->sprite = Ui::RoundSprite("OnlineLikedHair", "Hair", Color::White(), Ui::Ink);
    bio->SetParts(p);
    return bio;
}

// An empty picture slot for a rendered building. No texture is set here; the textures are created
// by the renderer that AgencyRenderer builds.
Engine::UI::RawImage* AgencyImage(GameObject* parent, const std::string& name, Vector2 at) {
    auto* image = Ui::Rect(parent, name, at, {480, 520})->GetGameObject()->AddComponent<Engine::UI::RawImage>();
    image->raycastTarget = false;
    return image;
}

// Two buildings, each with the camera that draws it into its texture.
AgencyComparisonRenderer* AgencyRenderer(Context& c) {
    GameObject* go = GameObject::Create("AgencyComparisonRenderer", c.buildings);
    auto* renderer = go->AddComponent<AgencyComparisonRenderer>();
    const AgencyExteriorTuning exterior = AgencyExteriorTuning::Load();
    // Makes one building with its own camera as a child of the same holder, so the pair moves
    // together and the view stays framed wherever the holder is put. Both buildings are made from
    // the same tuning, which keeps them comparable in scale.
    auto building = [&](const std::string& name, float x) {
        GameObject* holder = GameObject::Create(name, &go->GetTransform());
        holder->GetTransform().SetLocalPosition({x, 0, 0});
        GameObject* cameraObject = GameObject::Create(name + "Camera", &holder->GetTransform());
        // Centred on the building, which the street shows off to one side.
        cameraObject->GetTransform().SetLocalPosition({0, exterior.cameraPosition.y, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        // Takes 0.8 of the street camera's size, which shows a smaller area and so makes the
        // building larger in its picture. A street size of 10 would give 8 here.
        camera->orthographicSize = exterior.cameraSize * 0.8f;
        camera->backgroundColor = {0.62f, 0.8f, 0.95f, 1};
        // No silhouette camera: the comparison never reveals a section.
        AgencyExteriorUpgrader* upgrader = AgencyBuildingBuilder::Building(holder, nullptr, exterior);
        return std::pair{upgrader, camera};
    };
    auto [local, localCamera] = building("LocalAgency", 0);
    // The second building stands 100 units to the side of the first. That keeps the two out of
    // each other's pictures as long as a camera's view does not reach across the gap, which
    // matters if the camera size is raised.
    auto [other, otherCamera] = building("FriendAgency", 100);
    renderer->_localAgencyUpgrader = local;
    renderer->_friendAgencyUpgrader = other;
    renderer->_localAgencyCamera = localCamera;
    renderer->_friendAgencyCamera = otherCamera;
    // Comes after both cameras are assigned, since the textures are what those cameras draw into.
    renderer->CreateTextures();
    return renderer;
}

// Lays the comparison out in mirror image, the player on the left and the friend on the right with
// matching x offsets. The statistics, personality and agency panels overlap in the middle, so the
// menu shows them as alternatives.
OnlineFriendComparisonUI* BuildComparison(Context& c, GameObject* canvas, OnlineMenuModals* modals) {
    GameObject* go = MenuRoot(canvas, "FriendComparison");
    auto* menu = AddMenu<OnlineFriendComparisonUI>(go, modals);
    OnlineFriendComparisonUI::Parts p;
    p.clientPortrait = Portrait(c, go, "ClientPortrait", {-760, -120}, {300, 420});
    p.friendPortrait = Portrait(c, go, "FriendPortrait", {760, -120}, {300, 420});
    p.clientNameBadge = Badge(c, go, "ClientNameBadge", {-400, 300});
    p.friendNameBadge = Badge(c, go, "FriendNameBadge", {400, 300});
    p.statsPanel = Ui::Panel(go, "StatsPanel", {0, -170}, {1160, 460}, c.tuning.card)->GetGameObject();
    p.matchesMadeThisWeekStatRow = StatRow(p.statsPanel, "MatchesThisWeek", 150, "#onlineCompareMatchesThisWeek");
    p.matchesMadeAllTimeStatRow = StatRow(p.statsPanel, "MatchesAllTime", 50, "#onlineCompareMatchesAllTime");
    p.reputationThisWeekStatRow = StatRow(p.statsPanel, "ReputationThisWeek", -50, "#onlineCompareReputationThisWeek");
    p.reputationAllTimeStatRow = StatRow(p.statsPanel, "ReputationAllTime", -150, "#onlineCompareReputationAllTime");
    p.personalityPanel = Ui::Panel(go, "PersonalityPanel", {0, 0}, {1160, 780}, c.tuning.card)->GetGameObject();
    p.clientPersonalityTraits = TraitPanel(p.personalityPanel, "ClientTraits", {-480, 0});
    p.friendPersonalityTraits = TraitPanel(p.personalityPanel, "FriendTraits", {480, 0});
    p.clientBio = ComparisonBio(p.personalityPanel, "ClientBio", {-190, 0});
    p.friendBio = ComparisonBio(p.personalityPanel, "FriendBio", {190, 0});
    p.agencyPanel = Ui::Panel(go, "AgencyPanel", {0, 40}, {1160, 700}, c.tuning.card)->GetGameObject();
    // The renderer goes under c.buildings and not under this menu's object, so hiding the menu
    // does not switch off the buildings or their cameras through the hierarchy.
    p.agencyComparisonRenderer = AgencyRenderer(c);
    p.clientAgencyImage = AgencyImage(p.agencyPanel, "ClientAgency", {-290, 0});
    p.friendAgencyImage = AgencyImage(p.agencyPanel, "FriendAgency", {290, 0});
    // Has exactly the position and size of the friend's agency picture and is created after it, so
    // it covers that picture fully when shown. Move or resize the two together. Only the friend's
    // side has such a cover.
    auto* missing = Ui::Panel(p.agencyPanel, "FriendAgencyMissing", {290, 0}, {480, 520}, {0.55f, 0.5f, 0.6f, 1});
    Ui::Text(missing->GetGameObject(), "Mark", {0, 0}, {460, 200}, 40, Color::White())
        ->SetText(GameText::GetStringAndReplaceSymbols("#onlineAgencyMissing"));
    p.friendAgencyMissingImage = missing->GetGameObject();
    // The three view buttons share one spot, so a single button should be visible at a time.
    // ShowIDCard below depends on them having been handed over.
    p.showIDCardButton = KeyButton(go, "ShowIDCardButton", {0, -470}, {420, 100}, Gold, GoldEdge, "#onlineShowIDCard");
    p.showPersonalityButton =
        KeyButton(go, "ShowPersonalityButton", {0, -470}, {420, 100}, Gold, GoldEdge, "#onlineShowPersonality");
    p.showAgencyButton = KeyButton(go, "ShowAgencyButton", {0, -470}, {420, 100}, Gold, GoldEdge, "#onlineShowAgency");
    p.backButton = BackButton(go);
    menu->SetParts(p);
    // Needs the parts set just before. It puts the overlapping panels and buttons into a definite
    // first view before the menu is opened.
    menu->ShowIDCard();
    return menu;
}

// The common base of the three modal windows. The order matters: the dimmer comes first, the card
// over it, and whatever a caller adds afterwards is drawn on top. The card ignores the pointer, so
// a click on it falls to the dimmer and stops there.
GameObject* Window(GameObject* canvas, const std::string& name) {
    GameObject* go = Ui::Rect(canvas, name, {0, 0}, {1920, 1080})->GetGameObject();
    // The dimmed screen catches the pointer, so nothing behind the window is pressed.
    Ui::Panel(go, "Dimmer", {0, 0}, {1920, 1080}, {0, 0, 0, 0.55f});
    Ui::Panel(go, "Card", {0, 0}, {1200, 620}, {1, 0.97f, 0.99f, 1})->raycastTarget = false;
    go->SetActive(false);
    return go;
}

// Creates the windows shared by the menus. The holder stays active while the windows in it start
// hidden, so they can be shown one by one.
OnlineMenuModals* BuildModals(GameObject* canvas) {
    GameObject* holder = Ui::Rect(canvas, "Modals", {0, 0}, {1920, 1080})->GetGameObject();
    auto* modals = holder->AddComponent<OnlineMenuModals>();

    GameObject* confirmObject = Window(holder, "ConfirmationWindow");
    auto* confirm = confirmObject->AddComponent<UIConfirmationModalWindow>();
    UIConfirmationModalWindow::Parts cp;
    cp.header = Ui::Text(confirmObject, "Header", {0, 230}, {1100, 80}, 50, VioletEdge);
    cp.description = Ui::Text(confirmObject, "Description", {0, 40}, {1100, 280}, 36, Ui::Ink);
    cp.description->wordWrapping = true;
    cp.confirmButton = KeyButton(confirmObject, "ConfirmButton", {-370, -220}, {340, 110}, Green, GreenEdge, "#confirmbutton");
    cp.cancelButton = KeyButton(confirmObject, "CancelButton", {0, -220}, {340, 110}, Rose, RoseEdge, "#cancelbutton");
    // The third button is given a starting caption and a smaller font. It sits 370 to the right of
    // cancel, as confirm sits 370 to the left, which leaves 30 between buttons that are 340 wide.
    cp.extraButton = KeyButton(confirmObject, "ExtraButton", {370, -220}, {340, 110}, Gold, GoldEdge, "#onlineSkip", 32);
    confirm->SetParts(cp);
    // The interface cancel (a pad's B) cancels, through the button.
    cp.cancelButton->GetGameObject()->AddComponent<UICancelButton>()->SetButton(cp.cancelButton);
    auto* confirmPanel = confirmObject->AddComponent<Engine::UI::ModalPanel>();
    // Confirm is selected when the window opens, while the interface cancel is bound to the cancel
    // button, so a pad or keyboard user can give either answer without moving the selection.
    confirmPanel->defaultSelection = cp.confirmButton->GetGameObject()->GetComponent<Engine::UI::Selectable>();

    GameObject* errorObject = Window(holder, "ErrorWindow");
    auto* error = errorObject->AddComponent<UIErrorModalWindow>();
    UIErrorModalWindow::Parts ep;
    ep.header = Ui::Text(errorObject, "Header", {0, 230}, {1100, 80}, 50, RoseEdge);
    ep.description = Ui::Text(errorObject, "Description", {0, 40}, {1100, 280}, 36, Ui::Ink);
    ep.description->wordWrapping = true;
    ep.closeButton = KeyButton(errorObject, "CloseButton", {0, -220}, {340, 110}, Violet, VioletEdge, "#onlineOk");
    error->SetParts(ep);
    // With a single button, accept and the interface cancel both lead to closing: the button is
    // the default selection and the cancel target.
    ep.closeButton->GetGameObject()->AddComponent<UICancelButton>()->SetButton(ep.closeButton);
    errorObject->AddComponent<Engine::UI::ModalPanel>()->defaultSelection =
        ep.closeButton->GetGameObject()->GetComponent<Engine::UI::Selectable>();

    // Has no button, no cancel binding and no default selection, so the player cannot dismiss it
    // from here; the code that opens it has to close it as well.
    GameObject* loadingObject = Window(holder, "LoadingWindow");
    auto* loading = loadingObject->AddComponent<UILoadingModalWindow>();
    loading->header = Ui::Text(loadingObject, "Header", {0, 0}, {1100, 120}, 50, VioletEdge);
    loadingObject->AddComponent<Engine::UI::ModalPanel>();

    modals->_confirmationModalWindow = confirm;
    modals->_errorModalWindow = error;
    modals->_loadingModalWindow = loading;
    return modals;
}
} // namespace

// Assembles the scene in an order the parts depend on: tuning and icons, off-screen parents,
// canvas, keyboard, modal windows, menus, and activation last. Moving a step up can hand a null
// pointer to a builder that copies it.
void OnlineScenes::BuildScene(Engine::Scene& scene) {
    Context context;
    context.tuning = OnlineTuning::Load();
    // Must come before the builders, because badges, rows and bio columns all refer to the icon
    // atlas.
    BioCardBuilder::RegisterIcons();
    GameObject* root = GameObject::Create("OnlineSubSceneRoot", scene);
    // Everything under the root is built while it is inactive, so components do not start running
    // with half of their references set. The last line of this function turns it on.
    root->SetActive(false);
    auto* sceneRoot = root->AddComponent<OnlineSubSceneRoot>();
    // A second event system is avoided if one already exists. A new one is placed directly in the
    // scene and not under the root, so it is active at once and independent of the root's state.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", scene)->AddComponent<Engine::UI::EventSystem>();
    // People are drawn through their portraits; the rigs stay out of sight.
    GameObject* rigs = GameObject::Create("Rigs", &root->GetTransform());
    rigs->GetTransform().SetPosition({0, -5000, 0});
    context.rigs = &rigs->GetTransform();
    GameObject* buildings = GameObject::Create("ComparedAgencies", &root->GetTransform());
    // Far along x, while the rigs are far down along y, so the two groups of off-screen objects
    // stay apart from each other and from the interface.
    buildings->GetTransform().SetPosition({20000, 0, 0});
    context.buildings = &buildings->GetTransform();

    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 55;
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    // The dim leaves out what the menus' opaque cards cover.
    auto* dim = Ui::Rect(canvasObject, "Screen", {0, 0}, {1920, 1080})->GetGameObject()->AddComponent<ScreenDimImage>();
    dim->SetColor(context.tuning.backdrop);
    GameObject* screen = dim->GetGameObject();
    // The online screens own the interface while they are open.
    screen->AddComponent<Engine::UI::ModalPanel>();

    // Created ahead of the menus because their builders copy the pointer. That makes it an earlier
    // sibling of the menus, which is corrected at the end.
    GameObject* keyboardObject = Ui::Rect(screen, "Keyboard", {0, -250}, {1100, 560})->GetGameObject();
    keyboardObject->SetActive(false);
    // An open page over the menus: the fields it covers do not show through, and Cancel closes only it.
    keyboardObject->AddComponent<Engine::UI::ModalPanel>();
    context.keyboard = keyboardObject->AddComponent<Engine::UI::OnScreenKeyboard>();
    context.keyboard->backgroundColor.a = 1;
    context.keyboard->captions = TextFieldTools::KeyboardCaptions();

    GameObject* menus = Ui::Rect(screen, "Menus", {0, 0}, {1920, 1080})->GetGameObject();
    // Built after the Menus container, so the windows are drawn over it, but before the menus
    // themselves, which take the pointer. They are siblings of that container, so hiding a menu
    // does not hide an open window.
    OnlineMenuModals* modals = BuildModals(screen);
    sceneRoot->_menus.emplace_back(BuildSignIn(context, menus, modals));
    sceneRoot->_menus.emplace_back(BuildOnlineMainMenu(context, menus, modals));
    sceneRoot->_menus.emplace_back(BuildFriendManagement(context, menus, modals));
    sceneRoot->_menus.emplace_back(BuildComparison(context, menus, modals));
    // Runs after the four builders, when the cards it should find under the container exist. The
    // modal windows lie outside that container and are not included.
    dim->AddCoversUnder(menus);
    // The scene root reports through the same error window the menus use, so there is only one to
    // show or close.
    sceneRoot->_errorModalWindow = modals->Error();
    // The keyboard is drawn over the menus.
    keyboardObject->GetTransform().SetAsLastSibling();
    // The final step: the menus have their parts and the shared objects are connected, so the
    // components may start. Anything added after this line would join a running scene.
    root->SetActive(true);
}

// Hands BuildScene over as the builder for the scene's name. This has to happen before the scene
// is requested by that name.
void OnlineScenes::Register() { Engine::SceneRegistry::Register(OnlineSubSceneRoot::SceneName, BuildScene); }

} // namespace QOVA
