/*
 * Checks the rules that turn a person's appearance into sprites, tints and scales, using tables
 * and assets small enough to work out by hand. An appearance holds row numbers; Setup looks them
 * up in the tables, finds the named asset in the catalogue and puts its sprites and colours on the
 * rig's slots, which the tests then read back. The fixture first fills the tables, then adds slots
 * and assets, and configures the scene character last. The character type is chosen in Configure
 * and the look mode is a static value, so after changing either one a test calls Setup again,
 * except where switching the mode does this by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ChangerTestSupport.h"
#include "RigTestSupport.h"
#include "characters/CharacterScaleManager.h"
#include "characters/CharacterSecretModeHelper.h"
#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "engine/Application.h"
#include "model/state/GameState.h"

using namespace RigTest;
using Platform::Color;

namespace SceneCharacterTests {

// A rig with the slots these rules touch, a catalogue written in the test and small tables.
class SceneCharacterTest : public ChangerTest::FixtureTest {
protected:
    void SetUp() override {
        ChangerTest::FixtureTest::SetUp();
        Engine::Application::Options options;
        options.headless = true;
        options.width = 320;
        options.height = 240;
        ASSERT_TRUE(app.Init(options));
        CharacterSecretModeHelper::SecretMode = CharacterSecretMode::None;

        // Nine rows leave room for the look mode's shift: row 2 moved by six is row 8. The rows
        // differ in their red value, so a wrong row gives a wrong colour.
        Add("skin_colour", {"key,hex", "s1,#100000", "s2,#200000", "s3,#300000", "s4,#400000", "s5,#500000",
                            "s6,#600000", "s7,#700000", "s8,#800000", "s9,#900000"});
        Add("clothes_colour", {"key,hex", "c1,#FF0000", "c2,#00FF00", "c3,#0000FF"});
        Add("lipstick_colour", {"key,hex", "l1,#CC0033"});
        Add("blush_colour", {"key,hex", "b1,#FF8080"});
        // Alpha is written on a scale of 0 to 255. Row 2, 204, becomes 204 / 255 = 0.8 on a
        // renderer.
        Add("makeup_heaviness", {"key,Alpha", "light,51", "heavy,204"});
        Add("mouths", {"key,Filename", "m1,Mouth01"});
        Add("blush", {"key,Filename", "b1,Blush01"});
        // Both rows name the same shirt and differ only in the overlay cell: row 1 leaves it
        // empty, row 2 holds index 0. This lets a test tell "no overlay" from "the first overlay".
        Add("inner_clothes", {"key,Filename,Overlay", "i1,Shirt,", "i2,Shirt,0"});
        Add("outer_clothes", {"key,Filename", "o1,Jacket"});
        Add("waiter_clothes", {"key,Filename,Overlay", "w1,WaiterShirt,", "w2,WaiterVest,"});
        Add("body_accessories", {"key,Filename", "a1,Tattoo", "a2,Belt"});
        // Adding a table does not make it a colour table. ColorData needs this separate step
        // before GetColor can be compared with the tints.
        for (auto* table : {"skin_colour", "clothes_colour", "lipstick_colour", "blush_colour"})
            ColorData::AddSpreadsheetTableToColors(table);

        // Despite its name, this variable holds the Body slot. Its single skin record is the
        // renderer passed to the character skin a few lines down.
        character = root.AddSlot(Kind("Body"), {{SpriteType::Skin}});
        mouthSlot = AddSlot("Mouth", {{}}, {{SpriteType::Overlay}});
        blushSlot = AddSlot("Blush", {{}});
        innerSlot = AddSlot("InnerClothes", {{}}, {{SpriteType::Overlay}}, {{}});
        outerSlot = AddSlot("OuterClothes", {{}});
        bodyAccSlot = AddSlot("SkinBodyAccessory", {{}});
        root.skin->SetBodySpriteRenderers({character->SpriteRenderers()[0]->SpriteRenderer()});
        // Two overlay variants, named Mouth01_ov0 and Mouth01_ov1, so that the plain and the
        // glossy mouth can be told apart.
        Asset("Mouth01", mouthKind, 2);
        Asset("Blush01", blushKind);
        // The shirt exists only with a body suffix, while the jacket has none. The accessories
        // cover both ways: Tattoo has a plain asset, Belt has only BeltF.
        Asset("ShirtM", innerKind, 1);
        Asset("ShirtF", innerKind, 1);
        Asset("Jacket", outerKind);
        Asset("WaiterShirtM", innerKind);
        Asset("WaiterVest", outerKind);
        Asset("Tattoo", accKind);
        Asset("TattooM", accKind);
        Asset("BeltF", accKind);
        // This definition supplies what the outer clothes show when the appearance picks nothing.
        // JacketDefault is in no table, so seeing it means that the default was used.
        catalogue->AddDefinition({outerKind, Asset("JacketDefault", outerKind), "clothesOuter"});

        std::vector<Engine::Transform*> none;
        // The order here fixes the indices passed to ScaleOf: 0 is Body, 3 is Nose and 4 is
        // BigHead.
        for (auto* kind : {"Body", "Ears", "Eyes", "Nose", "BigHead"}) {
            auto* scale = root.root->AddComponent<ScaleCustomizer>();
            scale->Setup(Kind(kind), none);
            scales.push_back(scale);
        }
        auto* manager = root.root->AddComponent<CharacterScaleManager>();
        manager->SetScaleCustomizers(scales);
        scene = root.root->AddComponent<SceneCharacter>();
        scene->Configure(root.customizer, manager, catalogue, {});
        person = QOVA::Model::Character::Create(7);
    }
    void TearDown() override {
        // The mode is static, so it is reset even when a test has stopped early on a failed
        // assertion.
        CharacterSecretModeHelper::SecretMode = CharacterSecretMode::None;
        app.Shutdown();
        ChangerTest::FixtureTest::TearDown();
    }

    // The overlay list comes before the second list here, the reverse of the rig's own AddSlot.
    // The call below swaps them back, so take care when moving a call from one to the other.
    CustomizationSlot* AddSlot(const std::string& kind, const std::vector<RecordSpec>& first,
                               const std::vector<RecordSpec>& overlay = {},
                               const std::vector<RecordSpec>& second = {}) {
        // A reference into the map, so the new type is stored for later use. Assets made with
        // mouthKind and its siblings then share the type object of their slot.
        auto& type = kinds[kind];
        if (!type) type = Kind(kind);
        return root.AddSlot(type, first, second, overlay);
    }
    // Overlay sprites take the asset name plus "_ov" and their index, so ShirtM with one overlay
    // gives ShirtM_ov0. With a count of 0 the asset has no overlay variants.
    CustomizationDataPtr Asset(const std::string& name, const CustomizationTypePtr& kind, int overlays = 0) {
        std::vector<CustomizationOverlayDataPtr> variants;
        for (int i = 0; i < overlays; ++i)
            variants.push_back(std::make_shared<CustomizationOverlayData>(std::vector<CustomizationSprite>{
                Entry(MakeSprite(name + "_ov" + std::to_string(i)), SpriteType::Overlay)}));
        auto data = MakeData(name, kind, {Entry(MakeSprite(name))}, {}, variants);
        catalogue->AddAsset(data);
        return data;
    }
    // Looks at the first record alone. An empty set and a record without a sprite both give an
    // empty string, which the tests read as nothing shown.
    static std::string Shown(CustomizationSlot* slot, RendererSetKind set = RendererSetKind::First) {
        auto& records = slot->Set(set);
        if (records.empty() || !records[0]->SpriteRenderer()->GetSprite()) return "";
        return records[0]->SpriteRenderer()->GetSprite()->Name();
    }
    // Reads record 0 without a check, so the slot must have been given at least one record in the
    // chosen set.
    static Color Tint(CustomizationSlot* slot, RendererSetKind set = RendererSetKind::First) {
        return slot->Set(set)[0]->SpriteRenderer()->color;
    }
    float ScaleOf(int index) const { return scales[static_cast<std::size_t>(index)]->NormalizedScale(); }

    Engine::Application app;
    // The rig's objects are created when the fixture is constructed, which is before SetUp
    // initializes the application.
    Rig root;
    std::map<std::string, CustomizationTypePtr> kinds;
    // These references need the map to be declared above them. They stay valid as other types are
    // added, because a std::map does not move its entries, and they hold null until AddSlot fills
    // in the type.
    CustomizationTypePtr& mouthKind = kinds["Mouth"];
    CustomizationTypePtr& blushKind = kinds["Blush"];
    CustomizationTypePtr& innerKind = kinds["InnerClothes"];
    CustomizationTypePtr& outerKind = kinds["OuterClothes"];
    CustomizationTypePtr& accKind = kinds["SkinBodyAccessory"];
    std::shared_ptr<SceneCharacterCustomizationData> catalogue = std::make_shared<SceneCharacterCustomizationData>();
    CustomizationSlot *character, *mouthSlot, *blushSlot, *innerSlot, *outerSlot, *bodyAccSlot;
    std::vector<ScaleCustomizer*> scales;
    SceneCharacter* scene;
    std::shared_ptr<QOVA::Model::Character> person;
};

TEST_F(SceneCharacterTest, SetupWithNobodyShowsOnlyTheDefaults) {
    person->Appearance.Clothing["clothesOuter"] = 1;
    scene->Setup(person);
    EXPECT_EQ(Shown(outerSlot), "Jacket");
    // Setting up with nobody must also remove what the previous person wore: the jacket gives way
    // to the catalogue's default, and the stored character becomes null.
    scene->Setup(nullptr);
    EXPECT_EQ(Shown(outerSlot), "JacketDefault");
    EXPECT_EQ(scene->Character(), nullptr);
    EXPECT_EQ(scene->Appearance(), nullptr);
}

TEST_F(SceneCharacterTest, GenderedRowsTakeTheBodySuffixAndBodyAccessoriesFallBackToIt) {
    struct Case {
        QOVA::Model::BodyType body;
        QOVA::Model::Gender gender;
        const char* suffix;
    };
    // The first two cases set body type against gender, and the body type wins. Gender decides
    // only in the last two, where the body type is unknown.
    for (auto c : {Case{QOVA::Model::BodyType::Masculine, QOVA::Model::Gender::Female, "M"},
                   Case{QOVA::Model::BodyType::Feminine, QOVA::Model::Gender::Male, "F"},
                   Case{QOVA::Model::BodyType::Unknown, QOVA::Model::Gender::Female, "F"},
                   Case{QOVA::Model::BodyType::Unknown, QOVA::Model::Gender::Male, "M"}}) {
        person->Gender = c.gender;
        person->Appearance.BodyType = c.body;
        EXPECT_EQ(SceneCharacter::BodySuffix(person->Appearance, *person), c.suffix);
    }
    person->Appearance.BodyType = QOVA::Model::BodyType::Feminine;
    person->Appearance.Clothing["clothesInner"] = 1;
    person->Appearance.Clothing["clothesInnerColor"] = 2;
    person->Appearance.Clothing["skinBodyAcc"] = 1; // "Tattoo" exists unsuffixed
    scene->Setup(person);
    EXPECT_EQ(Shown(innerSlot), "ShirtF");
    EXPECT_EQ(Tint(innerSlot), ColorData::GetColor("clothes_colour", 2));
    // No TattooF asset exists, so the plain name is the one that can match for this feminine body.
    // Row 2 below has no plain Belt asset, and there the suffixed name is found.
    EXPECT_EQ(Shown(bodyAccSlot), "Tattoo");
    person->Appearance.Clothing["skinBodyAcc"] = 2; // only "BeltF"
    scene->Setup(person);
    EXPECT_EQ(Shown(bodyAccSlot), "BeltF");
}

TEST_F(SceneCharacterTest, AnEmptyOverlayCellSetsNoOverlayColourAndZeroDoes) {
    person->Appearance.BodyType = QOVA::Model::BodyType::Masculine;
    person->Appearance.Clothing["clothesInner"] = 1;
    // The overlay colour is set from the start, so the missing overlay in the first check is due
    // to the empty cell and not to a missing colour.
    person->Appearance.Clothing["clothesInnerOverlayColor"] = 3;
    scene->Setup(person);
    EXPECT_EQ(Shown(innerSlot, RendererSetKind::Overlay), "");
    person->Appearance.Clothing["clothesInner"] = 2;
    scene->Setup(person);
    // Index 0 counts as a real choice: the first variant appears, tinted with clothes colour row
    // 3.
    EXPECT_EQ(Shown(innerSlot, RendererSetKind::Overlay), "ShirtM_ov0");
    EXPECT_EQ(Tint(innerSlot, RendererSetKind::Overlay), ColorData::GetColor("clothes_colour", 3));
    person->Appearance.Clothing.erase("clothesInnerOverlayColor");
    scene->Setup(person);
    EXPECT_EQ(Tint(innerSlot, RendererSetKind::Overlay), Color(0.5f, 0.5f, 0.5f, 1)); // missing colour key: mid grey
}

TEST_F(SceneCharacterTest, TheWaiterWearsInnerAndOuterClothesFromTheWaiterTable) {
    SceneCharacter::CharacterType type = SceneCharacter::CharacterType::Waiter;
    // The type is given through Configure, so the scene character is configured again before
    // Setup. The rig and catalogue stay the same.
    scene->Configure(root.customizer, root.root->GetComponent<CharacterScaleManager>(), catalogue, {}, type);
    person->Appearance.BodyType = QOVA::Model::BodyType::Masculine;
    person->Appearance.Clothing["clothesInner"] = 1;
    // Inner and outer clothes use separate rows of one table. Row 1 becomes WaiterShirtM with the
    // body suffix, while row 2 becomes WaiterVest without one, although the body is masculine here
    // too.
    person->Appearance.Clothing["clothesOuter"] = 2;
    scene->Setup(person);
    EXPECT_EQ(Shown(innerSlot), "WaiterShirtM");
    EXPECT_EQ(Shown(outerSlot), "WaiterVest");
}

TEST_F(SceneCharacterTest, AMannequinHasHalfScalesAndTheBigHeadFollowsTheLookMode) {
    // Four different values, none of them 0.5, so a scale that was mixed up with another or left
    // over from this person would show in the mannequin checks.
    person->Appearance.BodyScale = 0.9f;
    person->Appearance.EarsScale = 0.1f;
    person->Appearance.EyesScale = 0.2f;
    person->Appearance.NoseScale = 0.3f;
    scene->Setup(person);
    EXPECT_FLOAT_EQ(ScaleOf(0), 0.9f);
    EXPECT_FLOAT_EQ(ScaleOf(3), 0.3f);
    // The big head scale does not come from the appearance: it is 0 in the ordinary mode and 1
    // once the look mode is BigHead.
    EXPECT_FLOAT_EQ(ScaleOf(4), 0.0f);
    scene->Configure(root.customizer, root.root->GetComponent<CharacterScaleManager>(), catalogue, {},
                     SceneCharacter::CharacterType::Mannequin);
    CharacterSecretModeHelper::SecretMode = CharacterSecretMode::BigHead;
    scene->Setup(person);
    // Stops before index 4, since the big head follows the mode even on a mannequin.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 0.5f) << i;
    EXPECT_FLOAT_EQ(ScaleOf(4), 1.0f);
}

TEST_F(SceneCharacterTest, LipGlossNeedsALipstickColour) {
    person->Appearance.Features["mouth"] = 1;
    person->Appearance.Features["skinColor"] = 2;
    person->Appearance.Features["lipgloss"] = 1;
    scene->Setup(person);
    // Gloss without lipstick has no effect: the mouth keeps overlay variant 0 and takes the colour
    // of skin row 2.
    EXPECT_EQ(Shown(mouthSlot, RendererSetKind::Overlay), "Mouth01_ov0");
    EXPECT_EQ(Tint(mouthSlot), ColorData::GetColor("skin_colour", 2));

    person->Appearance.Features["lipstickColor"] = 1;
    scene->Setup(person);
    auto lipstick = ColorData::GetColor("lipstick_colour", 1);
    EXPECT_EQ(Tint(mouthSlot), lipstick);
    // With both set, the overlay moves to variant 1. The mouth has the full lipstick colour, and
    // the overlay has the same colour at half alpha.
    EXPECT_EQ(Shown(mouthSlot, RendererSetKind::Overlay), "Mouth01_ov1");
    lipstick.a = 0.5f;
    EXPECT_EQ(Tint(mouthSlot, RendererSetKind::Overlay), lipstick);
}

TEST_F(SceneCharacterTest, MakeupAlphaIsTheHeavinessAlphaOver255AndNoneWithoutHeaviness) {
    person->Appearance.Features["blush"] = 1;
    person->Appearance.Features["blushColor"] = 1;
    scene->Setup(person);
    // Without a heaviness row the blush has a colour but an alpha of 0, so it is not visible.
    EXPECT_FLOAT_EQ(Tint(blushSlot).a, 0.0f);
    person->Appearance.Features["makeupHeavy"] = 2;
    scene->Setup(person);
    EXPECT_FLOAT_EQ(Tint(blushSlot).a, 204.0f / 255.0f);
    // The heaviness replaces the alpha alone; red is still the full FF of the blush table's row.
    EXPECT_FLOAT_EQ(Tint(blushSlot).r, 1.0f);
}

TEST_F(SceneCharacterTest, TheAlienModeShiftsTheSkinRowBySixAndWarnsOfMissingAssets) {
    person->Appearance.Features["skinColor"] = 2;
    CharacterSecretModeHelper::SecretMode = CharacterSecretMode::Alien;
    // Adding the eyes but not the nose gives one asset that is found and one that is missing. The
    // log must then name the nose and stay silent about the eyes.
    Asset("EyesAlien", Kind("Eyes"));
    scene->Setup(person);
    EXPECT_EQ(root.skin->Color, ColorData::GetColor("skin_colour", 8));
    EXPECT_TRUE(log.Contains("[SceneCharacter] Secret mode asset 'NoseAlien' not found in customization data."));
    EXPECT_FALSE(log.Contains("'EyesAlien' not found"));
}

TEST_F(SceneCharacterTest, SwitchingTheLookModeUnlocksItsAchievementOnceAndSetsEveryoneUpAgain) {
    auto state = std::make_shared<QOVA::Model::GameState>();
    // Achievements are kept in the current game state, so one has to be in place before the mode
    // is switched.
    QOVA::Model::GameState::Set(state);
    person->Appearance.Features["skinColor"] = 2;
    scene->Setup(person);
    std::vector<CharacterSecretMode> routed;
    // Stores a lambda that refers to the local vector, so it has to be cleared before this test
    // returns.
    CharacterSecretModeHelper::VoiceRouter() = [&](CharacterSecretMode mode) { routed.push_back(mode); };

    CharacterSecretModeHelper::SetSecretMode(CharacterSecretMode::Alien);
    EXPECT_TRUE(state->Player.Achievements.IsUnlocked("#achievement33"));
    int unlocked = state->Player.Achievements.AmountUnlocked();
    // No Setup call stands between the switch and this check. The skin moving from row 2 to row 8
    // shows that the switch set the character up again.
    EXPECT_EQ(root.skin->Color, ColorData::GetColor("skin_colour", 8));
    CharacterSecretModeHelper::SetSecretMode(CharacterSecretMode::Alien);
    // Choosing the same mode a second time leaves the number of unlocked achievements as it was,
    // yet the voice router is still called, which is why Alien appears twice in the list below.
    EXPECT_EQ(state->Player.Achievements.AmountUnlocked(), unlocked);
    CharacterSecretModeHelper::SetSecretMode(CharacterSecretMode::None);
    EXPECT_EQ(root.skin->Color, ColorData::GetColor("skin_colour", 2));
    EXPECT_EQ(routed, (std::vector<CharacterSecretMode>{CharacterSecretMode::Alien, CharacterSecretMode::Alien,
                                                        CharacterSecretMode::None}));
    CharacterSecretModeHelper::VoiceRouter() = nullptr;
    // The game state is shared beyond this test, so it is taken away again.
    QOVA::Model::GameState::Set(nullptr);
}

TEST_F(SceneCharacterTest, TheHostessGetsHerFixedColoursLastAndAClearOneLeavesTheTableColour) {
    auto belvy = std::make_shared<BelvyAppearanceCustomizationData>();
    // The three entries cover the three cases: an opaque colour that replaces the table's, a clear
    // one that must be ignored, and an entry without a type that Setup has to pass over.
    belvy->customizationsList.push_back({outerKind, Color(0.1f, 0.2f, 0.3f, 1), Color(0, 0, 0, 0), Color(0, 0, 0, 0)});
    belvy->customizationsList.push_back({innerKind, Color(0.9f, 0.9f, 0.9f, 0), Color(0, 0, 0, 0), Color(0, 0, 0, 0)});
    belvy->customizationsList.push_back({nullptr, Color(1, 1, 1, 1), Color(0, 0, 0, 0), Color(0, 0, 0, 0)});
    scene->Configure(root.customizer, root.root->GetComponent<CharacterScaleManager>(), catalogue, {},
                     SceneCharacter::CharacterType::Regular, belvy);
    // The same fixed colours are configured for both people. The second one, with id 12, shows
    // that they are used for the hostess alone.
    for (auto id : {QOVA::Model::Character::BELVY__GAME_CHARACTER_ID, 12}) {
        auto someone = QOVA::Model::Character::Create(id);
        someone->Appearance.BodyType = QOVA::Model::BodyType::Masculine;
        someone->Appearance.Clothing = {
            {"clothesOuter", 1}, {"clothesOuterColor", 1}, {"clothesInner", 1}, {"clothesInnerColor", 2}};
        scene->Setup(someone);
        bool hostess = someone->IsBelvyTressil();
        // Both people pick clothes colour row 1 for the jacket. On the hostess the fixed colour is
        // still there after Setup, so it was applied after the table's colour.
        EXPECT_EQ(Tint(outerSlot), hostess ? Color(0.1f, 0.2f, 0.3f, 1) : ColorData::GetColor("clothes_colour", 1))
            << id;
        // The fixed colour for this slot has an alpha of 0, so the hostess keeps the green of row
        // 2 like anyone else.
        EXPECT_EQ(Tint(innerSlot), ColorData::GetColor("clothes_colour", 2)) << id;
    }
}

TEST_F(SceneCharacterTest, SetupOnAnObjectUnderAnInactiveParentPutsItBack) {
    auto* parent = Engine::GameObject::Create("Holder");
    root.root->GetTransform().SetParent(&parent->GetTransform(), false);
    // Both the object and its parent are switched off, so switching on the object alone would not
    // make it active in the hierarchy.
    root.root->SetActive(false);
    parent->SetActive(false);
    person->Appearance.Clothing["clothesOuter"] = 1;
    scene->Setup(person);
    // Setup must leave the parent and the object's own active flag as it found them. The jacket
    // shows that the clothes were still put on.
    EXPECT_EQ(root.root->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_FALSE(root.root->ActiveSelf());
    EXPECT_EQ(Shown(outerSlot), "Jacket");
}

} // namespace SceneCharacterTests
