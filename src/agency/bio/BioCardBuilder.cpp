/*
 * Builds two pieces of interface entirely in code: a character card with four tabbed pages, and a
 * book of candidate buttons with page tabs above it. Both builders first register the icons they
 * look up by name, then create the objects, collect pointers to them in Parts records and hand
 * those to the components that run them. The order of creation matters, as later siblings are
 * drawn over earlier ones. Taps reach the components through ObjectRef handles, which give null
 * once the target is gone.
 */
#include "agency/bio/BioCardBuilder.h"

#include <fmt/format.h>

#include "agency/bio/BioDescriptionBubble.h"
#include "agency/bio/UIBio.h"
#include "agency/bio/UIBlackBook.h"
#include "agency/bio/UISexualityDisplay.h"
#include "engine/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/ui/CanvasGroup.h"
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

const Color kCard{0.99f, 0.96f, 0.93f, 1};
const Color kEdge{0.55f, 0.2f, 0.35f, 1};
const Color kTab{0.96f, 0.8f, 0.86f, 1};
const Color kMatch{0.3f, 0.8f, 0.4f, 1};

// The page tabs along the card's top edge.
constexpr float TabWidth = 178, TabHeight = 76, TabY = 264, TabFontSize = 25;

// Taps pass through an icon to the button beneath it, as it is no raycast target. The image has
// its atlas but no sprite yet, so the caller sets one by name or leaves that to the component that
// receives the image.
UIImage* Icon(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* object = MiniGameUi::Rect(parent, name, at, size)->GetGameObject();
    auto* image = object->AddComponent<UIImage>();
    image->SetAtlas(BioCardBuilder::IconAtlas);
    image->raycastTarget = false;
    return image;
}

// A green disc behind an item that the other character shares.
UIImage* MatchMark(GameObject* parent, Vector2 at, float size) {
    // It must be created before the icon it backs, or it would cover that icon. The sprite is
    // looked up at once, so RegisterIcons has to run first. The mark starts hidden, and the page's
    // component shows it on a match.
    UIImage* mark = Icon(parent, "Match", at, {size, size});
    mark->sprite = Engine::Sprites::Find(BioCardBuilder::IconAtlas, "Bio_Match");
    mark->GetGameObject()->SetActive(false);
    return mark;
}

// A row of the page: a tappable strip with an icon at its left and a text.
struct Row {
    // Both members refer to one item: the button component and the object that carries it, to
    // which the callers add the icon and text.
    UIButton* button;
    GameObject* object;
};
// Makes the strip alone, with an empty caption; the caller adds the mark, the icon and then the
// text from RowText.
Row ItemRow(GameObject* page, const std::string& name, float y, float height = 80) {
    UIButton* button = MiniGameUi::Button(page, name, {0, y}, {660, height}, {1, 1, 1, 1}, {0.85f, 0.75f, 0.8f, 1}, "", 30);
    return {button, button->GetGameObject()};
}

// In a row 660 wide the label runs from -190 to 310, clear of the 70-wide mark at -290, which ends
// at -255. Text too long for that shrinks from fontSize down to 25, so fontSize should not be
// below 25.
Engine::UI::Label* RowText(GameObject* row, float fontSize = 32) {
    auto* label = MiniGameUi::Text(row, "Text", {60, 0}, {500, 64}, fontSize, MiniGameUi::Ink, Engine::TextAlignment::Left);
    label->autoSize = true;
    label->fontSizeMin = 25;
    label->fontSizeMax = fontSize;
    return label;
}

// The four pages share this one rectangle and lie on top of each other, so they are meant to be
// shown one at a time.
GameObject* PageRoot(GameObject* card, const std::string& name) {
    return MiniGameUi::Rect(card, name, {0, -60}, {680, 420})->GetGameObject();
}
} // namespace

// Has to run before any sprite of the atlas is looked up; MatchMark does so while the card is
// still being built.
void BioCardBuilder::RegisterIcons() {
    struct IconDef {
        const char* name;
        const char* caption;
        Color fill;
    };
    const Color gold{0.98f, 0.78f, 0.2f, 1}, blue{0.35f, 0.55f, 0.95f, 1}, rose{0.95f, 0.45f, 0.65f, 1},
        violet{0.6f, 0.45f, 0.85f, 1}, green{0.3f, 0.7f, 0.45f, 1}, grey{0.55f, 0.55f, 0.6f, 1},
        plum{0.55f, 0.25f, 0.45f, 1}, teal{0.2f, 0.6f, 0.65f, 1};
    // These icons have captions or colours that do not follow from their names. Bio_Pip is plain
    // white because its images are coloured by a tint, and white lets the tint through unchanged.
    std::vector<IconDef> icons = {
        {"IC_Stars_1", "1*", gold},          {"IC_Stars_2", "2*", gold},        {"IC_Stars_3", "3*", gold},
        {"ic_vip_star_360", "VIP", gold},    {"IC_Gender_M", "M", blue},        {"IC_Gender_F", "F", rose},
        {"IC_Gender_N", "NB", violet},       {"IC_Sexuality_M", "M", blue},     {"IC_Sexuality_F", "W", rose},
        {"IC_Sexuality_FM", "MW", green},    {"IC_Sexuality_N", "NB", violet},  {"IC_Sexuality_MN", "NM", violet},
        {"IC_Sexuality_FN", "NW", violet},   {"IC_Sexuality_All", "All", green}, {"IC_Lock", "L", grey},
        {"IC_Question_Mark", "?", grey},     {"IC_Vegetarianism_Small", "Veg", green}, {"IC_Meat_Small", "Mt", plum},
        {"IC_Secret_Unknown", "?", grey},    {"IC_Secret_Tattoos", "Tat", plum}, {"IC_Secret_BadHabits", "Bad", plum},
        {"IC_Secret_Chores", "Chr", plum},   {"IC_Secret_Deeds", "Dd", plum},   {"IC_Secret_Relationships", "Rel", plum},
        {"IC_Secret_Family", "Fam", plum},   {"IC_Secret_Work", "Wrk", plum},   {"IC_Secret_Past", "Pst", plum},
        {"IC_NoHoroscope", "X", {0.85f, 0.2f, 0.25f, 1}}, {"Bio_Match", "", kMatch}, {"Bio_Pip", "", Color::White()},
        {"IC_Online", "@", teal}, {"Bio_Pin", "P", kEdge}, {"Bio_Unpinned", "P", grey}, {"Bio_BadDate", "X", {0.85f, 0.2f, 0.25f, 1}}, {"Bio_Heart", "", rose}, {"Bio_Basics", "i", blue},
        {"Bio_Likes", "<3", rose}, {"Bio_Personality", "Per", violet}, {"Bio_Secrets", "Shh", plum},
    };
    const char* zodiac[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius",
                            "Capricorn", "Aquarius", "Pisces"};
    // The families with a regular name need no table entry: 12 signs, 10 traits and 10 stereotypes
    // give 32 teal icons. The spelling has to match the names used for look-ups elsewhere.
    std::vector<std::string> names;
    for (const char* sign : zodiac) names.push_back(std::string("IC_Zodiac_") + sign);
    const char* traits[] = {"Relaxed", "Active",       "Free",      "Control", "Extrovert",
                            "Introvert", "Experimental", "Oldschool", "Spicy",   "Romantic"};
    for (const char* trait : traits) names.push_back(std::string("IC_Personality_") + trait);
    const char* stereotypes[] = {"Edgy", "Vintage", "Hipster", "Chic",  "Arty",
                                 "Practical", "Sporty", "Glam", "Geeky", "Academic"};
    for (const char* stereotype : stereotypes) names.push_back(std::string("IC_Shop_") + stereotype);
    // The search for the underscore starts at index 3 to step over the one in "IC_". In
    // "IC_Zodiac_Aries" it finds index 9, so the tail is "Aries" and the caption "Ari"; starting
    // at 0 would give "Zod" for every sign.
    for (const auto& name : names) {
        // The caption is the name's first letters after its prefix: "Ari", "Act".
        const std::string tail = name.substr(name.find('_', 3) + 1);
        Engine::ShapeSprites::Icon(IconAtlas, name, tail.substr(0, 3), teal);
    }
    for (const auto& icon : icons) Engine::ShapeSprites::Icon(IconAtlas, icon.name, icon.caption, icon.fill);
}

// For pin names that are not in the fixed table: the icon is registered under the name given, so
// call this before an image is switched to that name. An empty name does nothing.
void BioCardBuilder::EnsurePinSprite(const std::string& spriteName) {
    if (spriteName.empty()) return;
    Engine::ShapeSprites::Icon(IconAtlas, spriteName, "Pin", {0.98f, 0.75f, 0.2f, 1}, MiniGameUi::Ink);
}

// Pages and tabs are built first and the bubble after them, and the UIBio component is added last,
// when every part it needs exists. The result is a plain pointer to a component on the new card,
// which hangs under the parent.
UIBio* BioCardBuilder::Build(GameObject* parent, const std::string& name, Vector2 position) {
    RegisterIcons();
    GameObject* card = MiniGameUi::Panel(parent, name, position, {Width, Height}, kEdge)->GetGameObject();
    // Moved down 30 and 76 shorter than the card, the face leaves 8 units of edge at the left,
    // right and bottom, and 68 at the top behind the tabs.
    GameObject* face = MiniGameUi::Panel(card, "Face", {0, -30}, {Width - 16, Height - 76}, kCard)->GetGameObject();
    face->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    UIBio::Parts parts;

    // Header: name, gender, attraction, and the online marks.
    parts.nameLabel = MiniGameUi::Text(card, "Name", {-40, 200}, {420, 60}, 40, MiniGameUi::Ink, Engine::TextAlignment::Left);
    // The name stays on one line and shrinks from 40 to 25 instead of wrapping. Its box runs from
    // -250 to 170, between the gender icon, which ends at -282, and the online mark, which begins
    // at 211.
    parts.nameLabel->bold = true;
    parts.nameLabel->wordWrapping = false;
    parts.nameLabel->autoSize = true;
    parts.nameLabel->fontSizeMin = 25;
    parts.nameLabel->fontSizeMax = 40;
    parts.genderImage = Icon(card, "Gender", {-310, 200}, {56, 56});
    UIImage* sexualityImage = Icon(card, "Sexuality", {300, 200}, {56, 56});
    parts.sexuality = sexualityImage->GetGameObject()->AddComponent<UISexualityDisplay>();
    parts.sexuality->SetImage(sexualityImage);
    UIImage* onlineMark = Icon(card, "OnlinePlayer", {236, 200}, {50, 50});
    onlineMark->ChangeSprite("IC_Online");
    parts.onlinePlayerMark = onlineMark->GetGameObject();
    GameObject* friendGroup = MiniGameUi::Panel(card, "OnlineFriend", {0, 150}, {560, 40}, {0.2f, 0.6f, 0.65f, 1})->GetGameObject();
    parts.onlineFriendGroup = friendGroup->AddComponent<Engine::UI::CanvasGroup>();
    parts.friendNameLabel = MiniGameUi::Text(friendGroup, "FriendName", {0, 0}, {540, 36}, 26, Color::White());
    // A friend's name is another player's text; with rich text off, markup in it shows as plain
    // characters.
    parts.friendNameLabel->richText = false;
    GameObject* pinContainer = MiniGameUi::Rect(card, "Pin", {236, 150}, {48, 48})->GetGameObject();
    // The container and the image are handed over separately, so the pin can be hidden as a whole
    // while its sprite is changed on its own.
    parts.pinContainer = pinContainer;
    parts.pinImage = Icon(pinContainer, "PinImage", {0, 0}, {48, 48});

    // Tabs along the top edge, the chosen one drawn over the others.
    GameObject* tabsBack = MiniGameUi::Rect(card, "TabsBack", {0, 0}, {Width, Height})->GetGameObject();
    // Made after TabsBack, so what it holds is drawn over the other tabs. The two rectangles are
    // identical, so a tab moved from one to the other keeps its place on the card. Every tab
    // starts in TabsBack.
    GameObject* tabsFront = MiniGameUi::Rect(card, "TabsFront", {0, 0}, {Width, Height})->GetGameObject();
    parts.tabsBack = &tabsBack->GetTransform();
    parts.tabsFront = &tabsFront->GetTransform();
    // The index is shared by these keys, the pictures below, parts.tabs and the number passed to
    // ShowPage, so a change of order has to be made in all of them.
    const char* tabKeys[4] = {"#bioTabBasics", "#bioTabLikes", "#bioTabPersonality", "#bioTabSecrets"};
    Engine::ObjectRef<UIBio> bioRef;
    for (int i = 0; i < 4; ++i) {
        // The centres fall at -270, -90, 90 and 270; with tabs 178 wide that leaves a gap of 2
        // between neighbours.
        UIButton* tabButton = MiniGameUi::Button(tabsBack, fmt::format("Tab{0}", i), {-270 + 180.0f * static_cast<float>(i), TabY},
                                                 {TabWidth, TabHeight}, kTab, kEdge, "", 24);
        // Every tab shows its picture above its name; the longest names (German, French) fit the
        // tab's width at the size a player reads on the hotseat's smaller cards.
        auto* title = MiniGameUi::Text(tabButton->GetGameObject(), "Title", {0, -17}, {TabWidth - 4, 36}, TabFontSize,
                                       MiniGameUi::Ink);
        title->SetText(GameText::GetString(tabKeys[i]));
        title->wordWrapping = false;
        title->autoSize = true;
        title->fontSizeMin = TabFontSize - 2;
        title->fontSizeMax = TabFontSize;
        GameObject* picture = MiniGameUi::Rect(tabButton->GetGameObject(), "Picture", {0, 18}, {TabWidth, 34})->GetGameObject();
        auto* tab = tabButton->GetGameObject()->AddComponent<UIBioTab>();
        // The face is found by name, the button's own name with "Face" added, so the two format
        // strings must change together. If there is no such child the tab receives a null image.
        auto* face = tabButton->GetGameObject()->GetTransform().Find(fmt::format("Tab{0}Face", i));
        tab->SetParts(tabButton, face ? face->GetGameObject()->GetComponent<Engine::UI::Image>() : nullptr, title, kCard,
                      kTab, kEdge);
        parts.tabs[static_cast<std::size_t>(i)] = tab;
        static const char* pictures[4] = {"Bio_Basics", "Bio_Likes", "Bio_Personality", "Bio_Secrets"};
        // The first two tabs have a single picture. Personality and secrets also get a padlock in
        // the same spot, hidden at first, and both objects go to the card so that it can swap
        // them.
        if (i < 2) {
            Icon(picture, "Image", {0, 0}, {34, 34})->ChangeSprite(pictures[i]);
        } else {
            UIImage* normal = Icon(picture, "Image", {0, 0}, {34, 34});
            normal->ChangeSprite(pictures[i]);
            UIImage* locked = Icon(picture, "Locked", {0, 0}, {34, 34});
            locked->ChangeSprite("IC_Lock");
            locked->GetGameObject()->SetActive(false);
            (i == 2 ? parts.personalityTabImage : parts.secretsTabImage) = normal->GetGameObject();
            (i == 2 ? parts.personalityTabLocked : parts.secretsTabLocked) = locked->GetGameObject();
        }
    }

    // Basics.
    GameObject* basicsObject = PageRoot(card, "Basics");
    auto* basics = basicsObject->AddComponent<UIBioBasics>();
    UIBioBasics::Parts b;
    // The occupation is a plain panel and not a button, which is why it has no handler and is
    // absent from SetItemButtons below.
    GameObject* job = MiniGameUi::Panel(basicsObject, "Occupation", {0, 160}, {660, 80}, {1, 1, 1, 1})->GetGameObject();
    // The mark is 70 wide and the icon over it 56, so a match shows as a green rim 7 units wide.
    b.occupationMatch = MatchMark(job, {-290, 0}, 70);
    b.occupationStars = Icon(job, "Stars", {-290, 0}, {56, 56});
    b.occupationLabel = RowText(job, 34);
    Row sign = ItemRow(basicsObject, "StarSign", 60);
    b.starSignMatch = MatchMark(sign.object, {-290, 0}, 70);
    b.starSignImage = Icon(sign.object, "Sign", {-290, 0}, {56, 56});
    b.starSignLabel = RowText(sign.object);
    Row belief = ItemRow(basicsObject, "HoroscopeBelief", -40);
    b.horoscopeBeliefMatch = MatchMark(belief.object, {-290, 0}, 70);
    Icon(belief.object, "Believes", {-290, 0}, {56, 56})->ChangeSprite("IC_Zodiac_Leo");
    // The Leo picture beneath is fixed. The cross over it, slightly see-through, is the one image
    // of this row handed to the page, so showing or hiding it tells disbelief from belief.
    UIImage* marker = Icon(belief.object, "NoBelief", {-290, 0}, {56, 56});
    marker->ChangeSprite("IC_NoHoroscope");
    marker->SetColor({1, 1, 1, 0.85f});
    b.horoscopeBeliefMarker = marker->GetGameObject();
    RowText(belief.object)->SetText(GameText::GetString("#bioHoroscopes"));
    Row food = ItemRow(basicsObject, "Vegetarian", -140);
    b.vegetarianMatch = MatchMark(food.object, {-290, 0}, 70);
    b.foodPreferenceImage = Icon(food.object, "Food", {-290, 0}, {56, 56});
    RowText(food.object)->SetText(GameText::GetString("#bioFood"));
    basics->SetParts(b);
    basics->SetItemButtons({sign.button, belief.button, food.button});
    Engine::ObjectRef<UIBioBasics> basicsRef(basics);
    // The handlers hold an ObjectRef instead of the raw pointer, so a tap that comes after the
    // page is destroyed finds null and does nothing. The other pages' handlers follow the same
    // rule.
    sign.button->AssignOnClick([basicsRef] { if (auto* p = basicsRef.Get()) p->OnHoroscopeSignClicked(true); });
    belief.button->AssignOnClick([basicsRef] { if (auto* p = basicsRef.Get()) p->OnHoroscopeBeliefClicked(true); });
    food.button->AssignOnClick([basicsRef] { if (auto* p = basicsRef.Get()) p->OnVegetarianClicked(true); });
    parts.basics = basics;

    // Likes.
    GameObject* likesObject = PageRoot(card, "Likes");
    auto* likes = likesObject->AddComponent<UIBioLikes>();
    UIBioLikes::Parts l;
    // The three lists grow in step, so one index means the same interest in each. The strips sit
    // at 160, 80 and 0 and are 70 high, which leaves 10 between them and ends the last at -35,
    // above the hair row's top at -50.
    for (int i = 0; i < 3; ++i) {
        GameObject* interest =
            MiniGameUi::Panel(likesObject, fmt::format("Interest{0}", i), {0, 160 - 80.0f * static_cast<float>(i)},
                              {660, 70}, {1, 1, 1, 1})->GetGameObject();
        l.interestMatches.push_back(MatchMark(interest, {-290, 0}, 56));
        UIImage* picture = Icon(interest, "Interest", {-290, 0}, {52, 52});
        picture->ChangeSprite("Bio_Heart");
        l.interestIcons.push_back(picture);
        l.interestLabels.push_back(RowText(interest));
    }
    Row hair = ItemRow(likesObject, "HairColour", -90);
    l.hairColourMatch = MatchMark(hair.object, {-290, 0}, 70);
    l.hairColourImage = Icon(hair.object, "Colour", {-290, 0}, {52, 52});
    // A white disc takes on exactly the colour the image is tinted with, so one swatch serves
    // every hair and eye colour.
    l.hairColourImage->sprite = MiniGameUi::RoundSprite("BioSwatch", "", Color::White(), Color::White());
    RowText(hair.object)->SetText(GameText::GetString("#bioHairColour"));
    Row eyes = ItemRow(likesObject, "EyeColour", -180);
    l.eyeColourMatch = MatchMark(eyes.object, {-290, 0}, 70);
    l.eyeColourImage = Icon(eyes.object, "Colour", {-290, 0}, {52, 52});
    l.eyeColourImage->sprite = MiniGameUi::RoundSprite("BioSwatch", "", Color::White(), Color::White());
    RowText(eyes.object)->SetText(GameText::GetString("#bioEyeColour"));
    likes->SetParts(l);
    likes->SetItemButtons({hair.button, eyes.button});
    Engine::ObjectRef<UIBioLikes> likesRef(likes);
    hair.button->AssignOnClick([likesRef] { if (auto* p = likesRef.Get()) p->OnHairColorClicked(true); });
    eyes.button->AssignOnClick([likesRef] { if (auto* p = likesRef.Get()) p->OnEyeColorClicked(true); });
    parts.likes = likes;

    // Personality: five trait discs in a row.
    GameObject* personalityObject = PageRoot(card, "Personality");
    auto* personality = personalityObject->AddComponent<UIBioPersonality>();
    UIBioPersonality::Parts pp;
    std::vector<UIButton*> traitButtons;
    Engine::ObjectRef<UIBioPersonality> personalityRef(personality);
    // The centres run from -260 to 260 in steps of 130, 10 apart edge to edge. The loop index is
    // both the slot in the trait arrays and the number passed to OnTraitClicked, and the arrays
    // must hold five.
    for (int i = 0; i < 5; ++i) {
        UIButton* button = MiniGameUi::Button(personalityObject, fmt::format("Trait{0}", i),
                                              {-260 + 130.0f * static_cast<float>(i), 60}, {120, 120}, {1, 1, 1, 1},
                                              {0.85f, 0.75f, 0.8f, 1}, "", 20);
        // Mark and icon share the centre of the button: 112 against 90 leaves a green ring 11
        // units wide.
        pp.traitBackings[static_cast<std::size_t>(i)] = MatchMark(button->GetGameObject(), {0, 0}, 112);
        pp.traitImages[static_cast<std::size_t>(i)] = Icon(button->GetGameObject(), "Trait", {0, 0}, {90, 90});
        button->AssignOnClick([personalityRef, i] { if (auto* p = personalityRef.Get()) p->OnTraitClicked(i); });
        traitButtons.push_back(button);
    }
    personality->SetParts(pp);
    personality->SetItemButtons(traitButtons);
    parts.personality = personality;

    // Juicy secrets: three faces with a pip per topic.
    GameObject* secretsObject = PageRoot(card, "JuicySecrets");
    auto* secrets = secretsObject->AddComponent<UIBioJuicySecrets>();
    std::vector<UIButton*> secretButtons;
    Engine::ObjectRef<UIBioJuicySecrets> secretsRef(secrets);
    for (int i = 0; i < 3; ++i) {
        UIButton* button = MiniGameUi::Button(secretsObject, fmt::format("Secret{0}", i),
                                              {-210 + 210.0f * static_cast<float>(i), 40}, {190, 220}, {1, 1, 1, 1},
                                              {0.85f, 0.75f, 0.8f, 1}, "", 20);
        GameObject* object = button->GetGameObject();
        UIJuicySecretBioButton::Parts sp;
        // This group has no children here, while the hidden one holds the veil. The icon and pips
        // belong to the button itself, so they stay when either group is switched, and being made
        // later they are drawn over the veil.
        GameObject* revealed = MiniGameUi::Rect(object, "Revealed", {0, 0}, {180, 210})->GetGameObject();
        GameObject* hidden = MiniGameUi::Rect(object, "Hidden", {0, 0}, {180, 210})->GetGameObject();
        MiniGameUi::Panel(hidden, "Veil", {0, 30}, {120, 120}, {0.9f, 0.88f, 0.9f, 1})->raycastTarget = false;
        sp.revealedContent = revealed;
        sp.hiddenSecret = hidden;
        sp.icon = Icon(object, "Icon", {0, 30}, {110, 110});
        // Every topic has two images at one spot: a grey pip and, above it, the one that covers it
        // when shown. The topics sit at -50, 0 and 50, and both lists keep that order.
        for (int t = 0; t < 3; ++t) {
            const Vector2 at{-50 + 50.0f * static_cast<float>(t), -70};
            UIImage* empty = Icon(object, fmt::format("Unrevealed{0}", t), at, {34, 34});
            empty->ChangeSprite("Bio_Pip");
            empty->SetColor({0.75f, 0.7f, 0.75f, 1});
            sp.unrevealedTopics.push_back(empty->GetGameObject());
            UIImage* pip = Icon(object, fmt::format("Pip{0}", t), at, {34, 34});
            pip->ChangeSprite("Bio_Pip");
            sp.pips.push_back(pip);
        }
        auto* faceButton = object->AddComponent<UIJuicySecretBioButton>();
        faceButton->SetParts(sp);
        faceButton->regularColor = {0.98f, 0.78f, 0.2f, 1};
        button->AssignOnClick([secretsRef, i] { if (auto* p = secretsRef.Get()) p->OnJuicySecretButton(i); });
        secretButtons.push_back(button);
    }
    // The order of the buttons matches the index their handlers pass to OnJuicySecretButton.
    secrets->SetSecretButtons(secretButtons);
    parts.secrets = secrets;

    // The bubble over everything, with its full-screen catcher behind it: a clear one, as blending a
    // faint tint over the whole screen costs much of a frame.
    GameObject* listenerObject =
        MiniGameUi::Panel(card, "InputListener", {0, 0}, {4000, 4000}, {0, 0, 0, 0})->GetGameObject();
    // The catcher has no colour but remains a raycast target, so it takes taps anywhere on the
    // screen. It starts inactive, since otherwise it would swallow the taps meant for the card.
    // Being made after the pages and before the bubble, it lies between them.
    auto* listener = listenerObject->AddComponent<BioDescriptionInputListener>();
    listenerObject->SetActive(false);
    GameObject* bubbleObject = MiniGameUi::Rect(card, "DescriptionBubble", {0, 0}, {10, 10})->GetGameObject();
    // The panel is centred 90 above its object and is 120 high, so it floats from 30 to 150 units
    // above the point where the object is placed, leaving the item there in view.
    auto* bubbleImage = MiniGameUi::Panel(bubbleObject, "Image", {0, 90}, {560, 120}, {0.2f, 0.12f, 0.25f, 0.95f});
    // A tap on the bubble's panel goes through to the catcher behind it.
    bubbleImage->raycastTarget = false;
    auto* bubbleText = MiniGameUi::Text(bubbleImage->GetGameObject(), "Text", {0, 0}, {530, 104}, 30, Color::White());
    bubbleText->autoSize = true;
    bubbleText->fontSizeMin = 25;
    bubbleText->fontSizeMax = 30;
    auto* bubble = bubbleObject->AddComponent<BioDescriptionBubble>();
    bubble->SetParts(Engine::UI::RectTransform::Of(bubbleImage->GetGameObject()), bubbleText, listener);
    bubbleObject->SetActive(false);
    // The four pages share one bubble, so text opened by one page replaces that of another. This
    // waits until here because the bubble is created after the pages.
    for (UIBioPage* page : std::initializer_list<UIBioPage*>{basics, likes, personality, secrets}) page->SetBubble(bubble);

    auto* bio = card->AddComponent<UIBio>();
    bio->SetParts(parts);
    // The reference is filled before the loop below, as each handler copies it; a copy taken
    // earlier would stay empty and its tab would do nothing.
    bioRef = bio;
    for (int i = 0; i < 4; ++i)
        parts.tabs[static_cast<std::size_t>(i)]->Button()->AssignOnClick([bioRef, i] {
            if (auto* b = bioRef.Get()) b->ShowPage(i);
        });
    return bio;
}

// Lays the candidates out row by row from the top left. With 6 buttons in 3 columns there are 2
// rows, a width of 3 * 342 + 12 = 1038 and a height of 2 * 162 + 8 = 332. buttonsPerPage must be
// at least 1, as it can become the divisor.
UIBlackBook* BioCardBuilder::BuildBlackBook(GameObject* parent, const std::string& name, Vector2 position,
                                            int buttonsPerPage, int tabCount, int columns) {
    RegisterIcons();
    const float buttonWidth = 330, buttonHeight = 150, gap = 12;
    // A column count of zero or less, or above the number of buttons, means a single row.
    if (columns <= 0 || columns > buttonsPerPage) columns = buttonsPerPage;
    // Rounds up, so a last row that is partly filled still gets its height: 7 buttons in 3 columns
    // make 9 / 3 = 3 rows.
    const int rows = (buttonsPerPage + columns - 1) / columns;
    const float width = static_cast<float>(columns) * (buttonWidth + gap) + gap;
    const float height = static_cast<float>(rows) * (buttonHeight + gap) + 8;
    GameObject* book = MiniGameUi::Panel(parent, name, position, {width, height}, kEdge)->GetGameObject();
    UIBlackBook::Parts parts;
    for (int i = 0; i < buttonsPerPage; ++i) {
        const int column = i % columns, row = i / columns;
        // For the book 1038 wide the columns fall at -342, 0 and 342; for its height of 332 the
        // rows fall at 81 and -81, so the grid is centred.
        const float x = -width / 2 + gap + buttonWidth / 2 + static_cast<float>(column) * (buttonWidth + gap);
        const float y = height / 2 - 4 - gap / 2 - buttonHeight / 2 - static_cast<float>(row) * (buttonHeight + gap);
        UIButton* button = MiniGameUi::Button(book, fmt::format("Candidate{0}", i), {x, y}, {buttonWidth, buttonHeight}, kCard,
                                              {0.85f, 0.75f, 0.8f, 1}, "", 24);
        GameObject* object = button->GetGameObject();
        UIBlackBookCandidateButton::Parts c;
        c.button = button;
        c.genderImage = Icon(object, "Gender", {-135, 42}, {40, 40});
        UIImage* sexuality = Icon(object, "Sexuality", {135, 42}, {40, 40});
        c.sexuality = sexuality->GetGameObject()->AddComponent<UISexualityDisplay>();
        c.sexuality->SetImage(sexuality);
        // All the room between the two icons: a long name keeps a legible size.
        c.nameLabel = MiniGameUi::Text(object, "Name", {0, 42}, {228, 44}, 28, MiniGameUi::Ink);
        // The label reaches 114 units to each side of the middle, and the icons begin at 115.
        c.nameLabel->bold = true;
        // One line, shrunk to fit, so a long name never runs into the job below.
        c.nameLabel->wordWrapping = false;
        c.nameLabel->autoSize = true;
        c.nameLabel->fontSizeMin = 21;
        c.nameLabel->fontSizeMax = 28;
        GameObject* job = MiniGameUi::Panel(object, "OccupationBacking", {0, -6}, {300, 40}, {0.96f, 0.9f, 0.93f, 1})->GetGameObject();
        job->GetComponent<Engine::UI::Image>()->raycastTarget = false;
        c.occupationBacking = job;
        GameObject* bad = MiniGameUi::Panel(object, "BadDateBacking", {0, -6}, {300, 40}, {0.95f, 0.7f, 0.7f, 1})->GetGameObject();
        bad->GetComponent<Engine::UI::Image>()->raycastTarget = false;
        Icon(bad, "BadDate", {-130, 0}, {32, 32})->ChangeSprite("Bio_BadDate");
        c.badDateBacking = bad;
        // Both backings lie at the same place, and the label is made after them so that it stays
        // readable over whichever is shown.
        c.occupationLabel = MiniGameUi::Text(object, "Occupation", {0, -6}, {250, 38}, 24, MiniGameUi::Ink);
        c.occupationLabel->autoSize = true;
        c.occupationLabel->fontSizeMin = 21;
        c.occupationLabel->fontSizeMax = 24;
        GameObject* hearts = MiniGameUi::Rect(object, "Hearts", {-40, -50}, {160, 36})->GetGameObject();
        c.heartsBacking = hearts;
        for (int k = 0; k < 3; ++k) {
            UIImage* heart = Icon(hearts, fmt::format("Heart{0}", k), {-50 + 50.0f * static_cast<float>(k), 0}, {32, 32});
            heart->ChangeSprite("Bio_Heart");
            c.hearts.push_back(heart->GetGameObject());
        }
        // The pin is a button of its own on top of the candidate's button, with a separate
        // handler, so pinning and choosing a candidate are different taps. Its two pictures
        // overlap, and the component decides which is visible.
        c.pinButton = MiniGameUi::Button(object, "Pin", {130, -50}, {52, 44}, {1, 1, 1, 1}, kEdge, "", 20);
        UIImage* pinned = Icon(c.pinButton->GetGameObject(), "Pinned", {0, 0}, {34, 34});
        pinned->ChangeSprite("Bio_Pin");
        UIImage* unpinned = Icon(c.pinButton->GetGameObject(), "Unpinned", {0, 0}, {34, 34});
        unpinned->ChangeSprite("Bio_Unpinned");
        c.pinnedVisuals = pinned->GetGameObject();
        c.unpinnedVisuals = unpinned->GetGameObject();
        auto* candidate = object->AddComponent<UIBlackBookCandidateButton>();
        candidate->SetParts(c);
        Engine::ObjectRef<UIBlackBookCandidateButton> ref(candidate);
        // The references are made once the component exists and has its parts, so neither button
        // can call a candidate that is not set up.
        button->AssignOnClick([ref] { if (auto* b = ref.Get()) b->Clicked(); });
        c.pinButton->AssignOnClick([ref] { if (auto* b = ref.Get()) b->TogglePin(); });
        parts.candidateButtons.push_back(candidate);
    }
    // Page tabs above the book's left edge, the online tab after them.
    for (int t = 0; t <= tabCount; ++t) {
        // The loop makes one tab more than tabCount, and the extra one is the online tab. It
        // leaves through the break, without a number or padlock, so parts.tabs holds just the
        // numbered tabs; with tabCount 0 the online tab stands alone.
        const bool online = t == tabCount;
        const Vector2 at{-width / 2 + 60 + 110.0f * static_cast<float>(t), height / 2 + 33};
        UIButton* tab = MiniGameUi::Button(book, online ? "OnlineTab" : fmt::format("Tab{0}", t), at, {100, 60}, kTab,
                                           kEdge, "", 24);
        GameObject* marker = MiniGameUi::Panel(tab->GetGameObject(), "Selected", {0, -26}, {90, 8}, kEdge)->GetGameObject();
        if (online) {
            Icon(tab->GetGameObject(), "Online", {0, 4}, {40, 40})->ChangeSprite("IC_Online");
            parts.onlineTabButton = tab;
            parts.onlineTabSelectedMarker = marker;
            break;
        }
        UIBlackBook::Tab entry;
        entry.button = tab;
        entry.selectedMarker = marker;
        auto* number = MiniGameUi::Text(tab->GetGameObject(), "Number", {0, 4}, {80, 44}, 30, MiniGameUi::Ink);
        number->SetText(std::to_string(t + 1));
        entry.pageNumber = number->GetGameObject();
        // Number and padlock share one spot and are both handed over, so that a locked page can
        // show the padlock in place of its number.
        UIImage* padlock = Icon(tab->GetGameObject(), "Padlock", {0, 4}, {40, 40});
        padlock->ChangeSprite("IC_Lock");
        entry.padlock = padlock->GetGameObject();
        parts.tabs.push_back(entry);
    }
    // In a grid the phone sits in the last slot, which the online page (three friends at most) leaves free.
    const bool grid = rows > 1;
    // For 6 buttons in 3 columns this gives (342, -81), the same point as the sixth candidate. It
    // is the bottom right cell even when the last row is not full. In a single row the button ends
    // 20 units from the book's right edge.
    const Vector2 phoneAt = grid ? Vector2{width / 2 - gap - buttonWidth / 2, -height / 2 + 4 + gap / 2 + buttonHeight / 2}
                                 : Vector2{width / 2 - 190, 0};
    parts.phoneAFriendButton = MiniGameUi::Button(book, "PhoneAFriend", phoneAt, {grid ? buttonWidth : 340, 110},
                                                  {0.55f, 0.8f, 0.95f, 1}, {0.15f, 0.35f, 0.5f, 1},
                                                  GameText::GetString("#lobbyPhoneAFriend"), 32);
    auto* message = grid ? MiniGameUi::Text(book, "NoSuitableFriends", {0, height / 2 - 4 - gap / 2 - buttonHeight / 2},
                                            {width - 40, 110}, 30, Color::White())
                         : MiniGameUi::Text(book, "NoSuitableFriends", {-160, 0}, {width - 420, 110}, 30, Color::White());
    // In a grid the message takes the top row, away from the phone button at the bottom. In a
    // single row it is moved left and narrowed, so that it ends 10 units before the phone button
    // begins.
    message->SetText(GameText::GetString("#blackBookNoSuitableFriends"));
    parts.noSuitableFriendsMessage = message->GetGameObject();
    auto* blackBook = book->AddComponent<UIBlackBook>();
    blackBook->SetParts(parts);
    return blackBook;
}

} // namespace QOVA
