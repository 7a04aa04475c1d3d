// The mailbox's scene: the list with its tabs, the delete question, the letter view with its
// stamp, photo, badge and reward pop-ups, and the gift screen, on one canvas over the main menu.
#include <string>

#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/couple_photo/UILetterPhoto.h"
#include "menus/letters/LetterPearlsPopup.h"
#include "menus/letters/LettersRules.h"
#include "menus/letters/LettersSceneRoot.h"
#include "menus/letters/UIDeleteLetterScreen.h"
#include "menus/letters/UIGiftLetterScreen.h"
#include "menus/letters/UILetter.h"
#include "menus/letters/UILetterButton.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"
#include "ui/UINameBadge.h"
#include "ui/UINameBadgeTemplates.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;
namespace Ui = MiniGameUi;

// The adjustable sizes of the scene. The initialisers are the defaults; Load hands each field by
// reference to the reader together with its lowest and highest value.
struct LettersTuning {
    int maxLettersToShow = LettersRules::DefaultMaxLettersToShow;
    float entryHeight = 112;
    float entrySpacing = 14;
    float photoTilt = -4;
    float photoCharacterScale = 78;

    static LettersTuning Load() {
        LettersTuning t;
        MiniGameTuningReader reader("[Letters] ", "tuning/Letters.json");
        // These are the same bounds that LettersToShow clamps to, so a value inside them is used
        // there unchanged.
        reader.Number("maxLettersToShow", t.maxLettersToShow, LettersRules::MinLettersToShow,
                      LettersRules::MaxLettersToShow);
        // BuildEntry subtracts up to 30 from this height for the parts of a row, so the lower
        // bound keeps them well above zero: at 80 the letter button is 64 high and its texts 50.
        reader.Number("entryHeight", t.entryHeight, 80, 200);
        reader.Number("entrySpacing", t.entrySpacing, 0, 60);
        reader.Number("photoTilt", t.photoTilt, -15, 15);
        reader.Number("photoCharacterScale", t.photoCharacterScale, 20, 200);
        return t;
    }
};

using Ui::Paper;
const Color Ink = Ui::Ink;
const Color LetterRose{0.95f, 0.55f, 0.68f, 1}, LetterRoseEdge{0.55f, 0.2f, 0.32f, 1};
const Color Sky{0.6f, 0.8f, 0.95f, 1}, SkyEdge{0.2f, 0.38f, 0.55f, 1};

// Puts the name under "Letters/" and fixes the rim argument, so the scene's panels match. Code
// that puts the sprite on an image of another size also sets ImageType::Sliced, which keeps the
// corners from being stretched with the middle.
Engine::SpritePtr Rounded(const std::string& name, int radius, Color fill, Color rim) {
    return Engine::ShapeSprites::RoundedPanel("Letters/" + name, radius, 4, fill, rim);
}

// A label whose text comes from a GameText key, looked up once while the scene is built. The font
// shrinks to fit the box, so a long translation stays inside it: a size of 64 may go down to 18.
// Taking the smaller of fontSize and 18 keeps the minimum from rising above the maximum.
Engine::UI::Label* LetterText(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, float fontSize,
                           const std::string& key, Color colour = Ink) {
    auto* label = Ui::Text(parent, name, at, size, fontSize, colour);
    label->autoSize = true;
    label->fontSizeMax = fontSize;
    label->fontSizeMin = std::min(fontSize, 18.0f);
    label->SetText(GameText::GetString(key));
    return label;
}

// Takes a GameText key, unlike Ui::Button, which is given the finished caption. Buttons without a
// caption therefore call Ui::Button directly with an empty string.
UIButton* LetterButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& key,
                    Color fill = LetterRose, Color edge = LetterRoseEdge, float fontSize = 40) {
    return Ui::Button(parent, name, at, size, fill, edge, GameText::GetString(key), fontSize);
}

// An entry of the list: envelope, sender, age and gift marker on the letter's button, and the delete
// button beside it, so keyboard and pad players reach it with a move to the right.
void BuildEntry(GameObject& root, float height) {
    // Positions count from the row's centre. The letter button is centred at -(1160 - 980) / 2 =
    // -90 and spans -580 to 400; the delete button is centred at 980 / 2 + 10 = 500 and spans 425
    // to 575. That leaves 25 between them, so a change to either width has to be checked against
    // the other button.
    const float width = 1160, faceWidth = 980;
    root.AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({width + 16, height});
    UIButton* button = Ui::Button(&root, "LetterButton", {-(width - faceWidth) / 2, 0}, {faceWidth, height - 16}, Paper,
                                  LetterRoseEdge, "", 30);
    GameObject* face = button->GetGameObject();
    UILetterButton::Parts parts;
    parts.letterButton = button;
    parts.mailIcon = Ui::Panel(face, "MailIcon", {-faceWidth / 2 + 70, 0}, {96, 68}, Color::White());
    // The icon lies on the letter button. Left as a raycast target it would take the clicks meant
    // for the button; the gift marker is treated the same way.
    parts.mailIcon->raycastTarget = false;
    parts.mailIcon->preserveAspect = true;
    parts.mailUnreadSprite = Ui::RoundSprite("Letters/Unread", "!", {0.95f, 0.35f, 0.45f, 1}, Color::White());
    parts.mailReadSprite = Ui::RoundSprite("Letters/Read", "", {0.75f, 0.72f, 0.7f, 1}, Color::White());
    parts.characterName =
        Ui::Text(face, "CharacterName", {-130, 0}, {440, height - 30}, 38, Ink, Engine::TextAlignment::Left);
    parts.characterName->autoSize = true;
    parts.characterName->fontSizeMax = 38;
    // With wrapping off, a long name is made smaller on its one line instead of breaking into a
    // second.
    parts.characterName->wordWrapping = false;
    parts.daysAgoText = Ui::Text(face, "DaysAgo", {200, 0}, {260, height - 30}, 30, {0.4f, 0.3f, 0.35f, 1});
    parts.daysAgoText->autoSize = true;
    parts.daysAgoText->fontSizeMax = 30;
    auto* gift = Ui::Panel(face, "GiftMarker", {410, 0}, {64, 64}, Color::White());
    gift->sprite = Ui::RoundSprite("Letters/GiftMarker", "G", {0.98f, 0.78f, 0.25f, 1}, {0.5f, 0.3f, 0.05f, 1});
    gift->raycastTarget = false;
    parts.mailExtraIcon = gift->GetGameObject();
    parts.deleteButton = LetterButton(&root, "DeleteButton", {faceWidth / 2 + 10, 0}, {150, height - 30},
                                   "#lettersDelete", {0.9f, 0.88f, 0.86f, 1}, {0.45f, 0.4f, 0.4f, 1}, 30);
    root.AddComponent<UILetterButton>()->SetParts(parts);
}

// Builds the tilted photo: a white frame, a picture inside it, and a client and a candidate drawn
// on the picture. The picture is 560 by 440 in a frame of 600 by 480, which leaves a border of 20
// on each side. The tilt is set on the frame, so the picture and the people turn with it.
UILetterPhoto* BuildPhoto(GameObject* parent, Engine::Transform* rigs, const LettersTuning& tuning) {
    auto* frame = Ui::Panel(parent, "Photo", {560, 120}, {600, 480}, Color::White());
    frame->sprite = Rounded("PhotoFrame", 10, Color::White(), {0.7f, 0.7f, 0.72f, 1});
    frame->type = Engine::UI::ImageType::Sliced;
    GameObject* photoObject = frame->GetGameObject();
    photoObject->GetTransform().SetLocalRotation(tuning.photoTilt);
    UILetterPhoto::Parts parts;
    parts.photoBackground = Ui::Panel(photoObject, "PhotoBackground", {0, 0}, {560, 440}, Color::White());
    parts.photoBackground->raycastTarget = false;
    GameObject* picture = parts.photoBackground->GetGameObject();
    // Cuts the people off at the picture's edge, so a large photoCharacterScale does not spill
    // them over the frame.
    picture->AddComponent<Engine::UI::RectMask>();
    // Each picture its own colour and mood, so the photos of different outcomes look different.
    const Color colours[CouplePhotoRules::BackgroundCount] = {
        {0.98f, 0.85f, 0.9f, 1}, {0.85f, 0.92f, 0.99f, 1}, {0.99f, 0.97f, 0.88f, 1}, {0.95f, 0.9f, 0.99f, 1},
        {0.99f, 0.8f, 0.7f, 1},  {0.98f, 0.7f, 0.78f, 1},  {0.75f, 0.9f, 0.7f, 1},   {0.8f, 0.85f, 0.65f, 1},
        {0.7f, 0.85f, 0.8f, 1},  {0.65f, 0.85f, 0.98f, 1}, {0.98f, 0.9f, 0.6f, 1},   {0.8f, 0.95f, 0.85f, 1},
        {0.95f, 0.75f, 0.55f, 1}, {0.85f, 0.8f, 0.95f, 1}, {0.45f, 0.5f, 0.6f, 1},   {0.5f, 0.45f, 0.5f, 1},
        {0.4f, 0.45f, 0.42f, 1}, {0.35f, 0.38f, 0.48f, 1},
    };
    // The colours are read by the number of the background, so a new entry in
    // CouplePhotoRules::Background needs its colour at the same place in the list. Fill and rim
    // are equal, which leaves the picture without a visible edge.
    for (int i = 0; i < CouplePhotoRules::BackgroundCount; ++i)
        parts.backgrounds[i] =
            Rounded(std::string("Photo") + CouplePhotoRules::BackgroundName(static_cast<CouplePhotoRules::Background>(i)),
                    6, colours[i], colours[i]);
    // Makes one person and hands the three pieces back through the reference parameters. The rig
    // is the character itself and goes under rigs, outside the canvas; the mirror is its drawing
    // inside the picture. The mirror hangs in a frame of its own, so moving the frame moves the
    // drawing without touching the mirror's own transform.
    auto person = [&](const std::string& name, Engine::UI::RectTransform*& frameRect, UICharacter*& mirror,
                      SceneCharacter*& rig) {
        frameRect = Ui::Rect(picture, name + "Frame", {0, 0}, {10, 10});
        auto* mirrorObject = Ui::Rect(frameRect->GetGameObject(), name + "Mirror", {0, 0}, {10, 10})->GetGameObject();
        mirror = mirrorObject->AddComponent<UICharacter>();
        mirror->BuildImagePool(96);
        mirror->DrawAtScale(tuning.photoCharacterScale);
        rig = SceneCharacterBuilder::Create(rigs, name + "Rig");
    };
    person("Client", parts.clientParentRT, parts.clientUICharacter, parts.clientCharacter);
    person("Candidate", parts.candidateParentRT, parts.candidateUICharacter, parts.candidateCharacter);
    auto* photo = photoObject->AddComponent<UILetterPhoto>();
    photo->SetParts(parts);
    return photo;
}

// Builds the gift screen with both states of the box, the gift and its name, all in place at once;
// UIGiftLetterScreen receives them through its parts. closeLetterButton belongs to the letter view
// and is passed through, so it has to exist before this is called.
UIGiftLetterScreen* BuildGiftScreen(GameObject* parent, UIButton* closeLetterButton) {
    auto* back = Ui::Panel(parent, "GiftScreen", {0, 0}, {1920, 1080}, {0.1f, 0.05f, 0.1f, 0.75f});
    GameObject* screen = back->GetGameObject();
    UIGiftLetterScreen::Parts parts;
    parts.header = LetterText(screen, "GiftHeader", {0, 360}, {1200, 110}, 64, "#letterGiftHeader", Color::White());
    parts.header->bold = true;
    auto* closed = Ui::Panel(screen, "ClosedBox", {0, 0}, {320, 320}, Color::White());
    closed->sprite = Rounded("GiftClosed", 20, {0.9f, 0.3f, 0.45f, 1}, {0.55f, 0.1f, 0.2f, 1});
    closed->type = Engine::UI::ImageType::Sliced;
    // The two ribbons are children of the closed box, so they vanish with it when the box is
    // switched off.
    Ui::Panel(closed->GetGameObject(), "Ribbon", {0, 0}, {60, 320}, {0.98f, 0.85f, 0.3f, 1});
    Ui::Panel(closed->GetGameObject(), "RibbonAcross", {0, 0}, {320, 60}, {0.98f, 0.85f, 0.3f, 1});
    parts.closedBox = closed->GetGameObject();
    auto* open = Ui::Panel(screen, "OpenBox", {0, -90}, {340, 160}, Color::White());
    // The open box borrows the closed one's sprite. Slicing lets the same picture fill 340 by 160
    // here and 320 by 320 there with equal corners.
    open->sprite = closed->sprite;
    open->type = Engine::UI::ImageType::Sliced;
    parts.openBox = open->GetGameObject();
    auto* gift = Ui::Panel(screen, "GiftImage", {0, 70}, {220, 220}, Color::White());
    gift->sprite = Ui::RoundSprite("Letters/Gift", "", {0.98f, 0.8f, 0.35f, 1}, Ink);
    parts.giftImage = gift->GetGameObject();
    parts.giftName = Ui::Text(screen, "GiftName", {0, -260}, {1000, 100}, 60, Color::White());
    parts.giftName->bold = true;
    // The name is not known while building, so the label gets no text here and is allowed to
    // shrink from 60 to fit its box.
    parts.giftName->autoSize = true;
    parts.giftName->fontSizeMax = 60;
    // Fill and edge have zero alpha, so the button is not seen but takes a press almost anywhere
    // on the screen. The hint is its child and therefore shows just while the button is active.
    UIButton* full = Ui::Button(screen, "GiftFullscreenButton", {0, 0}, {1904, 1064}, {0, 0, 0, 0}, {0, 0, 0, 0}, "");
    LetterText(full->GetGameObject(), "Hint", {0, -440}, {900, 70}, 40, "#letterContinue", Color::White());
    parts.fullscreenButton = full;
    parts.closeLetterButton = closeLetterButton;
    auto* component = screen->AddComponent<UIGiftLetterScreen>();
    component->SetParts(parts);
    screen->AddComponent<Engine::UI::ModalPanel>();
    screen->SetActive(false);
    return component;
}

// Builds the letter view: the paper on the left, and the photo, badge and pop-ups in a column on
// the right. The paper is centred at -330 and 1060 wide, so it ends at 200; the untilted photo
// begins at 560 - 300 = 260. The view is returned switched off.
UILetter* BuildLetterView(GameObject* canvas, Engine::Transform* rigs, const LettersTuning& tuning) {
    auto* dim = Ui::Panel(canvas, "LetterView", {0, 0}, {1920, 1080}, {0.2f, 0.12f, 0.2f, 0.8f});
    GameObject* view = dim->GetGameObject();
    UILetter::Parts parts;
    parts.canvasGroup = view->AddComponent<Engine::UI::CanvasGroup>();
    parts.paper = Ui::Rect(view, "Paper", {-330, 20}, {1060, 1000});
    GameObject* paper = parts.paper->GetGameObject();
    // Six paper styles, each a colour and a border of its own.
    const Color papers[UILetter::DecorationCount] = {
        {0.99f, 0.96f, 0.9f, 1}, {0.92f, 0.96f, 0.99f, 1}, {0.99f, 0.92f, 0.94f, 1},
        {0.94f, 0.99f, 0.92f, 1}, {0.98f, 0.95f, 0.82f, 1}, {0.95f, 0.92f, 0.99f, 1},
    };
    const Color borders[UILetter::DecorationCount] = {
        {0.75f, 0.55f, 0.45f, 1}, {0.35f, 0.55f, 0.8f, 1}, {0.85f, 0.4f, 0.55f, 1},
        {0.4f, 0.7f, 0.4f, 1},    {0.8f, 0.65f, 0.2f, 1},  {0.55f, 0.4f, 0.8f, 1},
    };
    // All the sheets are stacked at the same place and handed over in index order, and none is
    // switched off here. The corner patches are children of their sheet, so they come and go with
    // it. The radius grows by 4 per style, from 18 to 38. A new style needs an entry in both
    // colour lists as well as a higher DecorationCount.
    for (int i = 0; i < UILetter::DecorationCount; ++i) {
        auto* sheet = Ui::Panel(paper, "Decoration" + std::to_string(i), {0, 0}, {1060, 1000}, Color::White());
        sheet->sprite = Rounded("Paper" + std::to_string(i), 18 + i * 4, papers[i], borders[i]);
        sheet->type = Engine::UI::ImageType::Sliced;
        sheet->raycastTarget = false;
        Ui::Panel(sheet->GetGameObject(), "Corner", {-470, 440}, {60, 60}, borders[i])->raycastTarget = false;
        Ui::Panel(sheet->GetGameObject(), "Corner2", {470, -440}, {60, 60}, borders[i])->raycastTarget = false;
        parts.decorations.push_back(sheet->GetGameObject());
    }
    parts.letterText =
        Ui::Text(paper, "LetterText", {-10, 75}, {940, 650}, 34, Ink, Engine::TextAlignment::Left);
    // Text starts at the top of the box, so a short letter does not float in the middle of its 650
    // of height.
    parts.letterText->verticalAlignment = Engine::TextVerticalAlignment::Top;
    // The grade stamp sits at the letter's bottom right, below the longest letter.
    auto* stamp = Ui::Panel(paper, "Stamp", {320, -330}, {190, 190}, Color::White());
    stamp->raycastTarget = false;
    parts.stampTransform = stamp->Rectangle();
    parts.stampImage = stamp;
    const Color good{0.2f, 0.65f, 0.3f, 1}, middle{0.85f, 0.6f, 0.15f, 1}, bad{0.8f, 0.2f, 0.2f, 1};
    // The index is the StampGrade value: 0 to 3 (A+ to B) are green, 4 (C) is amber, 5 to 9 (D+ to
    // F) are red, and 10 (U) is grey. The limit of 11 is the number of grades and must follow the
    // enum, because StampCaption does not check what it is given.
    for (int i = 0; i < 11; ++i) {
        const auto grade = static_cast<LettersRules::StampGrade>(i);
        const Color fill = i <= 3 ? good : i <= 4 ? middle : i <= 9 ? bad : Color{0.5f, 0.5f, 0.5f, 1};
        parts.stamps[i] = Ui::CaptionDisc(std::string("Letters/Stamp") + LettersRules::StampCaption(grade),
                                          LettersRules::StampCaption(grade), fill, Color::White());
    }
    parts.photo = BuildPhoto(view, rigs, tuning);

    // The player's badge rises from below to show the reputation change.
    parts.nameBadgeHolder = Ui::Rect(view, "NameBadgeHolder", {560, -1000}, {UINameBadgeTemplates::Width,
                                                                           UINameBadgeTemplates::Height});
    // The badge hangs 300 below its holder, so it starts at -1000 - 300 = -1300, while the
    // screen's lower edge is at -540.
    GameObject* badgeObject = Ui::Rect(parts.nameBadgeHolder->GetGameObject(), "NameBadge", {0, -300},
                                       {UINameBadgeTemplates::Width, UINameBadgeTemplates::Height})
                                  ->GetGameObject();
    UINameBadge* badge = UINameBadgeTemplates::BuildNameBadge(*badgeObject);
    badge->setupOnLoad = false;
    badge->sceneCharacter = SceneCharacterBuilder::Create(rigs, "LetterBadgeRig");
    // The name badge template places the character for its own use; here it is drawn smaller and
    // moved 80 down from wherever the template put it. A change to the template's position
    // therefore carries over to this badge.
    if (UICharacter* mirror = badge->uiCharacter.Get()) {
        mirror->GetGameObject()->GetTransform().SetLocalScale({0.34f, 0.34f, 1});
        mirror->DrawAtScale(107);
        if (auto* rect = Engine::UI::RectTransform::Of(mirror->GetGameObject()))
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{0, -80});
    }
    parts.nameBadge = badge;
    // This pop-up and the pearls one below share the same place in the right-hand column. Both are
    // switched off once built, so neither covers the photo when the view first opens.
    auto* popup = Ui::Panel(view, "ReputationPopup", {560, -120}, {300, 150}, Color::White());
    popup->sprite = Rounded("ReputationPopup", 24, {0.2f, 0.12f, 0.2f, 0.92f}, Color::White());
    popup->type = Engine::UI::ImageType::Sliced;
    LetterText(popup->GetGameObject(), "Caption", {0, 40}, {280, 50}, 30, "#letterReputation", Color::White());
    parts.reputationAmount = Ui::Text(popup->GetGameObject(), "Amount", {0, -20}, {280, 80}, 64, Color::White());
    parts.reputationAmount->bold = true;
    parts.reputationCanvasGroup = popup->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    popup->GetGameObject()->SetActive(false);

    auto* pearls = Ui::Panel(view, "BonusPearlsPopup", {560, -150}, {460, 260}, Color::White());
    pearls->sprite = Rounded("BonusPearls", 30, {0.85f, 0.9f, 1, 1}, {0.3f, 0.4f, 0.7f, 1});
    pearls->type = Engine::UI::ImageType::Sliced;
    LetterText(pearls->GetGameObject(), "Caption", {0, 60}, {420, 70}, 44, "#letterBonusPearls");
    auto* amount = Ui::Text(pearls->GetGameObject(), "Amount", {0, -40}, {420, 110}, 80, {0.2f, 0.3f, 0.6f, 1});
    amount->bold = true;
    auto* pearlsPopup = pearls->GetGameObject()->AddComponent<LetterPearlsPopup>();
    // The amount label serves twice: Show writes the number into it, and its rectangle is where
    // the pearls' flight starts, so they leave from the number itself.
    pearlsPopup->SetParts(amount, amount->Rectangle());
    parts.pearlsPopup = pearlsPopup;
    // LetterPearlsPopup switches this object on in Show and off again at the end of Play.
    pearls->GetGameObject()->SetActive(false);

    parts.closeButton = LetterButton(view, "LetterCloseButton", {760, -450}, {300, 110}, "#lettersClose", Sky, SkyEdge);
    UIButton* full = Ui::Button(view, "LetterFullscreenButton", {0, 0}, {1904, 1064}, {0, 0, 0, 0}, {0, 0, 0, 0}, "");
    LetterText(full->GetGameObject(), "Hint", {560, -450}, {560, 70}, 36, "#letterContinue", Color::White());
    parts.fullscreenButton = full;
    // The close button is built just above for this call; asking for the gift screen any earlier
    // would pass it on before it was set. Being a child of the view, the gift screen cannot be
    // seen while the view is off.
    parts.giftScreen = BuildGiftScreen(view, parts.closeButton);

    auto* letter = view->AddComponent<UILetter>();
    letter->SetParts(parts);
    view->AddComponent<Engine::UI::ModalPanel>();
    view->SetActive(false);
    return letter;
}

// Builds the question asked before a letter is deleted, with a copy of the letter's row as a
// preview. The row comes from BuildEntry, so a change to the list's rows shows here too.
UIDeleteLetterScreen* BuildDeleteScreen(GameObject* canvas, const LettersTuning& tuning) {
    auto* dim = Ui::Panel(canvas, "DeleteLetterScreen", {0, 0}, {1920, 1080}, {0.2f, 0.12f, 0.2f, 0.6f});
    GameObject* screen = dim->GetGameObject();
    auto* box = Ui::Panel(screen, "Box", {0, 0}, {1300, 560}, Color::White());
    box->sprite = Rounded("DeleteBox", 30, Paper, LetterRoseEdge);
    box->type = Engine::UI::ImageType::Sliced;
    LetterText(box->GetGameObject(), "Question", {0, 190}, {1200, 90}, 52, "#lettersDeleteQuestion");
    // The width of 1176 is the size BuildEntry gives a row, 1160 + 16.
    GameObject* previewObject = Ui::Rect(box->GetGameObject(), "Preview", {0, 30}, {1176, tuning.entryHeight})
                                    ->GetGameObject();
    BuildEntry(*previewObject, tuning.entryHeight);
    UIDeleteLetterScreen::Parts parts;
    // BuildEntry returns nothing, so the component it added to the object is fetched from there.
    parts.preview = previewObject->GetComponent<UILetterButton>();
    // The preview shows the letter; it is not a control of the question.
    if (auto* button = parts.preview->LetterButton()) button->GetGameObject()->GetComponent<Engine::UI::Button>()->SetInteractable(false);
    parts.canvasGroup = screen->AddComponent<Engine::UI::CanvasGroup>();
    parts.confirmButton = LetterButton(box->GetGameObject(), "ConfirmDelete", {-220, -170}, {340, 110},
                                    "#lettersDeleteConfirm", {0.95f, 0.45f, 0.4f, 1}, {0.55f, 0.15f, 0.1f, 1});
    parts.cancelButton = LetterButton(box->GetGameObject(), "CancelDelete", {220, -170}, {340, 110},
                                   "#lettersDeleteCancel", Sky, SkyEdge);
    auto* component = screen->AddComponent<UIDeleteLetterScreen>();
    component->SetParts(parts);
    auto* modal = screen->AddComponent<Engine::UI::ModalPanel>();
    // Keyboard and pad players start on Cancel, so a confirm press made too quickly keeps the
    // letter.
    modal->defaultSelection = parts.cancelButton->GetGameObject()->GetComponent<Engine::UI::Button>();
    screen->SetActive(false);
    return component;
}
} // namespace

// Builds the whole scene in one pass: tuning, root, rigs, canvas, the mailbox with its tabs and
// list, then the delete question and the letter view. The pieces are gathered in parts and given
// to LettersSceneRoot at the end.
void LettersSceneRoot::BuildScene(Engine::Scene& scene) {
    const LettersTuning tuning = LettersTuning::Load();
    GameObject* root = GameObject::Create(SceneName, scene);
    // The root stays off while the tree is put together, so nothing under it is active with its
    // parts still missing. It is switched on in the last step, after SetParts and SetEntryLayout.
    root->SetActive(false);
    // The scene opens over another one that may already have an event system, so one is made only
    // when there is none.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", scene)->AddComponent<Engine::UI::EventSystem>();
    // People are drawn through the photo's and the badge's mirrors; the rigs stay out of sight.
    GameObject* rigs = GameObject::Create("Rigs", &root->GetTransform());
    rigs->GetTransform().SetPosition({0, -5000, 0});

    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    // The sizes and positions in the builders above are in these units, and a panel of 1920 by
    // 1080 covers the screen. Changing the resolution would mean changing them as well.
    canvas->referenceResolution = {1920, 1080};
    // Over the main menu it opens from.
    canvas->sortingOrder = 40;
    canvasObject->AddComponent<Engine::UI::RectTransform>();

    Parts parts;
    parts.maxLettersToShow = tuning.maxLettersToShow;
    // Alpha 1 hides the main menu completely. The letter view and the delete question use 0.8 and
    // 0.6, so the mailbox shows through behind them.
    auto* backdrop = Ui::Panel(canvasObject, "Mailbox", {0, 0}, {1920, 1080}, {0.45f, 0.28f, 0.45f, 1});
    GameObject* mailbox = backdrop->GetGameObject();
    mailbox->AddComponent<Engine::UI::ModalPanel>();
    parts.mailbox = mailbox;
    LetterText(mailbox, "Title", {-560, 470}, {700, 100}, 64, "#lettersTitle", Color::White())->bold = true;

    GameObject* tabs = Ui::Rect(mailbox, "Tabs", {0, 360}, {1300, 110})->GetGameObject();
    parts.tabs = tabs;
    parts.showAllLettersButton = LetterButton(tabs, "TabAll", {-430, 0}, {380, 96}, "#lettersTabAll", Paper, LetterRoseEdge);
    parts.showCouplesLettersButton =
        LetterButton(tabs, "TabCouples", {0, 0}, {380, 96}, "#lettersTabCouples", Paper, LetterRoseEdge);
    parts.showOnlineLettersButton =
        LetterButton(tabs, "TabOnline", {430, 0}, {380, 96}, "#lettersTabOnline", Paper, LetterRoseEdge);

    // The list is centred at -90 and 760 high, so its top is at 290; the tabs reach down to 360 -
    // 55 = 305. A taller list or taller tabs would close the gap of 15.
    GameObject* selectScreen = Ui::Rect(mailbox, "SelectLetterScreen", {0, -90}, {1240, 760})->GetGameObject();
    parts.selectLetterScreen = selectScreen;
    auto* viewport = Ui::Panel(selectScreen, "Viewport", {0, 0}, {1240, 760}, {0.3f, 0.18f, 0.3f, 0.6f});
    // Cuts off the rows that are scrolled beyond the viewport, which would otherwise run over the
    // tabs.
    viewport->GetGameObject()->AddComponent<Engine::UI::RectMask>();
    auto* container = Ui::Rect(viewport->GetGameObject(), "LetterButtonContainer", {0, 0}, {1200, 740});
    // Anchors and pivot at the top centre make the container grow downward, so its first row stays
    // put when its height changes. The position is set after them because it is measured from the
    // anchors to the pivot: -10 then means 10 below the viewport's top edge.
    container->SetAnchors({0.5f, 1}, {0.5f, 1});
    container->SetPivot({0.5f, 1});
    container->SetAnchoredPosition({0, -10});
    parts.letterButtonContainer = container->GetGameObject();
    parts.letterButtonContainerCanvasGroup = container->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    auto* scroll = viewport->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
    scroll->content = container;
    scroll->viewport = viewport->Rectangle();
    scroll->horizontal = false;
    // The message belongs to the select screen and not to the container, so it neither scrolls
    // with the rows nor fades with the container's canvas group.
    auto* none = LetterText(selectScreen, "NoLettersText", {0, 0}, {1000, 200}, 48, "#lettersNone", Color::White());
    parts.noLettersText = none->GetGameObject();
    parts.closeButton = LetterButton(mailbox, "CloseButton", {760, 470}, {300, 100}, "#lettersClose", Sky, SkyEdge);

    const float entryHeight = tuning.entryHeight;
    // The height is captured by value because the template may be run after BuildScene has
    // returned, when the local tuning no longer exists.
    parts.entryTemplate = {"Letters/Entry", [entryHeight](GameObject& entry) { BuildEntry(entry, entryHeight); }};
    // Both screens hang on the canvas and not on the mailbox, so they can stay visible if the
    // mailbox is switched off.
    parts.deleteLetterScreen = BuildDeleteScreen(canvasObject, tuning);
    parts.uiLetter = BuildLetterView(canvasObject, &rigs->GetTransform(), tuning);

    auto* sceneRoot = root->AddComponent<LettersSceneRoot>();
    sceneRoot->SetParts(parts);
    // The distance from one row to the next: 112 + 14 = 126 with the defaults.
    sceneRoot->SetEntryLayout(tuning.entryHeight + tuning.entrySpacing);
    root->SetActive(true);
}

// Nothing is built here; the registry receives the scene's name and the function that builds it.
void LettersSceneRoot::RegisterScene() { Engine::SceneRegistry::Register(SceneName, &LettersSceneRoot::BuildScene); }

} // namespace QOVA
