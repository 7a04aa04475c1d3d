/*
 * Builds the restaurant's object tree in code: the couple at their seats, the people in the room
 * behind them, the head-up display and the story handlers. BuildScene makes an inactive root, has
 * the helpers hang their pieces below it and gathers the results in one Parts value for
 * RestaurantSubSceneRoot, which runs the evening with them. Topics and dilemmas are registered on
 * that component afterwards, and the root is switched on last. The dialogue player, the strike
 * marks and the conversation handler are built once and shared by pointer. Screen places are
 * written for a 1920 by 1080 layout measured from its centre.
 */
#include "characters/BackgroundCharacter.h"
#include "characters/BackgroundCoupleController.h"
#include "characters/CharacterScoringEffects.h"
#include "characters/CharacterWalkController.h"
#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "core/helpers/SpriteRendererCollection.h"
#include "core/helpers/UIImageFilenamesHelper.h"
#include "date/conversation/DateDisplays.h"
#include "date/conversation/PersonalityTraitPanels.h"
#include "date/conversation/RestaurantSceneStoryHandler.h"
#include "date/conversation/SceneCommonGamesHandler.h"
#include "date/conversation/SceneConversationHandler.h"
#include "date/dilemmas/DateDilemmas.h"
#include "date/flow/CoupleDialogue.h"
#include "date/flow/DateScenes.h"
#include "date/flow/RestaurantBackgroundCharacterColorAdjuster.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/topics/DateTopics.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/prizes/FlyingItemMiniGameSubScene.h"
#include "minigames/topics/ConversationPicker3MiniGameSubScene.h"
#include "minigames/topics/WheelOfMisfortuneMiniGameSubScene.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIFullscreenButton.h"
#include "engine/render/ShapePainter.h"
#include "ui/UIImage.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"
#include "shell/PrototypeNodeChooser.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
using Platform::Vector2;

// RegisterTraitSprites files the discs under this atlas name and the icons in BuildTraitPanel look
// them up by it, so both have to use the same constant.
constexpr const char* TraitAtlas = "PersonalityTraits";

// The trait pictures, lock and question mark as lettered discs, so the panels read without art.
void RegisterTraitSprites() {
    // Every disc goes through here, so they all land in the one atlas; the name is what a panel
    // asks for later, while the caption is just the text painted on the disc.
    auto add = [](const std::string& name, const std::string& caption, Color fill) {
        Engine::ShapeSprites::Icon(TraitAtlas, name, caption, fill);
    };
    add(UIPersonalityTraits::LockSprite, "LCK", {0.35f, 0.35f, 0.4f, 1});
    add(UIPersonalityTraits::QuestionMarkSprite, "?", {0.55f, 0.3f, 0.65f, 1});
    // Three letters fit a disc.
    const char* captions[5][2] = {{"RLX", "ACT"}, {"FRE", "CTL"}, {"OUT", "SHY"}, {"NEW", "OLD"}, {"HOT", "LUV"}};
    // The captions follow the numbering of GetPersonalityImage: i picks the trait and v one of its
    // two values. With i = 2 and v = 1 the disc "SHY" is filed under the image name for (2, 1).
    // Reordering a row here would put the wrong word on a trait without any error.
    for (int i = 0; i < 5; ++i)
        for (int v = 0; v < 2; ++v)
            add(UIImageFilenamesHelper::GetPersonalityImage(i, v), captions[i][v], {0.85f, 0.35f, 0.5f, 1});
}

// Makes one column of five trait slots, each a backing panel with an icon inside it, and hands
// both lists to the component that fills them in. It is called once for the client and once for
// the candidate, and the caller pins the result to its edge of the screen.
UIPersonalityTraits* BuildTraitPanel(GameObject* canvas, const std::string& name, Vector2 at) {
    auto* panel = MiniGameUi::Panel(canvas, name, at, {130, 620}, {0.98f, 0.95f, 0.9f, 0.9f});
    // Panels, backings and icons are for show, so each gives up being a raycast target and a click
    // passes through to whatever lies beneath.
    panel->raycastTarget = false;
    std::vector<Engine::UI::Image*> backings;
    std::vector<UIImage*> icons;
    for (int i = 0; i < 5; ++i) {
        // Slots run from top to bottom in steps of 120: y is 240, 120, 0, -120, -240. At 112 high
        // they leave gaps of 8 and end at 296 above and below the centre, inside the panel's half
        // height of 310.
        auto* backing = MiniGameUi::Panel(panel->GetGameObject(), "Backing" + std::to_string(i),
                                          {0, 240.0f - 120.0f * i}, {112, 112}, Color::White());
        backing->raycastTarget = false;
        GameObject* iconObject = GameObject::Create("Icon", &backing->GetGameObject()->GetTransform());
        auto* rect = iconObject->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({100, 100});
        auto* icon = iconObject->AddComponent<UIImage>();
        icon->SetAtlas(TraitAtlas);
        icon->raycastTarget = false;
        // The two lists run in parallel, icons[i] lying on backings[i], so they have to be filled
        // together and in trait order.
        backings.push_back(backing);
        icons.push_back(icon);
    }
    auto* traits = panel->GetGameObject()->AddComponent<UIPersonalityTraits>();
    traits->SetParts(backings, icons);
    // The backing colours tell agreement from disagreement at a glance: green where the trait
    // matches, red where it does not.
    traits->matchBackingColor = {0.55f, 0.9f, 0.55f, 1};
    traits->mismatchBackingColor = {0.95f, 0.5f, 0.5f, 1};
    return traits;
}

// Holds a piece of the head-up display in its corner of the screen whatever the screen's shape;
// `at` is its place on the 1920 by 1080 layout.
void PinToCorner(GameObject* object, Vector2 corner, Vector2 at) {
    // An object without a RectTransform is left where it is.
    auto* rect = Engine::UI::RectTransform::Of(object);
    if (!rect) return;
    rect->SetAnchors(corner, corner);
    // The corner is given as a fraction of the screen, so (corner - 0.5) times the layout size is
    // where that corner lies from the centre. For the strikes, corner {0, 1} and place {-760, 460}
    // give x = -760 + 960 = 200 and y = 460 - 540 = -80: 200 in from the left and 80 down from the
    // top on a screen of any shape.
    rect->SetAnchoredPosition({at.x - (corner.x - 0.5f) * 1920, at.y - (corner.y - 0.5f) * 1080});
}

// Three slots, each with an unlit and a lit picture on the same spot; the UIDateStrike on the slot
// gets both and decides between them.
UIDateStrikes* BuildStrikes(GameObject* canvas) {
    auto* row = MiniGameUi::Rect(canvas, "DateStrikes", {-760, 460}, {330, 110})->GetGameObject();
    PinToCorner(row, {0, 1}, {-760, 460});
    auto lit = MiniGameUi::RoundSprite("DateStrikeLit", "X", {0.85f, 0.1f, 0.15f, 1}, Color::White());
    auto unlit = MiniGameUi::RoundSprite("DateStrikeUnlit", "X", {0.45f, 0.45f, 0.5f, 1}, {0.8f, 0.8f, 0.85f, 1});
    std::vector<UIDateStrike*> icons;
    for (int i = 0; i < 3; ++i) {
        // Slots of 100 at x = -110, 0 and 110 fill the row's width of 330 with gaps of 10.
        auto* slot = MiniGameUi::Rect(row, "Strike" + std::to_string(i), {-110.0f + 110.0f * i, 0}, {100, 100});
        auto* off = MiniGameUi::Panel(slot->GetGameObject(), "Unlit", {0, 0}, {96, 96}, Color::White());
        off->sprite = unlit;
        auto* on = MiniGameUi::Panel(slot->GetGameObject(), "Lit", {0, 0}, {96, 96}, Color::White());
        on->sprite = lit;
        for (auto* image : {off, on}) image->raycastTarget = false;
        auto* strike = slot->GetGameObject()->AddComponent<UIDateStrike>();
        // The pictures have to be in place before Setup runs on them.
        strike->SetParts(off, on);
        strike->Setup();
        icons.push_back(strike);
    }
    auto* strikes = row->AddComponent<UIDateStrikes>();
    // The conversation handler animates each change itself.
    strikes->SetStrikes(icons, false);
    return strikes;
}

// Builds three vials from left to right, each a stack of glass, glow, fill and cork. The vial
// component gets the fill, cork and glow to work with; the glass is scenery and is not handed
// over.
UIChemistryDisplay* BuildChemistry(GameObject* canvas) {
    auto* display = MiniGameUi::Rect(canvas, "ChemistryDisplay", {760, 440}, {330, 170})->GetGameObject();
    PinToCorner(display, {1, 1}, {760, 440});
    auto cork = MiniGameUi::RoundSprite("ChemistryCork", "", {0.6f, 0.4f, 0.2f, 1}, Color::White());
    std::vector<UIChemistryVial*> vials;
    for (int i = 0; i < 3; ++i) {
        auto* slot = MiniGameUi::Rect(display, "Vial" + std::to_string(i), {-110.0f + 110.0f * i, -10}, {80, 140});
        auto* glass = MiniGameUi::Panel(slot->GetGameObject(), "Glass", {0, 0}, {70, 130}, {0.85f, 0.92f, 1, 0.6f});
        // The glow is 16 larger than the glass each way, so it shows as a rim of 8 around it,
        // while the fill is 10 smaller and leaves the glass visible as an edge of 5.
        auto* glow = MiniGameUi::Panel(slot->GetGameObject(), "Glow", {0, 0}, {86, 146}, {1, 0.9f, 0.4f, 0.5f});
        auto* fill = MiniGameUi::Panel(slot->GetGameObject(), "Fill", {0, 0}, {60, 120}, {0.95f, 0.3f, 0.6f, 1});
        auto* corkImage = MiniGameUi::Panel(slot->GetGameObject(), "Cork", {0, 72}, {50, 30}, Color::White());
        corkImage->sprite = cork;
        for (auto* image : {glass, glow, fill, corkImage}) image->raycastTarget = false;
        auto* vial = slot->GetGameObject()->AddComponent<UIChemistryVial>();
        vial->SetParts(fill, corkImage, glow);
        vials.push_back(vial);
    }
    auto* chemistry = display->AddComponent<UIChemistryDisplay>();
    chemistry->SetVials(vials);
    return chemistry;
}

// A diner at another table: smaller and further back than the couple, tinted with the venue's
// background shade.
SceneCharacter* BuildDiner(GameObject* parent, const std::string& name, Platform::Vector3 at, float scale) {
    // Place and scale go on a seat object above the character, which keeps the character's own
    // transform free. BuildStaff uses the same nesting, and SetUpBackgroundPeople climbs it again
    // to find the walk.
    GameObject* seat = GameObject::Create(name + "Seat", &parent->GetTransform());
    seat->GetTransform().SetLocalPosition(at);
    seat->GetTransform().SetLocalScale({scale, scale, 1});
    SceneCharacter* diner = SceneCharacterBuilder::Create(&seat->GetTransform(), name);
    diner->GetGameObject()->AddComponent<BackgroundCharacter>();
    // Collect gathers the renderers that exist at this moment, so it comes after the character has
    // been built.
    diner->GetGameObject()->AddComponent<SpriteRendererCollection>()->Collect();
    return diner;
}

// Puts two diners and their table at one spot of the room. The table object itself stays at the
// room's origin; x and y go into the diners' seats and the cloth instead, with each diner `apart`
// to one side of x.
BackgroundCoupleController* BuildCouple(GameObject* root, const std::string& name, float x, float y, float scale,
                                        float apart) {
    GameObject* table = GameObject::Create(name, &root->GetTransform());
    auto* couple = table->AddComponent<BackgroundCoupleController>();
    SceneCharacter* first = BuildDiner(table, name + "Diner1", {x - apart, y, 0}, scale);
    SceneCharacter* second = BuildDiner(table, name + "Diner2", {x + apart, y, 0}, scale);
    couple->SetCharacters(first, second);
    // They sit at a table of their own, its cloth over where the drawn people end. Both are drawn with
    // the room, behind the couple on the date, and the cloth over them.
    for (SceneCharacter* diner : {first, second})
        for (auto* renderer : diner->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            renderer->SetSortingLayerName("Background");
    const Color cloth{0.93f, 0.91f, 0.86f, 1};
    // The cloth reaches past both diners: with apart 0.75 and scale 0.5 it is 1.5 + 1.2 = 2.7 wide
    // and 0.75 high. Its order of 60, and 61 for the edge, puts the edge strip over the cloth.
    PhysicsGameArt::AddArt(table, "TableCloth", PhysicsGameArt::Square(), {2 * apart + 2.4f * scale, 1.5f * scale}, cloth, 60,
                           {x, y - 0.25f * scale})
        ->SetSortingLayerName("Background");
    // The cloth's centre is 0.25 * scale below y and half its height is 0.75 * scale, so its lower
    // rim falls at y - scale, exactly where this darker strip is centred. A change to the cloth's
    // height or offset has to be carried over here.
    PhysicsGameArt::AddArt(table, "TableEdge", PhysicsGameArt::Square(), {2 * apart + 2.4f * scale, 0.12f * scale},
                           {cloth.r * 0.8f, cloth.g * 0.8f, cloth.b * 0.8f, 1}, 61, {x, y - 1.0f * scale})
        ->SetSortingLayerName("Background");
    return couple;
}

// A member of staff going to and fro along the back of the room, turning at each end.
constexpr int StaffSortingOffset = -60;
// Nests round, seat and character. The round carries the animation and moves, the seat holds the
// scale, and the character is dressed later by SetUpBackgroundPeople. `seconds` is the time for
// the way there and back.
SceneCharacter* BuildStaff(GameObject* root, float y, float scale, float halfWidth, float seconds) {
    GameObject* round = GameObject::Create("StaffRound", &root->GetTransform());
    round->GetTransform().SetLocalPosition({0, y, 0});
    SceneCharacter* staff = BuildDiner(round, "Staff", {0, 0, 0}, scale);
    // Drawn with the room, between its wall and the panelling along the wall's foot, which hides
    // where the drawn figure ends: the staff walk behind it, and behind the diners.
    for (auto* renderer : staff->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        renderer->SetSortingLayerName("Background");
        // The offset is added to each renderer's own order instead of replacing it, so the parts
        // of the figure keep their order among themselves.
        renderer->SetSortingOrder(renderer->SortingOrder() + StaffSortingOffset);
    }
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = RestaurantSubSceneRoot::StaffWalkClip;
    clip->length = seconds;
    clip->wrapMode = Engine::WrapMode::Loop;
    const float half = seconds / 2;
    // An empty path aims the track at the object that carries the Animation, here the round. The
    // last key repeats the first, so the loop closes without a jump. With 14 seconds and a half
    // width of 4.5 the staff member goes from -4.5 to 4.5 in 7 seconds and back in the next 7.
    Engine::AnimationClip::FloatTrack position{"", Engine::AnimatedProperty::PositionX, {}};
    position.curve.AddKey({0, -halfWidth});
    position.curve.AddKey({half, halfWidth});
    position.curve.AddKey({seconds, -halfWidth});
    // Turning is done by mirroring the round in x, which leaves the seat's scale below it
    // untouched. Each turn takes the last 0.05 seconds before an end of the walk; for 14 seconds
    // that is 6.95 to 7 and 13.95 to 14. The shortest round the tuning asks for is 2 seconds, so
    // half - 0.05 stays above zero and the keys stay in order.
    Engine::AnimationClip::FloatTrack facing{"", Engine::AnimatedProperty::ScaleX, {}};
    facing.curve.AddKey({0, 1});
    facing.curve.AddKey({half - 0.05f, 1});
    facing.curve.AddKey({half, -1});
    facing.curve.AddKey({seconds - 0.05f, -1});
    facing.curve.AddKey({seconds, 1});
    clip->tracks = {position, facing};
    auto* animation = round->AddComponent<Engine::Animation>();
    // The clip is added under the name that SetUpBackgroundPeople plays it by; no call here starts
    // it.
    animation->AddClip(clip, clip->name);
    return staff;
}

// The flag on its pole, lowered or raised, and the glow behind each, drawn by code.
Engine::SpritePtr RedFlagSprite(bool raised) {
    // Each state needs a name of its own, because the sprite is registered under it. Pole and knob
    // are the same in both pictures, so the flag seems to move on a fixed pole when they are
    // swapped.
    return Engine::ShapePainter::Registered(raised ? "RedFlagUp" : "RedFlagDown", 150, 170, {},
                                            [raised](Engine::ShapePainter& p) {
        p.Line(40, 160, 40, 12, 10, {0.35f, 0.25f, 0.2f, 1});
        p.Circle(40, 10, 8, {0.95f, 0.8f, 0.3f, 1});
        if (raised)
            p.Polygon({{44, 16}, {140, 34}, {118, 52}, {140, 72}, {44, 84}}, {0.9f, 0.1f, 0.15f, 1});
        else
            p.Polygon({{44, 16}, {100, 24}, {96, 70}, {104, 118}, {44, 108}}, {0.75f, 0.08f, 0.12f, 1});
    });
}
Engine::SpritePtr RedFlagGlowSprite(bool raised) {
    return Engine::ShapePainter::Registered(raised ? "RedFlagUpGlow" : "RedFlagDownGlow", 150, 170, {},
                                            [raised](Engine::ShapePainter& p) {
        // Four ellipses, from 70 by 80 down to 34 by 38, lie on top of one another, so the glow
        // builds up towards the middle. Each is faint: 0.55 * 0.4 = 0.22 raised and 0.35 * 0.4 =
        // 0.14 lowered. The centre sits lower for the lowered flag, whose cloth hangs further
        // down.
        const float alpha = raised ? 0.55f : 0.35f;
        for (int ring = 0; ring < 4; ++ring)
            p.Ellipse(80, raised ? 60 : 75, 70 - 12.0f * ring, 80 - 14.0f * ring, {1, 0.5f, 0.4f, alpha * 0.4f});
    });
}

// Returns the animation component, which sits on the hidden holder; the conversation handler
// receives it through its Parts.
UICandidateRedFlagAnimation* BuildRedFlag(GameObject* canvas) {
    auto* holder = MiniGameUi::Rect(canvas, "CandidateRedFlag", {330, 260}, {150, 170})->GetGameObject();
    // The flag moves, turns and scales inside its holder, which only shows and hides it.
    auto* moving = MiniGameUi::Rect(holder, "FlagParent", {0, 0}, {150, 170})->GetGameObject();
    auto* glow = MiniGameUi::Panel(moving, "Glow", {0, 0}, {150, 170}, Color::White());
    auto* flag = MiniGameUi::Panel(moving, "Flag", {0, 0}, {150, 170}, Color::White());
    for (auto* image : {glow, flag}) image->raycastTarget = false;
    auto* animation = holder->AddComponent<UICandidateRedFlagAnimation>();
    UICandidateRedFlagAnimation::Parts flagParts;
    flagParts.flagImage = flag;
    flagParts.glowImage = glow;
    flagParts.animParent = moving;
    flagParts.redFlagUp = RedFlagSprite(true);
    flagParts.redFlagDown = RedFlagSprite(false);
    flagParts.flagUpGlow = RedFlagGlowSprite(true);
    flagParts.flagDownGlow = RedFlagGlowSprite(false);
    // Flag and glow start as a lowered pair, so the two pictures agree before the first animation
    // changes them.
    flag->sprite = flagParts.redFlagDown;
    glow->sprite = flagParts.flagDownGlow;
    animation->SetParts(flagParts);
    holder->SetActive(false);
    return animation;
}
} // namespace

// The order below matters in a few places: canvas before anything drawn on it, dialogue and
// strikes before the handlers that take them, and SetParts before topics and dilemmas are
// registered.
void RestaurantSubSceneRoot::BuildScene(Engine::Scene& scene) {
    MiniGameTuningReader reader("[Restaurant] ", "tuning/RestaurantScreen.json");
    // The number given here is the one that stays if the tuning file supplies none; the same goes
    // for the diner and staff values further down.
    float offscreenDistance = 400;
    reader.Number("personalityPanelOffscreenDistance", offscreenDistance, 0, 2000);

    GameObject* root = GameObject::Create(DateScenes::RestaurantScene, scene);
    // Kept off while it is being filled, so nothing below it is active in the scene until all
    // parts are connected at the end.
    root->SetActive(false);
    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 10;

    Parts parts;
    SceneCharacter* seats[2] = {};
    CharacterScoringEffects* effects[2] = {};
    const float xs[2] = {-3.2f, 3.2f};
    // Index 0 is the client and 1 the candidate. The seats, effects, bubble places and the
    // dialogue's characters all follow this order.
    for (int i = 0; i < 2; ++i) {
        GameObject* seat = GameObject::Create(i == 0 ? "ClientSeat" : "CandidateSeat", &root->GetTransform());
        seat->GetTransform().SetLocalPosition({xs[i], -3.4f, 0});
        seats[i] = SceneCharacterBuilder::Create(&seat->GetTransform(), i == 0 ? "Client" : "Candidate");
        seats[i]->GetGameObject()->AddComponent<CharacterWalkController>();
        // The scoring effects go on the seat and the walk controller on the character itself.
        effects[i] = seat->AddComponent<CharacterScoringEffects>();
        effects[i]->Setup({}, {}, nullptr);
    }
    // Two other couples at their tables and, at some venues, staff walking about.
    float dinerY = -1.5f, dinerScale = 0.5f, dinerX = 3.0f, dinerApart = 0.75f;
    float staffY = -1.65f, staffScale = 0.5f, staffHalfWidth = 4.5f, staffSeconds = 14;
    reader.Number("backgroundDinerY", dinerY, -6, 4);
    reader.Number("backgroundDinerScale", dinerScale, 0.2f, 1);
    reader.Number("backgroundCoupleX", dinerX, 3, 12);
    reader.Number("backgroundDinersApart", dinerApart, 0.3f, 3);
    reader.Number("staffY", staffY, -6, 4);
    reader.Number("staffScale", staffScale, 0.2f, 1);
    reader.Number("staffHalfWidth", staffHalfWidth, 1, 12);
    reader.Number("staffRoundSeconds", staffSeconds, 2, 60);
    GameObject* room = GameObject::Create("BackgroundPeople", &root->GetTransform());
    parts.staffCharacter = BuildStaff(room, staffY, staffScale, staffHalfWidth, staffSeconds);
    // Both couples share one set of numbers, mirrored about the middle of the room by the sign of
    // dinerX.
    parts.leftCouple = BuildCouple(room, "LeftCouple", -dinerX, dinerY, dinerScale, dinerApart);
    parts.rightCouple = BuildCouple(room, "RightCouple", dinerX, dinerY, dinerScale, dinerApart);

    parts.clientCharacter = seats[0];
    parts.candidateCharacter = seats[1];

    // The earpiece through which the agency talks the client through the date.
    auto* earpiece = MiniGameUi::Panel(canvas, "ClientEarpiece", {-860, -440}, {90, 90}, Color::White());
    earpiece->sprite = MiniGameUi::RoundSprite("ClientEarpiece", "EAR", {0.25f, 0.25f, 0.3f, 1}, Color::White());
    earpiece->raycastTarget = false;
    PinToCorner(earpiece->GetGameObject(), {0, 0}, {-860, -440});
    auto* clientEarpiece = seats[0]->GetGameObject()->AddComponent<Earpiece>();
    clientEarpiece->earpieceObject = earpiece->GetGameObject();
    parts.clientEarpiece = clientEarpiece;

    // A bubble grows to the right of its tail and upwards, so both sit left of their speaker, low
    // enough for four lines under the top edge; the client's starts right of the strike marks in the
    // top left corner.
    const Vector2 bubbleAt[2] = {{-560, 220}, {-40, 220}};
    // Seats and bubble places are matched by index, so both arrays have to list the client first.
    auto* dialogue = CoupleDialogue::Build(root, canvas, seats, bubbleAt);
    parts.dialoguePlayer = dialogue;
    // The candidate's bubble wraps before it reaches the chemistry vials in the top right corner.
    if (auto* bubble = dialogue->conversationCharacters[1].SpeechBubble.Get()) bubble->autoMaxWidth = 540;

    GameObject* bubbleObject = MiniGameUi::Rect(canvas, "ChoiceBubble", {0, 80}, {900, 460})->GetGameObject();
    // Five rows: the topics offer up to five answers (an interest list, the secret topics).
    parts.choiceBubble = UIWidgetTemplates::BuildChoiceBubble(*bubbleObject, 5);
    bubbleObject->SetActive(false);

    parts.dateStrikes = BuildStrikes(canvas);
    parts.chemistryDisplay = BuildChemistry(canvas);
    UICandidateRedFlagAnimation* redFlag = BuildRedFlag(canvas);

    // Registered before the panels are built, so the icons' atlas already has its pictures.
    RegisterTraitSprites();
    auto* pair = MiniGameUi::Rect(canvas, "PersonalityPanels", {0, 0}, {1920, 1080})->GetGameObject();
    // Each panel keeps to its own edge of the screen, whatever the screen's shape.
    Engine::UI::RectTransform::Of(pair)->Stretch();
    auto* panels = pair->AddComponent<UIClientCandidatePersonalityTraits>();
    UIPersonalityTraits* clientTraits = BuildTraitPanel(pair, "ClientTraits", {-800, 0});
    UIPersonalityTraits* candidateTraits = BuildTraitPanel(pair, "CandidateTraits", {800, 0});
    // The pair has been stretched over the canvas by now, so its left and right edges are the
    // screen's. The offsets come to 160 inwards on either side: -800 + 960 and 800 - 960.
    PinToCorner(clientTraits->GetGameObject(), {0, 0.5f}, {-800, 0});
    PinToCorner(candidateTraits->GetGameObject(), {1, 0.5f}, {800, 0});
    panels->SetParts(clientTraits, candidateTraits, offscreenDistance);
    parts.personalityPanels = panels;

    // Dims the room behind a mini-game; the games draw on canvases above this one.
    auto* darken = MiniGameUi::Panel(canvas, "FullscreenDarken", {0, 0}, {1920, 1080}, {0, 0, 0, 1});
    if (auto* rect = Engine::UI::RectTransform::Of(darken->GetGameObject())) rect->Stretch();
    // Hidden until a game needs it; the component gets the image through Parts.
    darken->GetGameObject()->SetActive(false);
    parts.fullscreenDarkenImage = darken;
    // Interface-only games are kept here; each brings the canvas it draws on.
    GameObject* gamesParent = GameObject::Create("MiniGameInterface", &root->GetTransform());
    parts.uiMinigameParentRT = gamesParent->AddComponent<Engine::UI::RectTransform>();

    GameObject* messageObject = MiniGameUi::Rect(canvas, "TopBelvyMessage", {0, 0}, {1920, 1080})->GetGameObject();
    TopBelvyMessage* belvy = UIWidgetTemplates::BuildTopBelvyMessage(*messageObject);

    GameObject* handlers = GameObject::Create("StoryHandlers", &root->GetTransform());
    auto* conversation = handlers->AddComponent<SceneConversationHandler>();
    SceneConversationHandler::Parts conversationParts;
    conversationParts.dialoguePlayer = dialogue;
    conversationParts.choiceBubble = parts.choiceBubble;
    conversationParts.clientScoringEffects = effects[0];
    conversationParts.candidateScoringEffects = effects[1];
    conversationParts.dateStrikes = parts.dateStrikes;
    conversationParts.candidateRedFlagAnimation = redFlag;
    conversationParts.belvyMessage = belvy;
    // Belvy's messages are held back until the story has ended instead of interrupting it.
    conversationParts.suppressBelvyMessagesUntilStoryEnd = true;
    conversation->SetParts(conversationParts);
    auto* evening = handlers->AddComponent<RestaurantSceneStoryHandler>();
    RestaurantSceneStoryHandler::Parts eveningParts;
    eveningParts.dateStrikes = parts.dateStrikes;
    // The game is built under the root and not under the canvas, unlike the wheel and the topic
    // picker below.
    eveningParts.flyingItemMiniGame = FlyingItemMiniGameSubScene::BuildGame(&root->GetTransform());
    eveningParts.sceneConversationHandler = conversation;
    evening->SetParts(eveningParts);
    // The lie's wheel of misfortune and the topic slot machine, shown over the table when a story asks.
    auto* games = handlers->AddComponent<SceneCommonGamesHandler>();
    SceneCommonGamesHandler::Parts gamesParts;
    gamesParts.wheelOfMisfortuneMiniGame = WheelOfMisfortuneMiniGameSubScene::BuildGame(canvas);
    gamesParts.conversationPickerMiniGame = ConversationPicker3MiniGameSubScene::BuildGame(canvas);
    gamesParts.sceneConversationHandler = conversation;
    games->SetParts(gamesParts);
    // This order is a priority: ProcessPrototypeNode asks the handlers one after another and takes
    // the first that answers, so a node name known to two of them goes to the earlier one.
    parts.sceneNodeHandlers = {conversation, evening, games};
    parts.restaurants = DateScenes::Restaurants();

    auto* restaurant = root->AddComponent<RestaurantSubSceneRoot>();
    // SetParts overwrites the dilemma handlers with those in Parts, which are empty here, so it
    // has to run before the dilemmas are added or it would wipe them.
    restaurant->SetParts(parts);
    RegisterDateTopics(*restaurant);
    DateDilemmas::AddHandlers(root, restaurant);
    root->AddComponent<RestaurantBackgroundCharacterColorAdjuster>()->SetRestaurants(DateScenes::Restaurants());
    PrototypeNodeChooser::PlaceIn(*root);
    // Everything is connected by now, so the whole tree becomes active in one step.
    root->SetActive(true);
}

} // namespace QOVA
