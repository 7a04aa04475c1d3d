/*
 * Exercises the CharacterAppearanceChanger operations that redraw, drop, copy or mimic the worn
 * rows and features of a look. The fixture writes small tables whose first line is the header, so
 * row 1 is the first entry after it. Most tests take a dressed character, keep a copy of its look,
 * run one operation and then use Same to show that the stored look was left alone. ChangeHairstyle
 * and ApplyChange are the exceptions and write in place. Draws depend on the shared random seed,
 * so tests reset it and check sets or ranges of rows where several outcomes are possible.
 */
#include <gtest/gtest.h>

#include "ChangerTestSupport.h"

using namespace ChangerTest;
using QOVA::CharacterAppearanceChanger;
using QOVA::Model::CharacterAppearance;
using QOVA::Model::Gender;
using VXToolbox::RandomToolbox;

namespace AppearanceChangeOperationsTests {

// Scales are compared with exact ==, which suits looks that were copied and never recalculated. A
// new field of a look has to be added here as well, or the "stored look is unchanged" checks will
// not notice a change to it.
bool Same(const CharacterAppearance& a, const CharacterAppearance& b) {
    return a.Features == b.Features && a.Clothing == b.Clothing && a.BodyScale == b.BodyScale &&
           a.NoseScale == b.NoseScale && a.EarsScale == b.EarsScale && a.EyesScale == b.EyesScale &&
           a.BodyType == b.BodyType;
}

class Operations : public FixtureTest {
protected:
    void SetUp() override {
        // The base step clears the colour cache and sets the seed, so the tables added below are
        // not mixed with colours left by an earlier test.
        FixtureTest::SetUp();
        Add("inner_clothes", {"key", "i1", "i2", "i3", "i4"});
        Add("outer_clothes", {"key", "o1", "o2", "o3"});
        Add("hats", {"key", "h1", "h2", "h3"});
        Add("clothes_colour", {"key", "c1", "c2", "c3", "c4", "c5"});
        Add("lipstick_colour", {"key", "l1", "l2", "l3"});
        Add("hair_colour", {"key", "hc1", "hc2", "hc3"});
    }

    // A dressed character with features and a few slots worn.
    std::shared_ptr<QOVA::Model::Character> Dressed() {
        // Outer clothes and glasses are left out on purpose: several tests depend on those slots
        // not being worn. The row numbers matter too, since copied values are recognised by
        // differing from them.
        auto c = Person(Gender::Female, {{"clothesInner", 1}, {"clothesInnerColor", 1}, {"hat", 2}, {"hatColor", 3}},
                        {{"hairColor", 1}, {"lipstickColor", 2}, {"skinColor", 1}});
        c->Appearance.BodyScale = 0.7f;
        return c;
    }
};

TEST_F(Operations, ChangeAppearanceDrawsEachKeyFromTheStoredLook) {
    auto c = Dressed();
    auto before = c->Appearance;
    // The list mixes an item that is not worn, a colour for that same item and a feature, so one
    // call shows all three paths. With the last flag false, keys outside the list stay as they
    // are, such as hat 2.
    auto changed = CharacterAppearanceChanger::ChangeAppearance(
        *c, c->Appearance, {"clothesOuter", "clothesOuterColor", "hairColor"}, true, false, false);
    // No outer clothes are worn: the item key logs and keeps its value, its colour still changes.
    EXPECT_EQ(log.Count("Failed to get clothing option for clothesOuter."), 1);
    // A refused item key must not leave an empty or zero entry behind.
    EXPECT_FALSE(changed.Clothing.count("clothesOuter"));
    ASSERT_TRUE(changed.Clothing.count("clothesOuterColor"));
    EXPECT_GE(changed.Clothing.at("clothesOuterColor"), 1);
    EXPECT_NE(changed.Features.at("hairColor"), 1); // forcing never proposes the worn row
    EXPECT_EQ(changed.Clothing.at("hat"), 2);
    EXPECT_EQ(changed.BodyScale, 0.7f);
    EXPECT_TRUE(Same(c->Appearance, before));
}

TEST_F(Operations, ChangeAppearanceCanDropWhatIsNotListed) {
    auto c = Dressed();
    auto before = c->Appearance;
    // An empty list with the last flag true strips all clothing but leaves the features. The next
    // call changes both the list and the middle flag, and there the features shrink to the listed
    // one.
    auto bare = CharacterAppearanceChanger::ChangeAppearance(*c, c->Appearance, {}, false, false, true);
    EXPECT_TRUE(bare.Clothing.empty());
    EXPECT_EQ(bare.Features, before.Features);
    auto listed = CharacterAppearanceChanger::ChangeAppearance(*c, c->Appearance, {"hat", "lipstickColor"}, false, true,
                                                               true);
    EXPECT_EQ(listed.Clothing.size(), 1u);
    // Just the presence of the hat is checked, because its row is drawn; the lipstick below has a
    // single candidate left and can be compared exactly.
    EXPECT_TRUE(listed.Clothing.count("hat"));
    EXPECT_EQ(listed.Features.size(), 1u);
    EXPECT_EQ(listed.Features.at("lipstickColor"), 3); // make-up never proposes its own row; row 1 is skipped
    EXPECT_TRUE(Same(c->Appearance, before));
}

TEST_F(Operations, MimicDressesLikeTheOtherCharacter) {
    auto c = Dressed();
    auto before = c->Appearance;
    auto other = Person(Gender::Male, {{"clothesInner", 3}, {"clothesInnerColor", 4}});
    // Ten seeds keep the checks from resting on one lucky draw, and resetting inside the loop
    // makes a failing seed repeatable alone.
    for (int seed = 1; seed <= 10; ++seed) {
        RandomToolbox::ResetSeed(seed, 0);
        auto mimic = CharacterAppearanceChanger::MimicCharacterClothingCategoriesAppearance(*c, *other, c->Appearance,
                                                                                            true);
        // The other character wears two slots, so exactly those two remain and the hat with its
        // colour is gone. The rows are drawn from the tables rather than copied, hence the range 1
        // to 4 instead of a fixed 3.
        ASSERT_EQ(mimic.Clothing.size(), 2u);
        EXPECT_GE(mimic.Clothing.at("clothesInner"), 1);
        EXPECT_LE(mimic.Clothing.at("clothesInner"), 4);
        EXPECT_GE(mimic.Clothing.at("clothesInnerColor"), 1);
        EXPECT_EQ(mimic.Features, before.Features);
        auto kept = CharacterAppearanceChanger::MimicCharacterClothingCategoriesAppearance(*c, *other, c->Appearance,
                                                                                           false);
        EXPECT_EQ(kept.Clothing.at("hat"), 2);
    }
    EXPECT_TRUE(Same(c->Appearance, before));
}

TEST_F(Operations, CopyingCategoriesAndFeatures) {
    auto c = Dressed();
    auto before = c->Appearance;
    auto other = Person(Gender::Male, {{"clothesInner", 4}, {"hat", 1}, {"hatColor2", 5}},
                        {{"hairColor", 3}, {"nose", 2}});
    // The first argument is the source and the second the look to start from. Clothing and feature
    // keys may share one list, and a key that the source lacks neither removes nor creates an
    // entry.
    auto copy = CharacterAppearanceChanger::CopyCategoryAppearance(
        *other, c->Appearance, {"hat", "hatColor", "hatColor2", "hatOverlayColor", "hairColor", "eyes"});
    EXPECT_EQ(copy.Clothing.at("hat"), 1);
    EXPECT_EQ(copy.Clothing.at("hatColor"), 3); // the other lacks it: kept
    EXPECT_EQ(copy.Clothing.at("hatColor2"), 5);
    EXPECT_FALSE(copy.Clothing.count("hatOverlayColor"));
    EXPECT_EQ(copy.Features.at("hairColor"), 3);
    EXPECT_FALSE(copy.Features.count("eyes"));
    // The other character wears row 4 here, but the key was not in the list, so row 1 stays.
    EXPECT_EQ(copy.Clothing.at("clothesInner"), 1);

    // The result holds the features without any clothing, and its body type is Unknown rather than
    // one taken from a character.
    auto features = CharacterAppearanceChanger::CopyCharacterFeatures(*other);
    EXPECT_EQ(features.Features, other->Appearance.Features);
    EXPECT_TRUE(features.Clothing.empty());
    EXPECT_EQ(features.BodyScale, 0.5f);
    EXPECT_EQ(features.BodyType, QOVA::Model::BodyType::Unknown);
    EXPECT_TRUE(Same(c->Appearance, before));
}

TEST_F(Operations, CopyRandomCategoryOnlyCopiesWornSlots) {
    auto c = Dressed();
    auto before = c->Appearance;
    auto other = Person(Gender::Male, {{"clothesInner", 4},
                                       {"clothesInnerColor", 2},
                                       {"hat", 3},
                                       {"hatColor", 5},
                                       {"glasses", 2},
                                       {"clothesOuter", 2}});
    // Collects which categories were copied over all seeds. It works because the rows differ:
    // inner clothes 1 against 4, hat 2 against 3.
    std::set<std::string> copied;
    for (int seed = 1; seed <= 40; ++seed) {
        RandomToolbox::ResetSeed(seed, 0);
        auto copy = CharacterAppearanceChanger::CopyRandomCategoryAppearance(*other, c->Appearance);
        EXPECT_FALSE(copy.Clothing.count("glasses"));
        EXPECT_FALSE(copy.Clothing.count("clothesOuter"));
        if (copy.Clothing.at("clothesInner") == 4) copied.insert("inner");
        if (copy.Clothing.at("hat") == 3) copied.insert("hat");
        EXPECT_TRUE(Same(c->Appearance, before));
    }
    // Both shared categories must come up at least once in forty seeds, which shows that the
    // choice is not fixed to the first one.
    EXPECT_EQ(copied, (std::set<std::string>{"inner", "hat"}));
    // With no clothing there is no shared category to choose, so the look must come back
    // unchanged.
    CharacterAppearance nothingWorn;
    nothingWorn.Features["hair"] = 2;
    EXPECT_TRUE(Same(CharacterAppearanceChanger::CopyRandomCategoryAppearance(*other, nothingWorn), nothingWorn));
}

TEST_F(Operations, ChangeHairstyleByTag) {
    // The quotes keep the comma inside one cell, so a single hairstyle can carry several tags.
    Add("hairstyles", {"key,Hair Tags", "h1,\"long, updo\"", "h2,long", "h3,short", "h4,\"short, updo\""});
    Add("hair_accessories_invalid_tags", {"tags", "", "updo", ""});
    Add("hair_accessories_tags", {"tags", "", "", "long"});
    // A hair or accessory of 0 means that no entry is set at all. The results are all the rows
    // expected over the seeds together, and an empty logged text means that nothing may be logged.
    struct Case {
        int hair;
        int accessory;
        std::string tag;
        std::set<int> results;
        std::string logged;
    };
    // Accessory 2 forbids updo and accessory 3 requires long. For "short" with accessory 2, rows 3
    // and 4 match, row 4 is also an updo, so 3 is left. For "updo" with accessory 3, rows 1 and 4
    // match and just row 1 is long. When no row is left, the current hair stays.
    const Case cases[] = {
        {2, 0, "long", {2}, ""}, // already carries the tag
        {3, 0, "long", {1, 2}, ""},
        {0, 0, "short", {3, 4}, ""},
        {1, 2, "short", {3}, ""}, // the accessory forbids updo
        {3, 3, "updo", {1}, ""},  // the accessory asks for long hair
        {3,
         2,
         "updo",
         {3},
         "No hairstyles found for tag 'updo' that are compatible with the current hair accessory (index 2)"},
        {3, 0, "braids", {3}, "No hairstyles found for tag braids"},
    };
    for (auto& c : cases) {
        std::set<int> results;
        for (int seed = 1; seed <= 12; ++seed) {
            RandomToolbox::ResetSeed(seed, 0);
            log.Clear();
            CharacterAppearance look;
            if (c.hair) look.Features["hair"] = c.hair;
            if (c.accessory) look.Clothing["hairAcc"] = c.accessory;
            auto& result = CharacterAppearanceChanger::ChangeHairstyle(look, c.tag);
            // The operation edits the look it is given and returns that same object, so a new look
            // is built for every seed.
            EXPECT_EQ(&result, &look);
            results.insert(look.Features.count("hair") ? look.Features.at("hair") : 0);
            if (c.logged.empty())
                EXPECT_TRUE(log.Lines().empty());
            else
                EXPECT_EQ(log.Count(c.logged), 1);
        }
        // Comparing whole sets fails both when an expected row never comes up and when an
        // unexpected one does.
        EXPECT_EQ(results, c.results) << "hair " << c.hair << " tag " << c.tag;
    }
}

TEST_F(Operations, ApplyChangeStoresTheRow) {
    auto c = Dressed();
    CharacterAppearanceChanger::ApplyChange("hat", 3, *c);
    // This slot was not worn before, so storing a row has to create the entry as well as overwrite
    // existing ones.
    CharacterAppearanceChanger::ApplyChange("hatColor2", 4, *c);
    CharacterAppearanceChanger::ApplyChange("hairColor", 2, *c);
    EXPECT_EQ(c->Appearance.Clothing.at("hat"), 3);
    EXPECT_EQ(c->Appearance.Clothing.at("hatColor2"), 4);
    EXPECT_EQ(c->Appearance.Features.at("hairColor"), 2);
    EXPECT_FALSE(c->Appearance.Features.count("hat"));
}

TEST_F(Operations, TheSameSeedGivesTheSameLook) {
    auto c = Dressed();
    const std::vector<std::string> keys{"clothesInner",  "clothesInnerColor", "hat",         "hatColor",
                                        "lipstickColor", "hairColor",         "clothesOuter"};
    RandomToolbox::ResetSeed(21, 0);
    auto first = CharacterAppearanceChanger::ChangeAppearance(*c, c->Appearance, keys, false, false, false);
    // The first call has used up random numbers, so without this second reset the two looks would
    // start from different points in the sequence.
    RandomToolbox::ResetSeed(21, 0);
    auto second = CharacterAppearanceChanger::ChangeAppearance(*c, c->Appearance, keys, false, false, false);
    EXPECT_TRUE(Same(first, second));
}

} // namespace AppearanceChangeOperationsTests
