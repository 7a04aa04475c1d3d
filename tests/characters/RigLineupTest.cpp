/*
 * Builds bare rigs, dresses them piece by piece through the customizer with data from the
 * catalogue, and checks the result in the log, the sprites, the spring bones and the pixels. Each
 * rig gets the catalogue's defaults first and the chosen pieces after, with colours set once a
 * piece is in place. Frames are then run before anything is measured or pictured. Some tests sweep
 * the catalogue for gaps or fix the names and order that callers rely on, and the last two move
 * rigs to see hanging parts swing and settle. The captured log is shared by the steps of a test,
 * so a warning from early dressing still fails it at the end.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

#include "characters/CharacterCustomizer.h"
#include "characters/CharacterRigBuilder.h"
#include "characters/CharacterScaleManager.h"
#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/CustomizationManager.h"
#include "characters/CustomizationTypes.h"
#include "ShippedRigFixture.h"
#include "characters/SpringBone.h"
#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteSkin.h"
#include "model/characters/generation/GenerationTable.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenCheck.h"

using namespace QOVA;
using Platform::Color;

namespace {

// The shipped tables and colours, and a wide headless window for a row of people.
class LineupTest : public RigTest::ShippedRigFixture {
protected:
    // The low, wide size sets the scale of the pictures: 420 pixels cover twice a camera's
    // orthographicSize.
    LineupTest() : ShippedRigFixture(1600, 420) {}

    QOVATest::LogCapture log;
};

// Filled by position from the brace lists below, so the order of the fields matters: moving or
// inserting one shifts the values after it. Strings are row names in the tables and numbers are
// rows of the colour tables. The fields with default values come last so that a person without
// make-up can leave them off.
struct LineupPerson {
    // Chooses the "M" or "F" cut of the inner clothes and how far the body scale is set.
    bool masculine;
    int skin;
    std::string head, eyes, brows, nose, mouth, hair;
    int hairColour, eyeColour;
    std::string inner;
    int innerColour, innerColour2;
    std::string outer;
    int outerColour;
    std::string hat, glasses, earrings, facialHair;
    int lipstick = 0; // 0 for none
    std::string blush = "none", eyeshadow = "none";
};

} // namespace

TEST_F(LineupTest, EightPeopleSideBySideAreDressedFromTheTablesWithNoMissingSprite) {
    // The eight differ in head, skin, hair and clothes to take in many rows at once. Each name
    // must exist in its table, since the dressing code below uses the data it finds straight away.
    const LineupPerson people[] = {
        {false,
         1,
         "heart",
         "almond lashes",
         "arched",
         "button",
         "full lips",
         "long and loose",
         3,
         2,
         "blouse",
         17,
         1,
         "none",
         1,
         "none",
         "none",
         "hoops",
         "clean shaven",
         3,
         "soft",
         "smoky"},
        {true, 5, "square", "hooded", "thick", "broad", "broad", "buzz cut", 1, 1, "t-shirt", 8, 1, "denim jacket", 9,
         "none", "none", "none", "full beard"},
        {false,
         4,
         "round",
         "round",
         "natural",
         "snub",
         "small",
         "high ponytail",
         1,
         3,
         "striped tee",
         1,
         17,
         "none",
         1,
         "none",
         "cat-eye frames",
         "small studs",
         "clean shaven",
         2,
         "apples"},
        {true, 2, "long", "almond", "straight", "roman", "thin lips", "side parting", 2, 4, "shirt", 14, 1, "blazer", 8,
         "none", "round frames", "none", "moustache"},
        {false,
         6,
         "oval",
         "sparkling doe",
         "feathered",
         "petite",
         "cupid's bow",
         "bob",
         1,
         1,
         "turtleneck",
         21,
         1,
         "none",
         1,
         "beret",
         "none",
         "drop earrings",
         "clean shaven",
         4},
        {true, 3, "angular", "deep set", "bushy", "strong", "wide", "mohawk", 4, 3, "band tee", 2, 17, "leather jacket",
         2, "none", "none", "skull studs", "stubble"},
        {false, 2, "soft", "upturned", "thin", "straight",  "neutral", "messy bun",    3, 2,      "jumper",
         26,    1, "none", 1,          "none", "wire rims", "none",    "clean shaven", 0, "none", "wash"},
        {true, 4, "diamond", "downturned", "angled", "hooked", "smirk", "tousled crop", 2, 5, "hoodie", 12, 1, "none",
         1, "beanie", "none", "none", "goatee"},
    };

    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // Shows 4.9 units of height, which makes about 18.7 units across. Eight people 2.4 apart, from
    // -8.4 to 8.4, fit with room at the sides.
    camera->orthographicSize = 2.45f;
    camera->backgroundColor = Color(0.93f, 0.88f, 0.82f);
    camera->GetTransform().SetPosition({0, 1.65f, -10});
    camera->SetMain(true);

    auto& catalogue = CustomizationCatalogue::Instance();
    std::vector<Engine::GameObject*> rigs;
    int i = 0;
    for (auto& p : people) {
        auto* rig = CharacterRigBuilder::Build(nullptr, "Person " + std::to_string(i));
        rig->GetTransform().SetPosition({-8.4f + i * 2.4f, 0, 0});
        // A negative x scale flips the rig, so persons 1, 3, 5 and 7 face the other way.
        if (i % 2) rig->GetTransform().SetLocalScale({-1, 1, 1}); // mirrored people draw as well
        rigs.push_back(rig);
        auto* customizer = rig->GetComponent<CharacterCustomizer>();
        // Defaults go on first so that slots the list says nothing about are filled too. Later
        // calls replace the default of their slot; done the other way round, the defaults would
        // wipe out the chosen look.
        for (auto& data : catalogue.GetDefaults()) {
            customizer->ApplyCustomization(data);
            if (!data->OverlayDatas().empty()) customizer->ApplyOverlay(data, 0);
        }
        // Looks the row up by name, applies its data and, where the data has overlays, the first
        // of them. The data is returned so the caller can colour the slot by its type. If none is
        // found null comes back and nothing is applied.
        auto apply = [&](const std::string& table, const std::string& name, const std::string& suffix = "") {
            auto data = Data(table, Row(table, name), suffix);
            if (!data) return data;
            customizer->ApplyCustomization(data);
            if (!data->OverlayDatas().empty()) customizer->ApplyOverlay(data, 0);
            return data;
        };
        auto clothes = [&](int row) { return ColorData::GetColor("clothes_colour", row); };
        auto hairColour = ColorData::GetColor("hair_colour", p.hairColour);
        auto skin = ColorData::GetColor("skin_colour", p.skin);
        apply("heads", p.head);
        auto eyes = apply("eyes", p.eyes);
        // Coloured after apply, which has just put on overlay 0 of these eyes.
        customizer->SetOverlayColor(eyes->GetCustomizationType(), Color(0, 0, 0, 1));
        auto brows = apply("eyebrows", p.brows);
        customizer->SetCustomizationColor(brows->GetCustomizationType(), hairColour);
        apply("noses", p.nose);
        auto mouth = apply("mouths", p.mouth);
        // Lipstick colours the lips themselves and swaps overlay 0, put on by apply, for overlay 1
        // in the same shade at half strength. With lipstick 3, row 3 is used opaque below and at
        // alpha 0.5 above. Without lipstick the lips take the skin colour and keep overlay 0.
        if (p.lipstick > 0) {
            customizer->SetCustomizationColor(mouth->GetCustomizationType(),
                                              ColorData::GetColor("lipstick_colour", p.lipstick));
            customizer->ApplyOverlay(mouth, 1);
            auto gloss = ColorData::GetColor("lipstick_colour", p.lipstick);
            gloss.a = 0.5f;
            customizer->SetOverlayColor(mouth->GetCustomizationType(), gloss);
        } else {
            customizer->SetCustomizationColor(mouth->GetCustomizationType(), skin);
        }
        auto hair = apply("hairstyles", p.hair);
        customizer->SetCustomizationColor(hair->GetCustomizationType(), hairColour);
        auto beard = apply("facial_hair", p.facialHair);
        customizer->SetCustomizationColor(beard->GetCustomizationType(), hairColour);
        // "none" is a row with data like the others, so blush and eyeshadow need no special case:
        // the colour is set on a slot that draws nothing.
        auto blush = apply("blush", p.blush);
        auto blushColour = ColorData::GetColor("blush_colour", 2);
        // The table gives the shade; the lower alpha lets the skin show through.
        blushColour.a = 0.5f;
        customizer->SetCustomizationColor(blush->GetCustomizationType(), blushColour);
        auto shadow = apply("eyeshadow", p.eyeshadow);
        auto shadowColour = ColorData::GetColor("eyeshadow_colour", 3);
        shadowColour.a = 0.6f;
        customizer->SetCustomizationColor(shadow->GetCustomizationType(), shadowColour);
        CustomizationDataPtr irises;
        // Irises are asked for by asset name, not through a table row, and then coloured by the
        // person's eye colour.
        ASSERT_TRUE(catalogue.TryGetCustomizationDataByAssetName("Irises01", irises));
        customizer->ApplyCustomization(irises);
        customizer->SetCustomizationColor(irises->GetCustomizationType(),
                                          ColorData::GetColor("eye_colour", p.eyeColour));
        customizer->SetSkinColor(skin);
        // The inner clothes exist in two cuts and have no data under the plain file name, so the
        // suffix is needed here. The other tables are used without one.
        auto inner = apply("inner_clothes", p.inner, p.masculine ? "M" : "F");
        customizer->SetCustomizationColor(inner->GetCustomizationType(), clothes(p.innerColour));
        customizer->SetSecondCustomizationColor(inner->GetCustomizationType(), clothes(p.innerColour2));
        auto outer = apply("outer_clothes", p.outer);
        customizer->SetCustomizationColor(outer->GetCustomizationType(), clothes(p.outerColour));
        // Both colours of the outer layer come from the one field, while the inner clothes have
        // two fields of their own.
        customizer->SetSecondCustomizationColor(outer->GetCustomizationType(), clothes(p.outerColour));
        auto hat = apply("hats", p.hat);
        // Hats, like glasses and earrings below, use the same colour rows on each person, as the
        // test is about their art and not their colours.
        customizer->SetCustomizationColor(hat->GetCustomizationType(), clothes(17));
        customizer->SetSecondCustomizationColor(hat->GetCustomizationType(), clothes(2));
        auto glasses = apply("glasses", p.glasses);
        customizer->SetCustomizationColor(glasses->GetCustomizationType(), clothes(2));
        customizer->SetSecondCustomizationColor(glasses->GetCustomizationType(), clothes(3));
        auto earrings = apply("earrings", p.earrings);
        customizer->SetCustomizationColor(earrings->GetCustomizationType(), ColorData::GetColor("clothes_colour", 39));
        auto* scales = rig->GetComponent<CharacterScaleManager>();
        // Set after dressing, as one value for each build: 0.8 for a masculine person and 0.3 for
        // a feminine one.
        scales->SetScale(CustomizationTypes::Get("Body"), p.masculine ? 0.8f : 0.3f);
        ++i;
    }
    // A few frames go by first so that the picture isn't taken of the very first update.
    app.RunFrames(3);
    app.RunFrame();
    QOVATest::Screen::Shot("rig_lineup");

    // Nothing the rig asked for was missing: no record lookup failed, no sprite was a placeholder.
    EXPECT_FALSE(log.Contains("not found"));
    EXPECT_FALSE(log.Contains("No slot with customization type"));
    // Goes through the renderers of all eight rigs. One without a sprite is passed over, since a
    // slot may rightly be empty; a placeholder means that art was asked for and not found.
    for (auto* rig : rigs)
        for (auto* renderer : rig->GetComponentsInChildren<Engine::SpriteRenderer>())
            if (renderer->GetSprite()) {
                EXPECT_FALSE(renderer->GetSprite()->IsPlaceholder()) << renderer->GetSprite()->Name();
            }
    // Springs were built for the hair that has them.
    EXPECT_FALSE(rigs[0]->GetComponentsInChildren<SpringBone>().empty());
}

// Works in two steps: gather the catalogue names that have no sprites, then hold them against the
// names allowed to have none. It looks one way only, so an allowed name that does have sprites
// doesn't fail.
TEST_F(LineupTest, EveryRowOfTheAppearanceTablesHasItsArt) {
    auto& catalogue = CustomizationCatalogue::Instance();
    std::set<std::string> empty;
    for (auto& name : catalogue.AssetNames()) {
        CustomizationDataPtr data;
        ASSERT_TRUE(catalogue.TryGetCustomizationDataByAssetName(name, data));
        // Data counts as empty when both sprite lists are. A piece drawn by its second list alone
        // still has art.
        if (data->CustomizationSprites().empty() && data->CustomizationSecondSprites().empty()) empty.insert(name);
    }
    // Only the rows that show nothing may be empty.
    std::set<std::string> nothing;
    // Lists rows by the name in the table; the asset name is then read from the Filename column.
    // Renaming a file in the table needs no change here, but a new row that draws nothing must be
    // added.
    for (auto [table, names] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{{"outer_clothes", {"none"}},
                                                                       {"hats", {"none"}},
                                                                       {"glasses", {"none"}},
                                                                       {"earrings", {"none"}},
                                                                       {"hair_accessories", {"none"}},
                                                                       {"body_accessories", {"none"}},
                                                                       {"facial_hair", {"clean shaven"}},
                                                                       {"blush", {"none"}},
                                                                       {"eyeshadow", {"none"}},
                                                                       {"face_detail", {"plain"}},
                                                                       {"hairstyles", {"bald"}}}) {
        auto t = Model::GenerationTable::Get(table);
        for (auto& n : names) nothing.insert(t.Cell(Row(table, n), t.ColumnIndex("Filename")));
    }
    // These are allowed by their asset names directly, without going through a table row.
    for (auto& n : {"HairNone", "InnerBodyAccessoryNone", "OuterBodyAccessoryNone"}) nothing.insert(n);
    for (auto& name : empty) EXPECT_TRUE(nothing.count(name)) << name << " has no sprite";
    // With few or no names the loops above would pass without checking much, so the catalogue must
    // also be of a good size.
    EXPECT_GT(catalogue.AssetNames().size(), 600u);
}

// Every expression shape of a face design exists, and a row of faces shows them.
TEST_F(LineupTest, FacesShowEveryExpressionShape) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // Shows 4.2 units of height at 100 pixels each, so 16 across. Twelve faces 1.3 apart run from
    // -7.15 to 7.15.
    camera->orthographicSize = 2.1f;
    camera->backgroundColor = Color(0.85f, 0.9f, 0.93f);
    camera->GetTransform().SetPosition({0, 1.9f, -10});
    camera->SetMain(true);
    // The empty string is the plain face, whose asset has no suffix. There is one mouth for each
    // of the twelve faces, while eyes and brows have six entries and go round twice.
    const char* mouths[] = {"",       "Grimace",   "Pout",  "Frown", "BigSmile", "Oh",
                            "Smooch", "OpenSmile", "Eurgh", "Grr",   "Ahh",      "Smile"};
    const char* eyes[] = {"", "WideOpen", "Unsure", "Closed", "Squint", "Wink"};
    const char* brows[] = {"", "Frown", "RaisedBoth", "RaisedBack", "Curved", "RaisedFront"};
    auto& catalogue = CustomizationCatalogue::Instance();
    // Uses EXPECT because a lambda that returns a value can't hold an ASSERT. A missing name is
    // reported with its text and the data comes back as it was, null.
    auto get = [&](const std::string& name) {
        CustomizationDataPtr data;
        EXPECT_TRUE(catalogue.TryGetCustomizationDataByAssetName(name, data)) << name;
        return data;
    };
    // Joins a design and a shape: "Mouth02" with "Grr" gives "Mouth02_Grr", and "Mouth02" with ""
    // stays "Mouth02".
    auto shaped = [](const std::string& base, const char* shape) { return *shape ? base + "_" + shape : base; };
    for (int i = 0; i < 12; ++i) {
        auto* rig = CharacterRigBuilder::Build(nullptr, "Face " + std::to_string(i));
        rig->GetTransform().SetPosition({-7.15f + i * 1.3f, 0, 0});
        auto* customizer = rig->GetComponent<CharacterCustomizer>();
        for (auto& data : catalogue.GetDefaults()) {
            customizer->ApplyCustomization(data);
            if (!data->OverlayDatas().empty()) customizer->ApplyOverlay(data, 0);
        }
        // Designs run from 1 to 8 and start again, so one digit after the "0" is enough. Face 9
        // gets design 2 and so wears "Mouth02_Grr", "Eyes02_Closed" and "Eyebrows02_RaisedBack".
        std::string design = std::to_string(1 + i % 8);
        auto mouth = get(shaped("Mouth0" + design, mouths[i]));
        customizer->ApplyCustomization(mouth);
        customizer->SetCustomizationColor(mouth->GetCustomizationType(),
                                          ColorData::GetColor("lipstick_colour", 1 + i % 4));
        auto eye = get(shaped("Eyes0" + design, eyes[i % 6]));
        customizer->ApplyCustomization(eye);
        // The overlay goes on after the eye it belongs to and before its colour is set.
        customizer->ApplyOverlay(eye, 0);
        customizer->SetOverlayColor(eye->GetCustomizationType(), Color(0, 0, 0, 1));
        auto brow = get(shaped("Eyebrows0" + design, brows[i % 6]));
        customizer->ApplyCustomization(brow);
        customizer->SetCustomizationColor(brow->GetCustomizationType(), ColorData::GetColor("hair_colour", 1 + i % 4));
        auto irises = get("Irises01");
        customizer->ApplyCustomization(irises);
        customizer->SetCustomizationColor(irises->GetCustomizationType(), ColorData::GetColor("eye_colour", 1 + i % 5));
        customizer->SetSkinColor(ColorData::GetColor("skin_colour", 1 + i % 6));
        // A face wears one shape, but the mouths and brows of its design are looked up here in all
        // their shapes. Faces 0 to 7 cover the eight designs; the last four repeat designs 1 to 4.
        for (auto* shape : mouths)
            EXPECT_FALSE(get(shaped("Mouth0" + design, shape))->CustomizationSprites().empty()) << shape;
        // Brows need exactly two sprites in each shape, so a shape can't drop one of the pair.
        for (auto* shape : brows)
            EXPECT_EQ(get(shaped("Eyebrows0" + design, shape))->CustomizationSprites().size(), 2u) << shape;
    }
    app.RunFrames(2);
    app.RunFrame();
    QOVATest::Screen::Shot("rig_expressions");
    EXPECT_FALSE(log.Contains("not found"));
}

// What callers address by name or position: the "Head" kind, the proportions' order, the data
// named by the tables with their body variants and layers, and a default for every slot.
TEST_F(LineupTest, TheRigAndCatalogueKeepTheirContract) {
    auto* rig = CharacterRigBuilder::Build(nullptr, "Contract");
    auto* manager = rig->GetComponent<CustomizationManager>();
    ASSERT_NE(manager->FindSlotByTypeName("Head"), nullptr);
    // Compared as a list, so the order counts as well as the names: a new proportion put in the
    // middle would move the positions of those after it.
    std::vector<std::string> order;
    for (auto* scale : rig->GetComponent<CharacterScaleManager>()->ScaleCustomizers())
        order.push_back(scale->GetCustomizationType()->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Body", "Ears", "Eyes", "Nose", "BigHead"}));

    auto& catalogue = CustomizationCatalogue::Instance();
    CustomizationDataPtr data;
    auto inner = Model::GenerationTable::Get("inner_clothes");
    // One row is enough to show the rule for inner clothes: data under the file name with "M" and
    // with "F", and none under the bare name.
    auto file = inner.Cell(3, inner.ColumnIndex("Filename"));
    EXPECT_TRUE(catalogue.TryGetCustomizationDataByAssetName(file + "M", data));
    EXPECT_TRUE(catalogue.TryGetCustomizationDataByAssetName(file + "F", data));
    EXPECT_FALSE(catalogue.TryGetCustomizationDataByAssetName(file, data));
    auto accessories = Model::GenerationTable::Get("body_accessories");
    for (int row = 1; row < accessories.Length(); ++row) {
        ASSERT_TRUE(catalogue.TryGetCustomizationDataByAssetName(
            accessories.Cell(row, accessories.ColumnIndex("Filename")), data));
        // The Layer column decides the slot: a Layer of "Inner" calls for the type
        // "InnerBodyAccessory". If table and catalogue disagreed, the accessory would land in
        // another slot.
        EXPECT_EQ(data->GetCustomizationType()->Name(),
                  accessories.Cell(row, accessories.ColumnIndex("Layer")) + "BodyAccessory");
    }
    // Code can ask for these by name, so renaming their assets breaks the callers even when the
    // tables still agree.
    for (auto* name : {"Irises01", "EarsElf", "NoseElf", "EyesAlien", "NoseAlien"})
        EXPECT_TRUE(catalogue.TryGetCustomizationDataByAssetName(name, data)) << name;

    // Collects the types that have a default and then looks for each slot's type among them. The
    // other tests rely on this when they apply the defaults to fill a fresh rig.
    std::set<std::string> defaulted;
    for (auto& d : catalogue.GetDefaults()) defaulted.insert(d->GetCustomizationType()->Name());
    for (auto* slot : manager->Slots())
        EXPECT_TRUE(defaulted.count(slot->GetCustomizationType()->Name())) << slot->GetCustomizationType()->Name();
    EXPECT_FALSE(log.Contains("not in the catalogue"));
}

// People dressed by the painter in hanging hair, earrings, a tie and a scarf: the springs of those
// sprites lag behind when the person walks and turns, bend the drawn sprites, and come back to rest.
TEST_F(LineupTest, HangingHairEarringsAndTiesSwingAsAPersonWalksAndTurnsAndSettleAtRest) {
    // Row names in the hairstyles, earrings and body_accessories tables, in that order.
    struct Look {
        const char *hair, *earrings, *accessory;
    };
    const Look looks[] = {{"long and loose", "drop earrings", "tie"},
                          {"high ponytail", "chandeliers", "silk scarf"},
                          {"pigtails", "big hoops", "skinny tie"}};
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->orthographicSize = 2.0f;
    camera->backgroundColor = Color(0.93f, 0.88f, 0.82f);
    camera->GetTransform().SetPosition({0, 1.4f, -10});
    camera->SetMain(true);
    auto& catalogue = CustomizationCatalogue::Instance();
    std::vector<Engine::GameObject*> rigs;
    for (int i = 0; i < 3; ++i) {
        auto* rig = CharacterRigBuilder::Build(nullptr, "Person " + std::to_string(i));
        // The three stand at -4.5, -1.5 and 1.5. The view is about 15 units wide, so walking one
        // unit to the right keeps them in the picture.
        rig->GetTransform().SetPosition({-4.5f + i * 3.0f, 0, 0});
        rigs.push_back(rig);
        auto* customizer = rig->GetComponent<CharacterCustomizer>();
        for (auto& data : catalogue.GetDefaults()) customizer->ApplyCustomization(data);
        // An ASSERT here leaves this lambda and not the test, so after a missing row the failure
        // is recorded and the dressing goes on.
        auto apply = [&](const std::string& table, const std::string& name, int colour) {
            auto data = Data(table, Row(table, name));
            ASSERT_TRUE(data);
            customizer->ApplyCustomization(data);
            customizer->SetCustomizationColor(data->GetCustomizationType(),
                                              ColorData::GetColor("clothes_colour", colour));
        };
        apply("hairstyles", looks[i].hair, 3 + i);
        apply("earrings", looks[i].earrings, 39);
        apply("body_accessories", looks[i].accessory, 2 + i * 7);
        customizer->SetSkinColor(ColorData::GetColor("skin_colour", 2 + i));
    }
    app.RunFrames(2);

    // Every person's hanging parts carry springs named as the builder knows them, bound to the skin.
    auto skinned = [](Engine::GameObject* rig) {
        // Gathers the renderers whose sprite has a skin mesh, the ones bones can bend. It is asked
        // afresh at each stage, so it goes by the sprites held at that moment.
        std::vector<Engine::SpriteRenderer*> found;
        for (auto* r : rig->GetComponentsInChildren<Engine::SpriteRenderer>())
            if (r->GetSprite() && r->GetSprite()->SkinMesh()) found.push_back(r);
        return found;
    };
    // Takes the result of Deform as the answer and throws the drawing away. It is given the
    // renderer's present transform, colour and flips. A renderer without a skin counts as not
    // bent.
    auto bent = [](Engine::SpriteRenderer* r) {
        auto* skin = r->GetComponent<Engine::SpriteSkin>();
        Engine::SpriteSkin::Drawing out;
        return skin && skin->Deform(*r->GetSprite(), r->WorldAffine(), r->color, r->flipX, r->flipY, out);
    };
    // The largest angle, in degrees, between a spring and the pose it started from. The remainder
    // brings the difference into -180 to 180: a spring at 359 that started at 1 differs by 358,
    // which becomes -2 and counts as a turn of 2. A rig with no springs gives 0.
    auto largestTurn = [](Engine::GameObject* rig) {
        float largest = 0;
        for (auto* spring : rig->GetComponentsInChildren<SpringBone>())
            largest = std::max(
                largest, std::fabs(std::remainder(
                             spring->GetTransform().LocalEulerAngles().z - spring->OriginalLocalAngles().z, 360.0f)));
        return largest;
    };
    for (auto* rig : rigs) {
        auto renderers = skinned(rig);
        // Without this count, the loops over the renderers could pass on an empty list.
        ASSERT_GE(renderers.size(), 4u) << rig->Name(); // hair, both earrings, the tie or scarf
        for (auto* r : renderers) {
            const auto& bones = r->GetSprite()->Bones();
            // Must stop the test when it fails, because the next two lines index the first two
            // bones.
            ASSERT_GE(bones.size(), 2u);
            EXPECT_EQ(bones[0].name, "Root");
            EXPECT_EQ(bones[1].name, "Spring 1");
            auto* skin = r->GetComponent<Engine::SpriteSkin>();
            ASSERT_TRUE(skin && skin->IsValid()) << r->GetSprite()->Name();
            // The swing checks later mean something only if the sprites start out flat.
            EXPECT_FALSE(bent(r)) << r->GetSprite()->Name() << " is not at rest before anyone moves";
        }
    }
    QOVATest::Screen::Shot("springs_at_rest");

    // Walking to the right: the hanging parts trail behind, to the left.
    for (int frame = 0; frame < 20; ++frame) {
        // The rig is moved before the frame runs, so the springs meet a fresh step of 0.05 each
        // time. Twenty steps make one unit.
        for (auto* rig : rigs) rig->GetTransform().Translate({0.05f, 0, 0});
        app.RunFrame();
    }
    for (auto* rig : rigs) {
        // One spring past 5 degrees is enough for each person.
        EXPECT_GT(largestTurn(rig), 5.0f) << rig->Name();
        int bentCount = 0;
        for (auto* r : skinned(rig)) bentCount += bent(r) ? 1 : 0;
        // At least four skinned sprites were found on each, and three of them must be bent. This
        // shows that the turning bones reach the drawing, which the angle alone doesn't.
        EXPECT_GE(bentCount, 3) << rig->Name();
    }
    QOVATest::Screen::Shot("springs_walking");

    // Turning round mirrors the rig; the springs ease to the other side and keep swinging.
    rigs[1]->GetTransform().SetLocalScale({-1, 1, 1});
    for (int frame = 0; frame < 4; ++frame) {
        // Only the middle person turns, and walks back the way they came. Four frames are few, so
        // the springs are looked at while still in motion.
        rigs[1]->GetTransform().Translate({-0.05f, 0, 0});
        app.RunFrame();
    }
    // A lower bar than for the walk, as the springs are on their way from one side to the other.
    EXPECT_GT(largestTurn(rigs[1]), 2.0f);
    QOVATest::Screen::Shot("springs_turned");

    // Standing still, everything hangs at rest again and draws flat.
    app.RunFrames(90);
    for (auto* rig : rigs) {
        // The angle is allowed a hundredth of a degree, but the sprites must report no bending at
        // all.
        EXPECT_LT(largestTurn(rig), 0.01f) << rig->Name();
        for (auto* r : skinned(rig)) EXPECT_FALSE(bent(r)) << r->GetSprite()->Name();
    }
    QOVATest::Screen::Shot("springs_settled");
}

// What a player sees of the springs: with only the hair drawn, the hair's pixels trail a person who
// walks a metre to the right, and once the person stands still they are drawn exactly as at rest,
// a metre further on.
TEST_F(LineupTest, HangingHairIsDrawnTrailingAWalkAndBackInPlaceOnceThePersonStops) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->orthographicSize = 2.0f; // 105 pixels to a unit
    // Black is what the pixel checks below take as "no hair", so the two must stay the same.
    camera->backgroundColor = Color(0, 0, 0);
    camera->GetTransform().SetPosition({0, 1.4f, -10});
    camera->SetMain(true);
    auto* rig = CharacterRigBuilder::Build(nullptr, "Walker");
    auto* customizer = rig->GetComponent<CharacterCustomizer>();
    for (auto& data : CustomizationCatalogue::Instance().GetDefaults()) customizer->ApplyCustomization(data);
    auto hair = Data("hairstyles", Row("hairstyles", "long and loose"));
    ASSERT_TRUE(hair);
    customizer->ApplyCustomization(hair);
    customizer->SetCustomizationColor(hair->GetCustomizationType(), ColorData::GetColor("hair_colour", 2));
    auto* hairSlot = customizer->GetCustomizationManager()->FindSlotByTypeName("Hair");
    ASSERT_TRUE(hairSlot);
    // The hair's renderers are picked out through its slot, front and back alike, and kept as a
    // set for the lookup that switches the others off. With body and clothes drawn, their pixels
    // would be counted as hair.
    std::set<Engine::SpriteRenderer*> hairRenderers;
    for (auto& record : hairSlot->GetAllSpriteRenderers()) hairRenderers.insert(record->SpriteRenderer());
    for (auto* r : rig->GetComponentsInChildren<Engine::SpriteRenderer>())
        if (!hairRenderers.count(r)) r->SetEnabled(false);

    // A copy of the screen, row by row from the top, with one packed number for each pixel so that
    // two can be compared at once.
    struct Picture {
        int w = 0, h = 0;
        std::vector<std::uint32_t> px;
        // Columns off either side read as black background, which lets a shifted picture be
        // compared over the full width. The row isn't checked, so y must lie within the picture.
        std::uint32_t At(int x, int y) const {
            return x < 0 || x >= w ? 0xff000000u : px[static_cast<std::size_t>(y * w + x)];
        }
    };
    auto read = [] {
        // The surface belongs to this lambda, which frees it once the pixels are copied.
        SDL_Surface* s = Engine::Screenshot::Capture();
        Picture p{s->w, s->h, {}};
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                auto c = Engine::Screenshot::PixelAt(s, x, y);
                // Alpha is set to full for each pixel, so comparisons go by colour alone and black
                // matches the background value in At.
                p.px.push_back(0xff000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
            }
        SDL_FreeSurface(s);
        return p;
    };
    // Pixels of `now` that differ from `rest` drawn `shift` pixels to the right.
    auto differing = [](const Picture& now, const Picture& rest, int shift) {
        // With a shift of 105, the pixel at x = 805 now is held against the one at x = 700 at
        // rest. A result of 0 means the same picture moved sideways.
        int n = 0;
        for (int y = 0; y < now.h; ++y)
            for (int x = 0; x < now.w; ++x) n += now.At(x, y) != rest.At(x - shift, y) ? 1 : 0;
        return n;
    };

    app.RunFrames(3);
    // Taken with the person at x = 0 after a few frames, this is the picture both later ones are
    // measured against.
    const Picture rest = read();
    int hairPixels = 0;
    for (auto p : rest.px) hairPixels += p != 0xff000000u ? 1 : 0;
    // Makes sure that there is hair to see. It also keeps the limit for the walk meaningful: 3000
    // pixels would ask for more than 150 to differ.
    ASSERT_GT(hairPixels, 3000);
    for (int frame = 1; frame <= 20; ++frame) {
        // The last step is written as exactly 1 and not as a product that might round. One unit is
        // 105 whole pixels, so the hair at rest can match its old picture pixel for pixel.
        rig->GetTransform().SetPosition({frame == 20 ? 1.0f : 0.05f * frame, 0, 0});
        app.RunFrame();
    }
    const Picture walking = read();
    // The rest picture is moved along with the person first, so the walk itself doesn't count,
    // only the change in the hair's shape. More than a twentieth of its pixels must differ.
    EXPECT_GT(differing(walking, rest, 105), hairPixels / 20) << "the hair trails behind";
    app.RunFrames(120);
    // No margin is given: a spring that stopped short of rest by enough to change one pixel fails
    // here.
    EXPECT_EQ(differing(read(), rest, 105), 0) << "and hangs as at rest once the person stops";
}
