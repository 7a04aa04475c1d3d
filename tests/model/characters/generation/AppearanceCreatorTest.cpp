/*
 * Checks how a random appearance is built from spreadsheet tables: weighted row lists, facial
 * features, hair, makeup, coloured clothes, and accessories that are matched by tags. Fixtures
 * fill a small database whose weights leave few possible outcomes, and sets gathered over many
 * draws show which of them occur. Row numbers count from 1 below the header, and those numbers are
 * what the appearance maps store. Some tests also count random draws through Events, so an added
 * or dropped draw fails them even when the result looks right. Colour tables must be converted
 * after they are added and before clothes are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "support/LogCapture.h"

namespace AppearanceCreatorTests {

using namespace QOVA::Model;
using namespace GenerationTest;
using VXToolbox::RandomToolbox;
using Handling = CharacterAppearanceCreator::EmptyItemHandling;
using C = CharacterClothingStrings;
using F = CharacterFeatureStrings;

namespace {

// Item writes its cells in exactly this order, so a column added here needs a cell there as well.
const std::string ItemHeader = "key,name," + TypeHeader + ",gender_score,modifier";
// These columns are read as integers. A table made without such a list has no integer columns, and
// the weight lookup then finds none.
const std::vector<std::string> ItemInts = Join(TypeColumns, {"gender_score", "modifier"});

// The weight is the same for each type, so the stereotype a test picks does not matter. Item("a",
// 4, 2) gives "a,a", then a 4 for each type, then gender score 2 and modifier 0.
std::string Item(const std::string& key, int weight, int genderScore = 0, int modifier = 0) {
    return key + "," + key + "," + AllTypes(weight) + "," + std::to_string(genderScore) + "," +
           std::to_string(modifier);
}

std::shared_ptr<Character> Person(Gender gender, NonBinaryType type = NonBinaryType::None,
                                  Stereotype stereotype = Stereotype::Edgy) {
    auto c = Character::Create(1);
    c->Gender = gender;
    c->NonBinaryType = type;
    c->Stereotype = stereotype;
    return c;
}

// A row stands in the probability list once per unit of weight, so counting its copies gives back
// the weight after the gender rules.
std::map<std::int32_t, int> Counts(const std::vector<std::int32_t>& list) {
    std::map<std::int32_t, int> counts;
    for (auto r : list) ++counts[r];
    return counts;
}


// Colour weights: colour 1 is worn by everyone, 2 by no one, 3 by everyone three times as much.
std::shared_ptr<QOVA::SpreadsheetTable> Colours() {
    // Each type gets two weight columns, one with the prefix "m_" and one without. Both hold the
    // same weights, so results do not depend on which of them is read.
    std::vector<std::string> male;
    for (auto& t : TypeColumns) male.push_back("m_" + t);
    std::string header = "key";
    for (auto& m : male) header += "," + m;
    // The prefixed columns come first and the plain ones second, in step with the two AllTypes
    // groups in each row below.
    header += "," + TypeHeader;
    return MakeTable("clothes_colour",
                     {header, "c1," + AllTypes(1) + "," + AllTypes(1), "c2," + AllTypes(0) + "," + AllTypes(0),
                      "c3," + AllTypes(3) + "," + AllTypes(3)},
                     Join(male, TypeColumns));
}

} // namespace

// A new fixture object is made for each test, so each one starts by adding its own tables to a
// fresh db.
class ProbabilityList : public ::testing::Test {
protected:
    FixtureDatabase db;
};

TEST_F(ProbabilityList, GenderScoresDoubleHalveAndExclude) {
    db.Add(MakeTable("t",
                     {ItemHeader, Item("a", 4, 2), Item("b", 4, 1), Item("c", 4, 0), Item("d", 4, -1), Item("e", 4, -2),
                      Item("f", 4, -10), Item("g", 1, -1), Item("h", 1, 1)},
                     ItemInts));
    struct Case {
        Gender gender;
        NonBinaryType type;
        std::map<std::int32_t, int> counts;
    };
    // For the feminine side a positive score doubles and -1 halves: rows 1 and 2 go from 4 to 8,
    // row 4 from 4 to 2. Scores of -2 and below drop the row. Row 7 weighs 1, and half of that
    // rounds down to 0, so it disappears, while row 8 grows to 2.
    const std::map<std::int32_t, int> feminine{{1, 8}, {2, 8}, {3, 4}, {4, 2}, {8, 2}};
    // The mirror image for the masculine side: row 5 with -2 now doubles to 8 and row 1 with 2 is
    // dropped. Row 6, with -10, is left out here too, so such a score excludes the row for both
    // sides.
    const std::map<std::int32_t, int> masculine{{2, 2}, {3, 4}, {4, 8}, {5, 8}, {7, 2}};
    const Case cases[] = {
        {Gender::Female, NonBinaryType::None, feminine},
        {Gender::NonBinary, NonBinaryType::Feminine, feminine},
        {Gender::NonBinary, NonBinaryType::None, feminine},
        {Gender::Male, NonBinaryType::None, masculine},
        {Gender::NonBinary, NonBinaryType::Masculine, masculine},
        {Gender::NonBinary, NonBinaryType::Unisex, {{3, 4}}},
    };
    for (auto& c : cases) {
        auto& list = CharacterAppearanceCreator::GetProbabilityListFromTableForGenderAndType(
            c.gender, c.type, Stereotype::Chic, "t", nullptr);
        EXPECT_EQ(Counts(list), c.counts) << int(c.gender) << "/" << int(c.type);
        // Each row's copies stand together, in row order.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
        // The list is held by reference and handed back after use, so it is read in full before
        // this call.
        CharacterAppearanceCreator::ReturnProbabilityList(list);
    }
}

TEST_F(ProbabilityList, AModifierOffersTheRowThatPercentOfTheTime) {
    db.Add(MakeTable("t", {ItemHeader, Item("rare", 1, 0, 25), Item("plain", 1, 0, 0)}, ItemInts));
    RandomToolbox::ResetSeed(8, 0);
    int offered = 0;
    // With 4000 draws at 25 percent the standard deviation is about 0.007, so the tolerance of
    // 0.03 is wide enough for chance but not for a wrong percentage.
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        auto before = Events();
        auto& list = CharacterAppearanceCreator::GetProbabilityListFromTableForGenderAndType(
            Gender::Female, NonBinaryType::None, Stereotype::Edgy, "t", nullptr);
        EXPECT_EQ(Events() - before, 1); // one draw for the modified row only
        offered += std::count(list.begin(), list.end(), 1);
        // A modifier of 0 means no condition, not a chance of zero: the plain row is offered each
        // time and costs no draw.
        EXPECT_EQ(std::count(list.begin(), list.end(), 2), 1);
        CharacterAppearanceCreator::ReturnProbabilityList(list);
    }
    EXPECT_NEAR(offered / double(draws), 0.25, 0.03);
}

TEST_F(ProbabilityList, FilterValidatorAndMissingTablesOrColumns) {
    db.Add(MakeTable("t", {ItemHeader, Item("a", 1), Item("b", 1), Item("c", 1)}, ItemInts));
    // The filter names the rows that may be offered; row 2 has the same weight as the others and
    // is missing only because of it.
    std::vector<std::int32_t> filter{1, 3};
    auto& filtered = CharacterAppearanceCreator::GetProbabilityListFromTableForGenderAndType(
        Gender::Male, NonBinaryType::None, Stereotype::Geeky, "t", &filter);
    EXPECT_EQ(filtered, (std::vector<std::int32_t>{1, 3}));
    CharacterAppearanceCreator::ReturnProbabilityList(filtered);

    // The hook is a shared static that is asked with row and table name, and a false answer drops
    // the row.
    CharacterAppearanceCreator::onValidateSpreadsheetRow = [](std::int32_t row, const std::string& table) {
        return table == "t" && row != 2;
    };
    auto& validated = CharacterAppearanceCreator::GetProbabilityListFromTableForGenderAndType(
        Gender::Male, NonBinaryType::None, Stereotype::Geeky, "t", nullptr);
    // Cleared before the checks, since a hook left in place would go on filtering the lists that
    // are built later.
    CharacterAppearanceCreator::onValidateSpreadsheetRow = nullptr;
    EXPECT_EQ(validated, (std::vector<std::int32_t>{1, 3}));
    CharacterAppearanceCreator::ReturnProbabilityList(validated);

    ModelLog log;
    db.Add(MakeTable("plain", {"key,edgy", "a,1"})); // no integer columns
    // A missing table gives an empty list and one logged error, so the caller can go on without a
    // special case.
    auto& none = CharacterAppearanceCreator::GetProbabilityListFromTableForGenderAndType(
        Gender::Male, NonBinaryType::None, Stereotype::Edgy, "missing", nullptr);
    EXPECT_TRUE(none.empty());
    CharacterAppearanceCreator::ReturnProbabilityList(none);
    auto& noColumn = CharacterAppearanceCreator::GetProbabilityListFromTableForGenderAndType(
        Gender::Male, NonBinaryType::None, Stereotype::Edgy, "plain", nullptr);
    EXPECT_TRUE(noColumn.empty());
    CharacterAppearanceCreator::ReturnProbabilityList(noColumn);
    EXPECT_EQ(ModelLog::Count(log.errors, "Could not find sheet named missing."), 1);
    EXPECT_EQ(ModelLog::Count(log.errors, "Failed to get column edgy in plain"), 1);
}

class AppearanceFeatures : public ::testing::Test {
protected:
    void SetUp() override {
        // Row 1 can be drawn only for the male side and row 2 only for the female side, so the row
        // found in a feature tells which side was used.
        for (auto* name : {"heads", "noses", "eyes", "eyebrows", "mouths", "eye_colour"})
            db.Add(MakeTable(name, {"key,Male,Female", "r1,1,0", "r2,0,1"}, {"Male", "Female"}));
        db.Add(MakeTable("skin_colour", {"key,Male,Female,ethnic_black", "light,1,1,0", "dark,1,1,1"},
                         {"Male", "Female", "ethnic_black"}));
        // Three hairstyles of equal weight: row 1 for light skin only, row 2 for dark skin only,
        // row 3 for both.
        db.Add(MakeTable("hairstyles",
                         {"key," + TypeHeader + ",gender_score,ethnic_white,ethnic_black",
                          "light," + AllTypes(1) + ",0,1,0", "dark," + AllTypes(1) + ",0,0,1",
                          "both," + AllTypes(1) + ",0,1,1"},
                         Join(TypeColumns, {"gender_score", "ethnic_white", "ethnic_black"})));
    }
    FixtureDatabase db;
};

TEST_F(AppearanceFeatures, UnisexCharactersDrawTheirSideForEveryFeature) {
    RandomToolbox::ResetSeed(21, 0);
    auto woman = Person(Gender::Female);
    auto unisex = Person(Gender::NonBinary, NonBinaryType::Unisex);
    std::set<std::int32_t> unisexHeads;
    for (int i = 0; i < 50; ++i) {
        CharacterAppearance a;
        auto before = Events();
        CharacterAppearanceCreator::SetupGenderFeatureItem(*woman, a, "heads", F::head);
        // A woman's side is fixed, so the only draw is the one for the row, and row 2 is the only
        // row with a weight.
        EXPECT_EQ(Events() - before, 1);
        EXPECT_EQ(a.Features[F::head], 2);
        before = Events();
        CharacterAppearanceCreator::SetupGenderFeatureItem(*unisex, a, "heads", F::head);
        // The extra draw picks the side anew for this feature. Over 50 rounds both head rows turn
        // up, which shows that the side is not always the same.
        EXPECT_EQ(Events() - before, 2);
        unisexHeads.insert(a.Features[F::head]);
    }
    EXPECT_EQ(unisexHeads.size(), 2u);
}

TEST_F(AppearanceFeatures, HairstylesSuitTheSkin) {
    RandomToolbox::ResetSeed(4, 0);
    auto man = Person(Gender::Male);
    std::set<std::int32_t> light, dark;
    for (int i = 0; i < 100; ++i) {
        CharacterAppearance a;
        a.Features[F::skinColor] = 1;
        CharacterAppearanceCreator::SetupHairstyle(*man, a);
        light.insert(a.Features[F::hairstyle]);
        a.Features[F::skinColor] = 2;
        CharacterAppearanceCreator::SetupHairstyle(*man, a);
        dark.insert(a.Features[F::hairstyle]);
    }
    // The skin rows say light or dark through ethnic_black, and each hairstyle list leaves out the
    // style meant for the other one.
    EXPECT_EQ(light, (std::set<std::int32_t>{1, 3}));
    EXPECT_EQ(dark, (std::set<std::int32_t>{2, 3}));

    // A unisex character takes one more draw for the side of the hairstyle.
    auto unisex = Person(Gender::NonBinary, NonBinaryType::Unisex);
    CharacterAppearance a;
    a.Features[F::skinColor] = 1;
    auto before = Events();
    CharacterAppearanceCreator::SetupHairstyle(*man, a);
    auto manDraws = Events() - before;
    before = Events();
    CharacterAppearanceCreator::SetupHairstyle(*unisex, a);
    EXPECT_EQ(Events() - before, manDraws + 1);
    // The drawn side applies to that one hairstyle, and the character must still be Unisex
    // afterwards, or later features would lose their own draw.
    EXPECT_EQ(unisex->NonBinaryType, NonBinaryType::Unisex);
}

TEST_F(AppearanceFeatures, HairstyleNeedsASkinInsideTheTable) {
    ModelLog log;
    auto man = Person(Gender::Male);
    CharacterAppearance a;
    // Skin has to be set first, because it decides which hairstyles are offered. Without it an
    // error is logged and no hairstyle is stored.
    CharacterAppearanceCreator::SetupHairstyle(*man, a);
    EXPECT_FALSE(a.Features.count(F::hairstyle));
    EXPECT_EQ(ModelLog::Count(log.errors, "Trying to setup hairstyle before skin colour has been set."), 1);
    // A skin colour from an old save that the table no longer has: logged, read as light.
    a.Features[F::skinColor] = 42;
    CharacterAppearanceCreator::SetupHairstyle(*man, a);
    EXPECT_EQ(ModelLog::Count(log.errors, "Skin colour 42 is not a row of skin_colour."), 1);
    ASSERT_TRUE(a.Features.count(F::hairstyle));
    // Row 2 suits dark skin only, so anything else shows that the unknown skin was treated as
    // light.
    EXPECT_NE(a.Features[F::hairstyle], 2);
}

TEST(AppearanceScales, FeminineBodiesHaveSmallerNosesAndEars) {
    FixtureDatabase db;
    ModelLog log; // every table is missing; only the scales matter here
    RandomToolbox::ResetSeed(6, 0);
    float largestMale = 0, largestFemale = 0;
    for (int i = 0; i < 200; ++i) {
        auto woman = Person(Gender::Female);
        CharacterAppearanceCreator::GenerateAppearance(*woman, woman->Appearance);
        largestFemale = std::max({largestFemale, woman->Appearance.NoseScale, woman->Appearance.EarsScale});
        EXPECT_EQ(woman->Appearance.BodyType, BodyType::Feminine);
        auto man = Person(Gender::Male);
        CharacterAppearanceCreator::GenerateAppearance(*man, man->Appearance);
        largestMale = std::max({largestMale, man->Appearance.NoseScale, man->Appearance.EarsScale});
        EXPECT_EQ(man->Appearance.BodyType, BodyType::Masculine);
        EXPECT_LE(man->Appearance.BodyScale, 1.0f);
        EXPECT_GE(man->Appearance.EyesScale, 0.0f);
    }
    // Nose and ears stay in the lower half of the range for women, while men can reach up to 1.0.
    // The check that some man goes above 0.5 shows that the limit is not applied to everyone.
    EXPECT_LE(largestFemale, 0.5f);
    EXPECT_GT(largestMale, 0.5f);
    EXPECT_LE(largestMale, 1.0f);
}

class FacialHairAndMakeup : public ::testing::Test {
protected:
    void SetUp() override {
        // The beard scores -2: for men its weight doubles from 3 to 6 against 1 for shaven, and
        // for feminine and unisex characters it is dropped. Both outcomes are therefore likely
        // within 100 men.
        db.Add(MakeTable("facial_hair", {ItemHeader, Item("shaven", 1), Item("beard", 3, -2)}, ItemInts));
        // These are the chances in percent for unisex characters: 0 for makeup and 100 for facial
        // hair.
        db.Add(MakeTable("non_binary_facial", {"key,makeup,facial_hair", "#nb,0,100"}));
        // Row 1 stands for wearing nothing and is a real candidate with weight 1 against 3, so
        // both results have to turn up.
        for (auto* name : {"blush", "eyeshadow", "lipstick_colour", "lip_gloss"})
            db.Add(MakeTable(name, {"key," + TypeHeader, "none," + AllTypes(1), "some," + AllTypes(3)}, TypeColumns));
        for (auto* name : {"blush_colour", "eyeshadow_colour", "makeup_heaviness"})
            db.Add(MakeTable(name, {"key," + TypeHeader, "x," + AllTypes(1)}, TypeColumns));
    }
    FixtureDatabase db;
};

TEST_F(FacialHairAndMakeup, FacialHairForMenOnlyAndCleanShavenLeavesNone) {
    RandomToolbox::ResetSeed(13, 0);
    std::set<bool> menWithBeard;
    for (int i = 0; i < 100; ++i) {
        CharacterAppearance a;
        CharacterAppearanceCreator::SetupFacialHair(*Person(Gender::Male), a);
        // Drawing the shaven row stores no feature at all, so a missing key, and not the value 1,
        // means a clean-shaven face.
        menWithBeard.insert(a.Features.count(F::facialHair) == 1);
        if (a.Features.count(F::facialHair)) {
            EXPECT_EQ(a.Features[F::facialHair], 2);
        }
        CharacterAppearance w;
        CharacterAppearanceCreator::SetupFacialHair(*Person(Gender::Female), w);
        // The same appearance is used for both calls, so one check on an empty map covers women
        // and feminine non-binary characters.
        CharacterAppearanceCreator::SetupFacialHair(*Person(Gender::NonBinary, NonBinaryType::Feminine), w);
        EXPECT_TRUE(w.Features.empty());
        // The unisex chance is 100 here, but only rows with no gender score suit them.
        CharacterAppearance u;
        CharacterAppearanceCreator::SetupFacialHair(*Person(Gender::NonBinary, NonBinaryType::Unisex), u);
        EXPECT_FALSE(u.Features.count(F::facialHair));
    }
    EXPECT_EQ(menWithBeard.size(), 2u);
}

TEST_F(FacialHairAndMakeup, MakeupRules) {
    RandomToolbox::ResetSeed(14, 0);
    CharacterAppearance m;
    // The last argument forces makeup, but it has no effect for men.
    CharacterAppearanceCreator::SetupMakeup(*Person(Gender::Male), m, true);
    EXPECT_TRUE(m.Features.empty());
    CharacterAppearance nb;
    CharacterAppearanceCreator::SetupMakeup(*Person(Gender::NonBinary, NonBinaryType::Masculine), nb, false);
    // The unisex chance is 0 here.
    CharacterAppearanceCreator::SetupMakeup(*Person(Gender::NonBinary, NonBinaryType::Unisex), nb, false);
    EXPECT_TRUE(nb.Features.empty());
    bool sawForced = false;
    for (int i = 0; i < 50; ++i) {
        // Forcing does help a masculine non-binary character, who got nothing with false. Row 1
        // can still be drawn, so it is enough that makeup shows in one of the 50 rounds.
        CharacterAppearanceCreator::SetupMakeup(*Person(Gender::NonBinary, NonBinaryType::Masculine), nb, true);
        sawForced = sawForced || nb.HasMakeup();
    }
    EXPECT_TRUE(sawForced);

    std::set<bool> withBlush;
    for (int i = 0; i < 100; ++i) {
        CharacterAppearance a;
        CharacterAppearanceCreator::SetupMakeup(*Person(Gender::Female), a, false);
        // Row 1 is "none": never kept; a colour only with its feature; heaviness only with blush or eyeshadow.
        for (auto* key : {&F::blush, &F::eyeshadow, &F::lipstickColor, &F::lipgloss})
            if (a.Features.count(*key)) {
                EXPECT_EQ(a.Features[*key], 2);
            }
        EXPECT_EQ(a.Features.count(F::blush), a.Features.count(F::blushColor));
        EXPECT_EQ(a.Features.count(F::eyeshadow), a.Features.count(F::eyeshadowColor));
        // Gloss goes on top of lipstick, so it must not be found without a lipstick colour.
        // Lipstick without gloss is allowed.
        if (a.Features.count(F::lipgloss)) {
            EXPECT_TRUE(a.Features.count(F::lipstickColor));
        }
        EXPECT_EQ(a.Features.count(F::makeupHeaviness) == 1,
                  a.Features.count(F::blush) == 1 || a.Features.count(F::eyeshadow) == 1);
        withBlush.insert(a.Features.count(F::blush) == 1);
    }
    EXPECT_EQ(withBlush.size(), 2u);
}

class Clothing : public ::testing::Test {
protected:
    void SetUp() override {
        db.Add(Colours());
        // The second item weighs 50 against 1 but has no row in the colour table below, so it
        // would win nearly every draw if items without colours were offered.
        db.Add(MakeTable("inner_clothes", {ItemHeader, Item("shirt", 1), Item("uncoloured", 50)}, ItemInts));
        // A colour row holds the item row and then up to three colours, with -1 for an unused
        // place: "1,1,-1,-1" is item 1 in colour 1 alone.
        db.Add(MakeTable("inner_clothes_clothes_colors", {"0,0,0,0", "1,1,-1,-1"}));
        db.Add(MakeTable("outer_clothes", {ItemHeader, Item("none", 0), Item("coat", 1)}, ItemInts));
        // The coat's only worn colour is its primary 3; its secondary 2 weighs nothing.
        db.Add(MakeTable("outer_clothes_clothes_colors", {"0,0,0,0", "2,3,2,-1", "2,2,1,-1", "3,1,-1,-1"}));
        db.Add(MakeTable("glasses", {ItemHeader, Item("none", 0), Item("specs", 1)}, ItemInts));
        db.Add(MakeTable("glasses_clothes_colors", {"0,0,0,0", "2,1,-1,-1"}));
        db.Add(MakeTable("earrings", {ItemHeader, Item("none", 1)}, ItemInts));
        db.Add(MakeTable("earrings_clothes_colors", {"0,0,0,0", "1,1,-1,-1"}));
        db.Add(MakeTable("hairstyles_tags", {"tags", "long,bun", "short"}));
        db.Add(MakeTable("hair_accessories",
                         {ItemHeader, Item("none", 0), Item("clip", 1), Item("band", 1), Item("bow", 1)}, ItemInts));
        // Tag rows line up with the item rows below the header: the clip is row 2, the band row 3
        // and the bow row 4. The table of invalid tags below uses the same numbering.
        db.Add(MakeTable("hair_accessories_tags", {"tags", "long,bun,short", "bun,long", "short", "bun,long"}));
        db.Add(MakeTable("hair_accessories_invalid_tags", {"tags", "", "long", "", "bun"}));
        db.Add(MakeTable("hair_accessories_clothes_colors",
                         {"0,0,0,0", "1,1,-1,-1", "2,1,-1,-1", "3,1,-1,-1", "4,1,-1,-1"}));
        // Comes last because it also converts the colour tables, and those added later would not
        // be included.
        SetHat(0);
    }
    // Weight 0 means no hat is ever drawn. A test can call this again with a large weight, which
    // replaces both hat tables and converts the colours once more.
    void SetHat(int weight) {
        db.Add(MakeTable("hats", {ItemHeader, Item("none", 1), Item("beanie", weight)}, ItemInts));
        db.Add(MakeTable("hats_clothes_colors", {"0,0,0,0", "2,1,-1,-1"}));
        db.ConvertColours();
    }
    FixtureDatabase db;
};

TEST_F(Clothing, AnItemWithoutColourCombinationsIsNeverWorn) {
    ModelLog log;
    RandomToolbox::ResetSeed(2, 0);
    for (int i = 0; i < 50; ++i) {
        CharacterAppearance a;
        CharacterAppearanceCreator::SetupClothingItem(*Person(Gender::Female), a, "inner_clothes", C::innerClothes,
                                                      Handling::NotApplicable);
        // Element 0 of a clothing key group is the item itself, and elements 1 to 3 are its
        // colours.
        EXPECT_EQ(a.Clothing[C::innerClothes[0]], 1);
        EXPECT_EQ(a.Clothing[C::innerClothes[1]], 1);
    }
    // Leaving out an item for lack of colours is normal and must not log an error.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Clothing, ZeroWeightCombinationsFallBackToThePrimaryColour) {
    RandomToolbox::ResetSeed(3, 0);
    for (int i = 0; i < 30; ++i) {
        CharacterAppearance a;
        // Item 2 has the combinations 3 with 2 and 2 with 1. Both contain colour 2, which weighs
        // 0, so neither counts as a combination. The primaries then decide alone, 3 against 0,
        // which always picks the first; its secondary colour 2 is still worn.
        ASSERT_TRUE(CharacterAppearanceCreator::SetupClothingItemColors(*Person(Gender::Male), a, 2, "outer_clothes",
                                                                        C::outerClothes, 0));
        EXPECT_EQ(a.Clothing[C::outerClothes[1]], 3);
        EXPECT_EQ(a.Clothing[C::outerClothes[2]], 2);
        // An unused colour place stores no key, so the map does not hold a -1.
        EXPECT_FALSE(a.Clothing.count(C::outerClothes[3]));
    }
    // A fixed weight for colours the stereotype never wears offers them too.
    std::set<std::int32_t> primaries;
    for (int i = 0; i < 60; ++i) {
        CharacterAppearance a;
        CharacterAppearanceCreator::SetupClothingItemColors(*Person(Gender::Male), a, 2, "outer_clothes",
                                                            C::outerClothes, 5);
        primaries.insert(a.Clothing[C::outerClothes[1]]);
    }
    EXPECT_EQ(primaries, (std::set<std::int32_t>{2, 3}));
    // No combination at all: no colours.
    CharacterAppearance none;
    // Item 7 has no colour rows; the false result tells the caller that the item cannot be worn,
    // and the appearance is left untouched.
    EXPECT_FALSE(CharacterAppearanceCreator::SetupClothingItemColors(*Person(Gender::Male), none, 7, "outer_clothes",
                                                                     C::outerClothes, 0));
    EXPECT_TRUE(none.Clothing.empty());
}

TEST_F(Clothing, ColoursOutsideTheColourTableWeighNothing) {
    ModelLog log;
    // Colour 99 is not in the colour table and the last row names no colour at all, so only the
    // row with primary colour 1 can be picked.
    db.Add(MakeTable("outer_clothes_clothes_colors", {"0,0,0,0", "2,99,-1,-1", "2,1,-7", "2"}));
    // The table was replaced after SetUp had converted the old one, so it has to be converted
    // again for the new rows to be used.
    db.ConvertColours();
    RandomToolbox::ResetSeed(3, 0);
    for (int i = 0; i < 20; ++i) {
        CharacterAppearance a;
        ASSERT_TRUE(CharacterAppearanceCreator::SetupClothingItemColors(*Person(Gender::Female), a, 2, "outer_clothes",
                                                                        C::outerClothes, 0));
        EXPECT_EQ(a.Clothing[C::outerClothes[1]], 1);
        // -7 names no colour row: logged and left out.
        EXPECT_FALSE(a.Clothing.count(C::outerClothes[2]));
    }
    // One error for each of the 20 rounds, because each round picks that combination and meets its
    // -7.
    EXPECT_EQ(ModelLog::Count(log.errors, "Colour -7 of outer_clothes item 2 is not a row of clothes_colour."), 20);
}

TEST_F(Clothing, GlassesTakeOverlayOneAndAHatLeavesNoRoomForAHairAccessory) {
    RandomToolbox::ResetSeed(9, 0);
    auto woman = Person(Gender::Female);
    woman->Appearance.Features[F::hairstyle] = 2; // short: the band suits it
    std::set<std::int32_t> accessories;
    for (int i = 0; i < 40; ++i) {
        CharacterAppearanceCreator::GenerateClothes(*woman, woman->Appearance);
        auto& clothing = woman->Appearance.Clothing;
        if (clothing.count(C::glasses[0])) {
            // The specs' only combination has no third colour, so this 1 is put there by the
            // clothes generator and not by the table.
            EXPECT_EQ(clothing[C::glasses[3]], 1);
        }
        // 0 stands for no accessory. It is absent from the expected set, so the band was worn in
        // each round.
        accessories.insert(clothing.count(C::hairAccessory[0]) ? clothing[C::hairAccessory[0]] : 0);
    }
    EXPECT_EQ(accessories, (std::set<std::int32_t>{3}));

    // At 100000 against 1 the beanie is practically certain in the 20 rounds that follow.
    SetHat(100000);
    for (int i = 0; i < 20; ++i) {
        CharacterAppearanceCreator::GenerateClothes(*woman, woman->Appearance);
        EXPECT_EQ(woman->Appearance.Clothing[C::hat[0]], 2);
        // The same woman wore the band in the rounds above, so this also shows that new clothes do
        // not keep an accessory from the old ones.
        EXPECT_FALSE(woman->Appearance.Clothing.count(C::hairAccessory[0]));
    }
}

TEST_F(Clothing, AHairAccessoryFollowsTheFirstMatchingTagOfTheHairstyle) {
    RandomToolbox::ResetSeed(10, 0);
    auto woman = Person(Gender::Female);
    // long,bun: the clip matches on "long" first, which is invalid for it; the bow matches on
    // "long" too, and only its later tag "bun" is invalid; the band shares nothing.
    woman->Appearance.Features[F::hairstyle] = 1;
    std::set<std::int32_t> worn;
    for (int i = 0; i < 40; ++i) {
        CharacterAppearanceCreator::GenerateClothes(*woman, woman->Appearance);
        auto& clothing = woman->Appearance.Clothing;
        worn.insert(clothing.count(C::hairAccessory[0]) ? clothing[C::hairAccessory[0]] : 0);
    }
    // The hairstyle's tag order counts, not the accessory's: clip and bow both list "bun" first,
    // yet "long" is the match. If "bun" came first, the clip (2) would be worn and the bow (4)
    // would not.
    EXPECT_EQ(worn, (std::set<std::int32_t>{4}));
    // Without a hairstyle the header row's words are the tags, and nothing suits them.
    woman->Appearance.Features.erase(F::hairstyle);
    CharacterAppearanceCreator::GenerateClothes(*woman, woman->Appearance);
    EXPECT_FALSE(woman->Appearance.Clothing.count(C::hairAccessory[0]));
    // A hairstyle the tag table has no row for has no tags.
    woman->Appearance.Features[F::hairstyle] = 50;
    CharacterAppearanceCreator::GenerateClothes(*woman, woman->Appearance);
    EXPECT_FALSE(woman->Appearance.Clothing.count(C::hairAccessory[0]));
}

class BodyAccessories : public ::testing::Test {
protected:
    void SetUp() override {
        db.Add(Colours());
        // The inner clothes, row 1, carry two tags, and an accessory suits them if it shares one
        // and none of its invalid tags is among them.
        db.Add(MakeTable("inner_clothes_tags", {"tags", "collar,crew"}));
        db.Add(MakeTable("outer_clothes_tags", {"tags", "jacket"}));
        // Layer is an extra last column that names where the item goes. "Hat" in row 7 is none of
        // the three layers.
        db.Add(MakeTable("body_accessories",
                         {ItemHeader + ",Layer", Item("none", 1) + ",Skin", Item("tie", 1) + ",Inner",
                          Item("brooch", 1) + ",Outer", Item("necklace", 1) + ",Inner", Item("watch", 1) + ",Skin",
                          Item("crew badge", 1) + ",Outer", Item("lost", 1) + ",Hat"},
                         ItemInts));
        db.Add(MakeTable("body_accessories_tags", {"tags", "", "collar", "jacket", "crew", "", "crew", ""}));
        // Only the necklace, row 4, has an entry: it would match on "crew", but "collar" rules it
        // out.
        db.Add(MakeTable("body_accessories_invalid_tags", {"tags", "", "", "", "collar", "", "", ""}));
        db.Add(MakeTable("body_accessories_clothes_colors", {"0,0,0,0", "1,1,-1,-1", "2,1,3,-1", "3,1,-1,-1",
                                                             "4,1,-1,-1", "5,1,-1,-1", "6,1,-1,-1", "7,1,-1,-1"}));
        db.ConvertColours();
    }
    // The accessories worn over many forced draws, by slot item key.
    std::map<std::string, std::set<std::int32_t>> Worn(bool outer) {
        std::map<std::string, std::set<std::int32_t>> worn;
        auto man = Person(Gender::Male);
        for (int i = 0; i < 150; ++i) {
            CharacterAppearance a;
            // An inner item is required before an accessory is considered; it also supplies the
            // tags to match. Only its row number is set, since the colours play no part.
            a.Clothing[C::innerClothes[0]] = 1;
            if (outer) a.Clothing[C::outerClothes[0]] = 1;
            CharacterAppearanceCreator::SetupBodyAccessory(*man, a, true);
            for (auto* slot : {&C::skinBodyAccessory, &C::innerBodyAccessory, &C::outerBodyAccessory}) {
                // Looked up with find, because operator[] would add the key and make the slot look
                // worn.
                auto it = a.Clothing.find((*slot)[0]);
                if (it != a.Clothing.end()) worn[(*slot)[0]].insert(it->second);
            }
            // Accessories get their colours too: the tie's only combination is 1 with 3, so its
            // second colour must be 3.
            if (a.Clothing.count(C::innerBodyAccessory[0]) && a.Clothing[C::innerBodyAccessory[0]] == 2) {
                EXPECT_EQ(a.Clothing[C::innerBodyAccessory[2]], 3);
            }
        }
        return worn;
    }
    FixtureDatabase db;
};

TEST_F(BodyAccessories, TagsDecideWhatSuitsTheClothes) {
    ModelLog log;
    RandomToolbox::ResetSeed(12, 0);
    // Inner clothes only: the outer-layer badge tagged "crew" goes on the inner clothes; the
    // necklace is invalid with a collar; an accessory without a layer is never worn.
    auto innerOnly = Worn(false);
    EXPECT_EQ(innerOnly[C::innerBodyAccessory[0]], (std::set<std::int32_t>{2}));
    EXPECT_EQ(innerOnly[C::outerBodyAccessory[0]], (std::set<std::int32_t>{6}));
    EXPECT_EQ(innerOnly[C::skinBodyAccessory[0]], (std::set<std::int32_t>{5}));
    // With a jacket on, the outer slot follows the jacket's tag. The brooch (3) replaces the badge
    // (6), whose tag "crew" belongs to the inner clothes, and the tie and the watch are not
    // affected.
    auto withOuter = Worn(true);
    EXPECT_EQ(withOuter[C::innerBodyAccessory[0]], (std::set<std::int32_t>{2}));
    EXPECT_EQ(withOuter[C::outerBodyAccessory[0]], (std::set<std::int32_t>{3}));
    // The watch has no tags and lies on the skin, so it is worn whatever the clothes are.
    EXPECT_EQ(withOuter[C::skinBodyAccessory[0]], (std::set<std::int32_t>{5}));
    // The item is drawn at random, so the number of warnings is open; at least one must appear
    // over the rounds above.
    EXPECT_GE(ModelLog::Count(log.warnings, "Body accessory 7 has no layer"), 1);

    // No inner clothes, no body accessory.
    CharacterAppearance bare;
    CharacterAppearanceCreator::SetupBodyAccessory(*Person(Gender::Male), bare, true);
    EXPECT_FALSE(bare.HasBodyAccessory());
    // The shared row hook must be empty again after these calls, since one left behind would
    // filter the rows of unrelated tables.
    EXPECT_FALSE(CharacterAppearanceCreator::onValidateSpreadsheetRow);
}

TEST(ColorDataCache, ConvertsTheSevenTablesOnce) {
    FixtureDatabase db;
    QOVATest::LogCapture log;
    db.Add(MakeTable("hats_clothes_colors", {"0,0,0,0", "2,1,-1,-1", "2,x,3"}));
    db.ConvertColours();
    auto& hats = ColorData::GetClothesColorDataArray("hats_clothes_colors");
    // The leading row of zeros is kept, so a position in this list is the same as the row number
    // in the sheet.
    ASSERT_EQ(hats.size(), 3u);
    EXPECT_EQ(hats[1], (ColorData::Row{2, 1, -1, -1}));
    // A cell that is not a number is logged and counts as no colour.
    EXPECT_EQ(hats[2], (ColorData::Row{2, -1, 3}));
    EXPECT_EQ(log.Count("Failed to parse x as int"), 1);
    // A known colour table that was never added gives an empty list without the error counted
    // below.
    EXPECT_TRUE(ColorData::GetClothesColorDataArray("inner_clothes_clothes_colors").empty());
    EXPECT_TRUE(ColorData::GetClothesColorDataArray("").empty());
    EXPECT_TRUE(ColorData::GetClothesColorDataArray("hats").empty());
    // Count also matches parts of a line, so the 2 covers both names that are not colour tables,
    // and the next check picks out the one for "hats".
    EXPECT_EQ(log.Count("Failed to get ClothesColorDataArray for "), 2);
    EXPECT_EQ(log.Count("Failed to get ClothesColorDataArray for hats"), 1);
}

} // namespace AppearanceCreatorTests
