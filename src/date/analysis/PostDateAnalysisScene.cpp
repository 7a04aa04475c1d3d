/*
 * Builds the whole scene that follows a date in code: the room, the couple, the texts, the hearts,
 * the coin rows, the reputation card and the buttons. The local helpers draw the sprites and
 * assemble the repeated pieces, returning pointers to what the panels later animate.
 * BuildPostDateAnalysisScene() collects these into a Parts struct for each panel component and
 * finally hands the panels to PostDateAnalysisSubSceneRoot. The order of creation on the canvas
 * matters, because later siblings lie over earlier ones.
 */
#include "date/analysis/PostDateAnalysisScene.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "characters/CharacterWalkController.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "date/analysis/PostDateAnalysisCharactersUI.h"
#include "date/analysis/PostDateAnalysisHeartsUI.h"
#include "date/analysis/PostDateAnalysisReputationUI.h"
#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "date/analysis/PostDateAnalysisTotalCoinsUI.h"
#include "date/analysis/UIPlayerTip.h"
#include "date/flow/CoupleDialogue.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "model/text/GameText.h"
#include "ui/DialoguePlayer.h"
#include "ui/ReputationStyleSheet.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIImage.h"
#include "ui/UINameBadge.h"
#include "ui/UINameBadgeTemplates.h"
#include "ui/UISpeechBubble.h"

namespace QOVA::DateAnalysis {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;

const Color Cream{0.98f, 0.95f, 0.9f, 0.95f};
const Color Gold{1.0f, 0.85f, 0.3f, 1};
const Color Plum{0.55f, 0.15f, 0.3f, 1};

// The points of a five-pointed star round (cx, cy).
std::vector<Vector2> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<Vector2> points;
    // Ten corners, 36 degrees (0.6283185 radians) apart, alternate between the outer and the inner
    // radius. The first is at -90 degrees, which is the top because y grows downwards here:
    // StarPoints(48, 50, 46, 19) starts at (48, 4), and its sixth corner, straight opposite, is an
    // inner one at (48, 69).
    for (int i = 0; i < 10; ++i) {
        const float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

Engine::SpritePtr StarSprite() {
    return Engine::ShapePainter::Registered("PostDateStar", 96, 96, {}, [](Engine::ShapePainter& p) {
        p.Polygon(StarPoints(48, 50, 46, 19), {0.75f, 0.5f, 0.1f, 1});
        // The same star with smaller radii, drawn second, leaves the darker one showing as a rim.
        p.Polygon(StarPoints(48, 50, 38, 15), Gold);
    });
}

// A heart, whole or cracked down the middle and pulled apart.
Engine::SpritePtr HeartSprite(bool broken) {
    return Engine::ShapePainter::Registered(broken ? "PostDateBrokenHeart" : "PostDateHeart", 120, 110, {},
                                            [broken](Engine::ShapePainter& p) {
        const Color fill = broken ? Color{0.45f, 0.4f, 0.5f, 1} : Color{0.95f, 0.2f, 0.4f, 1};
        // Moves each half outwards by 6, which leaves a crack 12 wide from x 54 to 66. The lobes
        // then reach from 34 - 6 - 28 = 0 to 86 + 6 + 28 = 120, the full width of the sprite, so a
        // larger gap would be cut off at the sides.
        const float gap = broken ? 6 : 0;
        // Left half, then right half, each a lobe over its side of the point.
        p.Circle(34 - gap, 36, 28, fill);
        // Each triangle runs from the outer edge of its lobe to the middle and down to the tip at
        // y 104; with no gap the two tips meet at x 60.
        p.Polygon({{6 - gap, 44}, {60 - gap, 44}, {60 - gap, 104}}, fill);
        p.Circle(86 + gap, 36, 28, fill);
        p.Polygon({{60 + gap, 44}, {114 + gap, 44}, {60 + gap, 104}}, fill);
        p.Polygon({{34 - gap, 18}, {60 - gap, 30}, {60 - gap, 60}}, fill);
        p.Polygon({{86 + gap, 18}, {60 + gap, 30}, {60 + gap, 60}}, fill);
        if (broken) p.Line(60, 14, 60, 104, 4, {0.2f, 0.15f, 0.25f, 0.8f});
    });
}

Engine::UI::CanvasGroup* Group(GameObject* object) { return object->AddComponent<Engine::UI::CanvasGroup>(); }

UIPlayerTip* BuildTip(GameObject* canvas, const std::string& name, Vector2 at) {
    auto* card = MiniGameUi::Rect(canvas, name, at, {340, 110})->GetGameObject();
    // Panels and pictures in this scene take no raycasts: the skip button lies under them, and a
    // panel that caught the tap would keep it from getting there.
    MiniGameUi::Panel(card, "Card", {0, 0}, {340, 110}, Gold)->raycastTarget = false;
    GameObject* starObject = MiniGameUi::Rect(card, "Stars", {-80, 0}, {160, 70})->GetGameObject();
    auto* stars = starObject->AddComponent<UIImage>();
    stars->SetAtlas(UIPlayerTip::Atlas);
    stars->preserveAspect = true;
    stars->raycastTarget = false;
    auto* coins = MiniGameUi::Text(card, "Coins", {86, 0}, {160, 90}, 34, MiniGameUi::Ink);
    // With wrapping off, a long amount shrinks from size 34 down to 22 instead of breaking into a
    // second line.
    coins->wordWrapping = false;
    coins->autoSize = true;
    coins->fontSizeMin = 22;
    coins->fontSizeMax = 34;
    auto* tip = card->AddComponent<UIPlayerTip>();
    tip->SetParts({coins, stars});
    // The card is active but scaled to nothing, so it stays out of sight until its tip component
    // gives it a size.
    card->GetTransform().SetLocalScale({0, 0, 1});
    return tip;
}

// A row is titled exactly when the caller passes a caption pointer; the title label is written
// back through it, still without text, for the caller to keep. An empty captionKey leaves the
// row's label blank in the same way. The row is returned inactive.
PostDateAnalysisTotalCoinsUI::Row BuildRow(GameObject* panel, const std::string& name, Vector2 size,
                                           const std::string& captionKey, Engine::UI::Label** caption) {
    PostDateAnalysisTotalCoinsUI::Row row;
    row.rect = MiniGameUi::Rect(panel, name, {0, 0}, size);
    GameObject* object = row.rect->GetGameObject();
    row.group = Group(object);
    row.background = MiniGameUi::Panel(object, "Background", {0, 0}, {size.x, size.y - 6}, {1, 1, 1, 0.9f});
    row.background->raycastTarget = false;
    // A titled row has its caption over its title.
    const bool titled = caption != nullptr;
    // In the 80-high rows a titled row gets two texts 36 high, the label centred at y 18 and the
    // title at y -18, so they meet in the middle. An untitled row gets a single text 66 high at y
    // 0.
    const float textHeight = titled ? size.y / 2 - 4 : size.y - 14;
    auto* label = MiniGameUi::Text(object, "Label", {-90, titled ? size.y / 4 - 2 : 0}, {420, textHeight},
                                   titled ? 24.0f : 30.0f, MiniGameUi::Ink);
    label->autoSize = true;
    label->wordWrapping = false;
    label->fontSizeMin = 16;
    label->fontSizeMax = titled ? 24 : 30;
    label->SetText(captionKey.empty() ? std::string() : GameText::GetString(captionKey));
    if (titled) {
        *caption = MiniGameUi::Text(object, "Title", {-90, -size.y / 4 + 2}, {420, textHeight}, 30, Plum);
        (*caption)->bold = true;
        (*caption)->autoSize = true;
        (*caption)->wordWrapping = false;
        (*caption)->fontSizeMin = 16;
        (*caption)->fontSizeMax = 30;
    }
    row.value = MiniGameUi::Text(object, "Value", {240, 0}, {120, size.y - 14}, 34, Plum);
    row.value->bold = true;
    object->SetActive(false);
    return row;
}

// Builds one reward item and leaves it inactive. It appears at from, and BounceAway() carries it
// to to while it shrinks. Both are positions within the parent passed as card, which for the calls
// below is the whole panel and not the visible card.
PostDateAnalysisReputationUI::Item BuildItem(GameObject* card, const std::string& name, const std::string& captionKey,
                                             Color badge, Vector2 from, Vector2 to) {
    PostDateAnalysisReputationUI::Item item;
    item.rect = MiniGameUi::Rect(card, name, from, {260, 100});
    GameObject* object = item.rect->GetGameObject();
    item.group = Group(object);
    auto* backing = MiniGameUi::Panel(object, "Badge", {0, 0}, {260, 100}, badge);
    backing->raycastTarget = false;
    auto* caption = MiniGameUi::Text(object, "Caption", {0, 26}, {240, 40}, 26, Color::White());
    caption->SetText(captionKey.empty() ? std::string() : GameText::GetString(captionKey));
    item.text = MiniGameUi::Text(object, "Value", {0, -16}, {240, 56}, 44, Color::White());
    item.text->bold = true;
    item.text->outlineWidth = 2;
    item.text->outlineColor = {0.2f, 0.05f, 0.12f, 1};
    item.initialPosition = from;
    item.finalPosition = to;
    object->SetActive(false);
    return item;
}
} // namespace

void BuildPostDateAnalysisScene(Engine::Scene& scene, const char* name) {
    // The tuning is read before anything is built because flyInDistance also enters the layout of
    // the coin rows further down, not just their animation.
    MiniGameTuningReader reader("[PostDateAnalysis] ", "tuning/PostDateAnalysis.json");
    PostDateAnalysisTotalCoinsUI::Timings coinTimings;
    reader.Number("rowAnimationDuration", coinTimings.rowAnimationDuration, 0.05f, 3);
    reader.Number("pauseBetweenRows", coinTimings.pauseBetweenRows, 0, 3);
    reader.Number("flyInDistance", coinTimings.flyInDistance, 0, 300);
    reader.Number("finalPause", coinTimings.finalPause, 0, 3);
    reader.Number("travelSpeed", coinTimings.travelSpeed, 100, 5000);
    reader.Number("minTravelDuration", coinTimings.minTravelDuration, 0.05f, 5);
    reader.Number("maxTravelDuration", coinTimings.maxTravelDuration, 0.05f, 5);

    PostDateAnalysisSubSceneRoot::Parts parts;
    GameObject* root = GameObject::Create(name, scene);
    // Kept inactive while it is built and switched on in the last line, so that nothing in the
    // scene is active before it has its parts.
    root->SetActive(false);
    // A plum room behind everything, lit from above.
    PhysicsGameArt::AddArt(root, "Wall", PhysicsGameArt::Square(), {40, 14}, {0.28f, 0.07f, 0.2f, 1}, -100)
        ->SetSortingLayerName("Background");
    PhysicsGameArt::AddArt(root, "Floor", PhysicsGameArt::Square(), {40, 4}, {0.2f, 0.05f, 0.14f, 1}, -95, {0, -5.5f})
        ->SetSortingLayerName("Background");
    // The couple stand either side of the panels.
    SceneCharacter* people[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* spot = GameObject::Create(i == 0 ? "ClientSpot" : "CandidateSpot", &root->GetTransform());
        // Index 0 is the client on the left and 1 the candidate on the right, the same order as in
        // bubbleAt further down. The spots at y -3.6 lie just under the floor's top edge, which is
        // at -5.5 + 4 / 2 = -3.5.
        spot->GetTransform().SetLocalPosition({i == 0 ? -6.2f : 6.2f, -3.6f, 0});
        spot->GetTransform().SetLocalScale({1.25f, 1.25f, 1});
        people[i] = SceneCharacterBuilder::Create(&spot->GetTransform(), i == 0 ? "Client" : "Candidate");
        // A client who has had enough walks off.
        people[i]->GetGameObject()->AddComponent<CharacterWalkController>();
    }
    parts.client = people[0];
    parts.candidate = people[1];

    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    parts.canvas = canvas;
    // The middle column holds the panels; the couple stay clear of it.
    MiniGameUi::Panel(canvas, "Column", {0, 0}, {760, 1080}, {0.45f, 0.1f, 0.3f, 0.9f})->raycastTarget = false;

    // A tap anywhere skips to the card; it lies under every other control.
    parts.fullscreenButton = AppearanceGameKit::TapToStart(canvas, GameText::GetString("#postDateSkip"));
    parts.fullscreenButton->GetGameObject()->SetName("SkipButton");

    // The outcome on a darker copy of itself, and the summary under it.
    // Narrower than the column: the stars either side of a good outcome stay clear of its words.
    const Vector2 labelSize{580, 110};
    parts.labelContainer = MiniGameUi::Text(canvas, "OutcomeLabelContainer", {0, 446}, labelSize, 84, {0.2f, 0.05f, 0.12f, 1});
    // The label is a child of its darker copy and sits 5 units higher, so moving or hiding the
    // container takes both along. They are still two separate texts, and a change of wording has
    // to be made in both.
    parts.label = MiniGameUi::Text(parts.labelContainer->GetGameObject(), "OutcomeLabel", {0, 5}, labelSize, 84, Gold);
    // Both copies need the same settings: with different size limits the automatic sizing could
    // settle on different font sizes, and the dark copy would no longer line up with the label.
    for (auto* outcome : {parts.labelContainer, parts.label}) {
        outcome->bold = true;
        outcome->autoSize = true;
        outcome->wordWrapping = false;
        outcome->fontSizeMin = 36;
        outcome->fontSizeMax = 84;
    }
    parts.goodStyle = {Gold, std::nullopt, 3, {0.2f, 0.05f, 0.12f, 1}};
    parts.badStyle = {{0.75f, 0.8f, 0.95f, 1}, std::pair<Color, Color>{{1, 1, 1, 1}, {0.45f, 0.5f, 0.8f, 1}}, 3,
                      {0.08f, 0.08f, 0.2f, 1}};
    parts.summary = MiniGameUi::Text(canvas, "Summary", {0, 370}, {740, 60}, 40, Color::White());
    // Stars round a good outcome's label.
    GameObject* stars = MiniGameUi::Rect(canvas, "Stars", {0, 0}, {10, 10})->GetGameObject();
    // The large pair clears the label: a star at x 335 that is 64 wide begins at 335 - 32 = 303,
    // while the label's box ends at 580 / 2 = 290. A wider label means moving these spots too.
    const Vector2 starSpots[] = {{-335, 465}, {335, 465}, {-300, 395}, {300, 395}};
    for (int i = 0; i < 4; ++i) {
        auto* star = MiniGameUi::Panel(stars, "Star" + std::to_string(i), starSpots[i], i < 2 ? Vector2{64, 64} : Vector2{40, 40},
                                       Color::White());
        star->sprite = StarSprite();
        star->raycastTarget = false;
    }
    parts.stars = stars;

    // The hearts.
    GameObject* heartsObject = MiniGameUi::Rect(canvas, "Hearts", {0, 280}, {400, 100})->GetGameObject();
    PostDateAnalysisHeartsUI::Parts heartParts;
    heartParts.heartSprite = HeartSprite(false);
    heartParts.brokenHeartSprite = HeartSprite(true);
    // Three images are needed because a match shows three hearts. They pop in the order they are
    // added, here from left to right at x -110, 0 and 110. They get no sprite yet; the panel's
    // Prepare() chooses between the two just before showing them.
    for (int i = 0; i < 3; ++i) {
        auto* heart = MiniGameUi::Panel(heartsObject, "Heart" + std::to_string(i), {-110.0f + 110.0f * i, 0}, {92, 84},
                                        Color::White());
        heart->raycastTarget = false;
        heart->GetGameObject()->SetActive(false);
        heartParts.hearts.push_back(heart);
    }
    parts.hearts = heartsObject->AddComponent<PostDateAnalysisHeartsUI>();
    parts.hearts->SetParts(heartParts);

    // Names over the couple's heads, their words in their bubbles, their tips at their feet.
    parts.clientName = MiniGameUi::Text(canvas, "ClientName", {-620, 460}, {500, 70}, 52, Color::White());
    parts.candidateName = MiniGameUi::Text(canvas, "CandidateName", {620, 460}, {500, 70}, 52, Color::White());
    parts.clientName->bold = parts.candidateName->bold = true;
    const Vector2 bubbleAt[2] = {{-920, 160}, {420, 160}};
    DialoguePlayer* dialogue = CoupleDialogue::Build(root, canvas, people, bubbleAt);
    // Long comments wrap at this width. The column reaches to x 380 on either side, so the bubbles
    // have just the strip beyond it.
    for (auto& person : dialogue->conversationCharacters)
        if (auto* bubble = person.SpeechBubble.Get()) bubble->autoMaxWidth = 480;
    // This object draws nothing itself; it carries the component that directs the couple, whose
    // tip cards are built on the canvas.
    GameObject* charactersObject = GameObject::Create("CharactersPanel", &root->GetTransform());
    PostDateAnalysisCharactersUI::Parts characterParts;
    characterParts.client = people[0];
    characterParts.candidate = people[1];
    characterParts.dialoguePlayer = dialogue;
    // Centred at x 620 on either side and 340 wide, the cards begin at 620 - 170 = 450, clear of
    // the column's edge at 380.
    characterParts.clientTip = BuildTip(canvas, "ClientTip", {-620, -470});
    characterParts.candidateTip = BuildTip(canvas, "CandidateTip", {620, -470});
    parts.characters = charactersObject->AddComponent<PostDateAnalysisCharactersUI>();
    parts.characters->SetParts(characterParts);

    // The coin rows stack over the total as they come in.
    GameObject* coins = MiniGameUi::Rect(canvas, "CoinPanel", {0, 0}, {760, 1080})->GetGameObject();
    PostDateAnalysisTotalCoinsUI::Parts coinParts;
    coinParts.timings = coinTimings;
    coinParts.group = Group(coins);
    const Vector2 rowSize{660, 80};
    // The total, its flying number and the rows' background are all placed from this value, so
    // they move together when it changes.
    const float totalY = -170;
    auto* background = MiniGameUi::Rect(coins, "RowsBackground", {0, 0}, {700, 0});
    // With the pivot on its bottom edge the background grows upwards when its height is raised
    // from the 0 it starts with.
    background->SetPivot({0.5f, 0});
    // A row centred at totalY + flyInDistance has its lower edge 40 below that, and 6 more are
    // left as a margin. With a flyInDistance of 100 this gives -170 + 100 - 40 - 6 = -116.
    background->SetAnchoredPosition({0, totalY + coinTimings.flyInDistance - rowSize.y / 2 - 6});
    MiniGameUi::Panel(background->GetGameObject(), "Card", {0, 0}, {700, 10}, Cream)->raycastTarget = false;
    // Once stretched, the card follows the background's height without being resized itself. It is
    // found by the name given to the panel just above, so the two must match.
    if (auto* card = Engine::UI::RectTransform::Of(background->GetGameObject()->GetTransform().Find("Card")->GetGameObject()))
        card->Stretch();
    coinParts.background = background;
    coinParts.tips = BuildRow(coins, "TipsRow", rowSize, "#postDateTips", nullptr);
    // The fee is the one titled row: BuildRow() stores the pointer to its second label in
    // feeTitle.
    coinParts.fee = BuildRow(coins, "FeeRow", rowSize, "#postDateFee", &coinParts.feeTitle);
    coinParts.dateBonus = BuildRow(coins, "DateBonusRow", rowSize, "", nullptr);
    // This row is built with an empty caption, so its label is fetched for a text that is set
    // later. The lookup relies on the name BuildRow() gives the label; renaming it there means
    // renaming it here.
    coinParts.dateBonusLabel = coinParts.dateBonus.rect->GetGameObject()->GetTransform().Find("Label")
                                   ->GetGameObject()->GetComponent<Engine::UI::Label>();
    coinParts.avatarBonus = BuildRow(coins, "AvatarBonusRow", rowSize, "#postDateAvatarBonus", nullptr);
    coinParts.styleSheet = std::make_shared<ReputationStyleSheet>(ReputationStyleSheet::Default());
    auto* total = MiniGameUi::Rect(coins, "Total", {0, totalY}, {660, 96});
    // This group covers the gold bar and its title but not the number, which is a separate child
    // of the coin panel. Fading the bar therefore leaves the number as it is.
    coinParts.totalGroup = Group(total->GetGameObject());
    MiniGameUi::Panel(total->GetGameObject(), "Backing", {0, 0}, {660, 96}, Gold)->raycastTarget = false;
    auto* totalTitle = MiniGameUi::Text(total->GetGameObject(), "Title", {-150, 0}, {320, 80}, 46, Plum);
    totalTitle->SetText(GameText::GetString("#postDateTotal"));
    totalTitle->bold = true;
    // The number flies to the coin counter on its own.
    coinParts.totalRect = MiniGameUi::Rect(coins, "TotalValue", {200, totalY}, {200, 90});
    coinParts.totalText = MiniGameUi::Text(coinParts.totalRect->GetGameObject(), "CoinTotal", {0, 0}, {200, 90}, 54, Plum);
    coinParts.totalText->bold = true;
    parts.totalCoins = coins->AddComponent<PostDateAnalysisTotalCoinsUI>();
    parts.totalCoins->SetParts(coinParts);
    // The coin panel waits inactive for its turn, as the reputation panel does below; the parts
    // are handed over before it is switched off.
    coins->SetActive(false);

    // The card: the player's badge, whose bar and gauge take the date's experience and reputation.
    GameObject* reputation = MiniGameUi::Rect(canvas, "ReputationCard", {0, 0}, {760, 1080})->GetGameObject();
    PostDateAnalysisReputationUI::Parts cardParts;
    GameObject* cardObject = MiniGameUi::Rect(reputation, "Card", {0, 20}, {700, 440})->GetGameObject();
    // The group covers the card and the badge but not the reward items, which are added to the
    // panel beside it. That lets the pearls appear and fly while the card is still faded out.
    cardParts.cardGroup = Group(cardObject);
    MiniGameUi::Panel(cardObject, "Backing", {0, 0}, {700, 440}, Cream)->raycastTarget = false;
    GameObject* badgeObject = MiniGameUi::Rect(cardObject, "NameBadge", {0, 60},
                                               {UINameBadgeTemplates::Width, UINameBadgeTemplates::Height})
                                  ->GetGameObject();
    cardParts.nameBadge = UINameBadgeTemplates::BuildNameBadge(*badgeObject);
    // PostDateAnalysisReputationUI::Setup() fills the badge, so it must not set itself up on
    // loading as well.
    cardParts.nameBadge->setupOnLoad = false;
    // The portrait mirrors a rig kept out of sight.
    GameObject* rigs = GameObject::Create("Rigs", &root->GetTransform());
    rigs->GetTransform().SetPosition({0, -5000, 0});
    cardParts.nameBadge->sceneCharacter = SceneCharacterBuilder::Create(&rigs->GetTransform(), "AnalysisBadgeRig");
    if (UICharacter* mirror = cardParts.nameBadge->uiCharacter.Get()) {
        mirror->GetGameObject()->GetTransform().SetLocalScale({0.34f, 0.34f, 1});
        mirror->DrawAtScale(107);
        if (auto* rect = Engine::UI::RectTransform::Of(mirror->GetGameObject()))
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{0, -80});
    }
    const Vector2 itemAt{0, -110};
    // The badge's centre lies at (0, 80) in the panel: 60 above the centre of a card that itself
    // sits at y 20. The experience item therefore flies to a point 80 below that centre, and the
    // reputation item to one 160 to its right. Moving the card or badge means adjusting both end
    // points.
    cardParts.experience = BuildItem(reputation, "ExperienceItem", "#postDateExperience", {0.2f, 0.55f, 0.85f, 1}, itemAt,
                                     {0, 0});
    cardParts.reputation = BuildItem(reputation, "ReputationItem", "#postDateReputation", Plum, itemAt, {160, 80});
    // Start and end are the same because Show() does not send the pearls through BounceAway(); the
    // item shrinks on the spot while the flight leaves for the counter.
    cardParts.pearls = BuildItem(reputation, "PearlsItem", "#postDatePearls", {0.35f, 0.6f, 0.7f, 1}, itemAt, itemAt);
    cardParts.canvas = canvas;
    parts.reputation = reputation->AddComponent<PostDateAnalysisReputationUI>();
    parts.reputation->SetParts(cardParts);
    reputation->SetActive(false);

    // Added to the canvas after the panels and the skip button, so it lies over them and gets its
    // own taps.
    parts.continueButton = MiniGameUi::Button(canvas, "Continue", {0, -440}, {460, 120}, {0.98f, 0.55f, 0.7f, 1},
                                              {0.55f, 0.15f, 0.3f, 1}, GameText::GetString("#postDateContinue"));
    // The root component takes its parts while the scene is still inactive; with these two lines
    // swapped it would become active without them.
    root->AddComponent<PostDateAnalysisSubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

} // namespace QOVA::DateAnalysis
