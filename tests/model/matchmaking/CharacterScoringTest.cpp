/*
 * Checks the single scores a judge gives to another character's hobby, job, sign, type, hair,
 * face, make-up and clothes. The tests install only the tables they need, build a judge with
 * Person and compare the result of a CharacterScoring call with a value worked out from the table
 * cells. Appearance values are one-based rows, and the judge's Stereotype, in one test also the
 * Gender, picks the column. The tests also pin how each score is rounded, where it is clamped, and
 * what a missing row, column or feature gives.
 */
#include <gtest/gtest.h>

#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/HoroscopeHelper.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/matchmaking/ScoringTestSupport.h"

using namespace QOVA::Model;
using namespace GenerationTest;
using namespace MatchmakingTest;
using F = CharacterFeatureStrings;
using C = CharacterClothingStrings;

namespace CharacterScoringTests {

// Starts with no tables of its own, so a test sees only what it adds. The log collects errors,
// which lets tests check that a failed column lookup is reported as well as scored.
class Scoring : public ::testing::Test {
protected:
    FixtureDatabase db;
    ModelLog log;
};

TEST_F(Scoring, InterestSharedHobbyBeatsTheTableAndForeignKeysAreNeutral) {
    db.Add(MakeTable("interests",
                     {"key," + TypeHeader, "#golf,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2", "#chess,1,1,1,1,1,1,1,1,1,-1"},
                     TypeColumns));
    auto judge = Person(Stereotype::Academic);
    judge->Personality->Hobbies = {"#golf", "", ""};
    // The table says -2 for golf, but the judge has that hobby, and a shared hobby gives 2 without
    // regard to the table.
    EXPECT_EQ(CharacterScoring::ScoreInterest(*judge, "#golf"), 2);
    // Only the last column of the chess row holds -1, so this also shows that the Academic column
    // is the one being read.
    EXPECT_EQ(CharacterScoring::ScoreInterest(*judge, "#chess"), -1);
    EXPECT_EQ(CharacterScoring::ScoreInterest(*judge, "#notInTheTable"), 0);
    // The header row is no interest.
    EXPECT_EQ(CharacterScoring::ScoreInterest(*judge, "key"), 0);
}

// The score is the job's Success plus the judge's taste minus the Success of the judge's own job,
// held between -2 and 2. The judge's own job is a special case: the sum for #cleaner would be 1 +
// 0 - 1 = 0, but the result is 2.
TEST_F(Scoring, OccupationFavoursRicherJobsShiftedByTaste) {
    db.Add(MakeTable("occupations",
                     {"key," + TypeHeader + ",Success", "#cleaner,0,0,0,0,0,0,0,0,0,0,1",
                      "#banker,1,1,1,1,1,1,1,1,1,1,4", "#artist,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,2"},
                     Join(TypeColumns, {"Success"})));
    auto judge = Person(Stereotype::Edgy);
    judge->Personality->SetOccupation("#cleaner");
    EXPECT_EQ(CharacterScoring::ScoreOccupation(*judge, "#cleaner"), 2);
    EXPECT_EQ(CharacterScoring::ScoreOccupation(*judge, "#banker"), 2);  // 4 + 1 - 1, clamped
    EXPECT_EQ(CharacterScoring::ScoreOccupation(*judge, "#artist"), -1); // 2 - 2 - 1
    EXPECT_EQ(CharacterScoring::ScoreOccupation(*judge, "#astronaut"), 0);
    judge->Personality->SetOccupation("#banker");
    EXPECT_EQ(CharacterScoring::ScoreOccupation(*judge, "#cleaner"), -2); // 1 + 0 - 4, clamped
    // A stereotype outside the enumeration has no column. The score falls back to 0 and one error
    // is logged, whereas an unknown job above gives 0 as well.
    judge->Stereotype = static_cast<Stereotype>(42);
    EXPECT_EQ(CharacterScoring::ScoreOccupation(*judge, "#cleaner"), 0);
    EXPECT_EQ(ModelLog::Count(log.errors, "Failed to get column "), 1);
}

TEST_F(Scoring, HoroscopeAndStereotypeGridsAreReadByEnumerationValue) {
    std::vector<std::string> lines{
        "key,aries,taurus,gemini,cancer,leo,virgo,libra,scorpio,sagittarius,capricorn,aquarius,pisces"};
    for (int r = 0; r < 12; ++r) {
        std::string line = "sign" + std::to_string(r);
        // The diagonal holds 2, the last column 7 and other cells -1. The diagonal test comes
        // first, so the last row ends in 2. The row keys name no sign, so rows have to be found by
        // position.
        for (int c = 0; c < 12; ++c) line += "," + std::to_string(r == c ? 2 : (c == 11 ? 7 : -1));
        lines.push_back(line);
    }
    db.Add(MakeTable("horoscopes", lines));
    db.Add(MakeTable("stereotype_preferences",
                     {"key," + TypeHeader, "edgy,2,-1,0,0,0,0,0,0,0,0", "vintage,-2,2,0,0,0,0,0,0,0,0"}));
    auto judge = Person(Stereotype::Vintage);
    int day = 0, month = 0;
    HoroscopeHelper::GetBirthdayForHoroscope(Horoscope::Leo, day, month);
    judge->BirthdayDay = day;
    judge->BirthdayMonth = month;
    // The birthday must map back to Leo, or the checks below would read another row.
    ASSERT_EQ(judge->GetHoroscope(), Horoscope::Leo);
    EXPECT_EQ(CharacterScoring::ScoreHoroscope(*judge, Horoscope::Leo), 2);
    EXPECT_EQ(CharacterScoring::ScoreHoroscope(*judge, Horoscope::Aries), -1);
    // The 7 stands in the pisces column of the judge's row. With judge and subject swapped, the
    // cell would be the leo column of the last row, which holds -1.
    EXPECT_EQ(CharacterScoring::ScoreHoroscope(*judge, Horoscope::Pisces), 7); // not clamped
    EXPECT_EQ(CharacterScoring::ScoreHoroscope(*judge, static_cast<Horoscope>(12)), 0);

    auto subject = Person(Stereotype::Edgy);
    // The grid is not symmetric: the judge picks the row and the subject the column. Vintage
    // judging Edgy reads -2, Edgy judging Vintage reads -1.
    EXPECT_EQ(CharacterScoring::ScoreStereotype(*judge, *subject), -2);
    EXPECT_EQ(CharacterScoring::ScoreStereotype(*subject, *judge), -1);
    subject->Stereotype = static_cast<Stereotype>(-1);
    EXPECT_EQ(CharacterScoring::ScoreStereotype(*judge, *subject), 0);
}

// Style and colour are added and then clamped to -2..2. Row 1 of both gives 2 + 2 = 4, so 2; style
// 3 with colour 2 gives -1 - 2 = -3, so -2. Style 2 alone is worth 3, so the clamp also acts when
// the colour is ignored.
TEST_F(Scoring, HairstyleAddsColourUnlessIgnoredAndClamps) {
    db.Add(TypeTable("hairstyles", {2, 3, -1}));
    db.Add(TypeTable("hair_colour", {2, -2}));
    auto judge = Person(Stereotype::Glam);
    CharacterAppearance look;
    EXPECT_EQ(CharacterScoring::ScoreHairstyle(*judge, look, false), 0); // no hair at all
    look.Features[F::hairstyle] = 1;
    look.Features[F::hairColor] = 1;
    EXPECT_EQ(CharacterScoring::ScoreHairstyle(*judge, look, false), 2);
    look.Features[F::hairstyle] = 2;
    EXPECT_EQ(CharacterScoring::ScoreHairstyle(*judge, look, true), 2);
    look.Features[F::hairstyle] = 3;
    look.Features[F::hairColor] = 2;
    EXPECT_EQ(CharacterScoring::ScoreHairstyle(*judge, look, false), -2);
    // A row from an old save past the end of the table is neutral.
    look.Features[F::hairstyle] = 99;
    look.Features[F::hairColor] = 99;
    EXPECT_EQ(CharacterScoring::ScoreHairstyle(*judge, look, false), 0);
}

// The two overloads treat absence differently. An appearance without the feature gives -2, while a
// row number outside the table, too high or negative, gives 0.
TEST_F(Scoring, FacialHairWithoutAnyValueIsDisliked) {
    db.Add(TypeTable("facial_hair", {0, 1, 2}));
    auto judge = Person(Stereotype::Sporty);
    CharacterAppearance look;
    EXPECT_EQ(CharacterScoring::ScoreFacialHair(*judge, look), -2);
    look.Features[F::facialHair] = 3;
    EXPECT_EQ(CharacterScoring::ScoreFacialHair(*judge, look), 2);
    EXPECT_EQ(CharacterScoring::ScoreFacialHair(*judge, 40), 0);
    EXPECT_EQ(CharacterScoring::ScoreFacialHair(*judge, -5), 0);
}

// Each worn feature adds 0.5 if its cell is non-zero and takes off 0.5 if it is zero. The sum is
// rounded, and a face with no make-up at all gets -2 outright.
TEST_F(Scoring, MakeupCountsHalvesAndRoundsAwayFromZero) {
    // Row 1 is liked (non-zero), row 2 not (zero).
    for (auto* name : {"lipstick_colour", "blush", "blush_colour", "eyeshadow", "eyeshadow_colour"})
        db.Add(TypeTable(name, {1, 0}));
    auto judge = Person(Stereotype::Arty);
    CharacterAppearance bare;
    EXPECT_EQ(CharacterScoring::ScoreMakeup(*judge, bare), -2);

    CharacterAppearance look;
    look.Features[F::lipstickColor] = 1;
    look.Features[F::blush] = 1;
    look.Features[F::blushColor] = 1;
    look.Features[F::eyeshadow] = 2;
    look.Features[F::eyeshadowColor] = 2;
    EXPECT_EQ(CharacterScoring::ScoreMakeup(*judge, look), 1); // 3 x 0.5 - 2 x 0.5 = 0.5

    // The judge's own make-up counts +0.5 per feature even where the column holds 0.
    judge->Appearance = look;
    // All five features now match the judge's own, which makes 5 x 0.5 = 2.5. That rounds to 3 and
    // is held to 2.
    EXPECT_EQ(CharacterScoring::ScoreMakeup(*judge, look), 2);

    // A fresh judge is needed here: the first one now wears row 2 eyeshadow, which would count as
    // liked.
    auto other = Person(Stereotype::Arty);
    CharacterAppearance disliked;
    disliked.Features[F::eyeshadow] = 2;
    disliked.Features[F::eyeshadowColor] = 2;
    disliked.Features[F::blush] = 2;
    EXPECT_EQ(CharacterScoring::ScoreMakeup(*other, disliked), -2); // -1.5 rounds to -2
}

// The result is 0 rather than the -2 of a bare face, because blush is worn; only its score cannot
// be found for lack of an arty column.
TEST_F(Scoring, MakeupWithAMissingColumnLogsAndAddsNothing) {
    db.Add(MakeTable("blush", {"key,name", "#b1,x"}));
    auto judge = Person(Stereotype::Arty);
    CharacterAppearance look;
    look.Features[F::blush] = 1;
    EXPECT_EQ(CharacterScoring::ScoreMakeup(*judge, look), 0);
    EXPECT_EQ(ModelLog::Count(log.errors, "Failed to get score for arty in table blush"), 1);
}

TEST_F(Scoring, CleanFaceWeighsTheFirstRowAgainstTheRest) {
    auto judge = Person(Stereotype::Chic);
    auto man = Person(Stereotype::Chic, Gender::Male);
    auto woman = Person(Stereotype::Chic, Gender::Female);
    EXPECT_EQ(CharacterScoring::ScoreCleanFace(*judge, *man), 0); // no table

    struct Case {
        std::vector<int> facialHair;
        int expected;
    };
    // In the first four cases the later rows, 4 and 6, average 5 and sum to 10. A first row of 5
    // gives -1, 6 and 10 give 0, and 11 gives 1. An all-zero table also gives -1, so a tie counts
    // against the clean face.
    for (const Case& c : {Case{{5, 4, 6}, -1}, Case{{6, 4, 6}, 0}, Case{{10, 4, 6}, 0}, Case{{11, 4, 6}, 1},
                          Case{{3, 0, 0}, 1}, Case{{0, 0}, -1}}) {
        FixtureDatabase local;
        local.Add(TypeTable("facial_hair", c.facialHair));
        EXPECT_EQ(CharacterScoring::ScoreCleanFace(*judge, *man), c.expected) << c.facialHair[0];
    }
    struct MakeupCase {
        int blush, eyeshadow, expected;
    };
    // For a woman the first rows of blush and eyeshadow are added: 1 gives -1, 2 and 3 give 0, and
    // 4 gives 1. The 9 in the second rows does not pull the result down.
    for (const MakeupCase& c : {MakeupCase{0, 1, -1}, MakeupCase{1, 1, 0}, MakeupCase{2, 1, 0}, MakeupCase{2, 2, 1}}) {
        FixtureDatabase local;
        local.Add(TypeTable("blush", {c.blush, 9}));
        local.Add(TypeTable("eyeshadow", {c.eyeshadow, 9}));
        EXPECT_EQ(CharacterScoring::ScoreCleanFace(*judge, *woman), c.expected) << c.blush << "+" << c.eyeshadow;
    }
}

TEST_F(Scoring, ClothesTruncateTowardZero) {
    // Item rows 1..4 hold 0, 1, -1, 2; colour rows 1..3 hold 1, -1, 3.
    for (auto* name : {"inner_clothes", "outer_clothes", "hats", "hair_accessories", "glasses", "earrings"})
        db.Add(TypeTable(name, {0, 1, -1, 2}));
    db.Add(TypeTable("clothes_colour", {1, -1, 3}));
    auto judge = Person(Stereotype::Practical);
    struct Case {
        int item, colour;
        int expected;
    };
    // One slot worn: item + half the colour.
    for (const Case& c : {Case{2, 1, 1}, Case{3, 2, -1}, Case{4, 3, 2}, Case{1, 1, 0}, Case{3, 1, 0}}) {
        CharacterAppearance look;
        look.Clothing[C::innerClothes[0]] = c.item;
        look.Clothing[C::innerClothes[1]] = c.colour;
        EXPECT_EQ(CharacterScoring::ScoreClothes(*judge, look), c.expected) << c.item << "/" << c.colour;
    }
    // A slot without its colour adds nothing.
    CharacterAppearance noColour;
    // Hat row 4 is worth 2 by itself, so the 0 below shows that item and colour count only as a
    // pair.
    noColour.Clothing[C::hat[0]] = 4;
    EXPECT_EQ(CharacterScoring::ScoreClothes(*judge, noColour), 0);
}

// The item is worth 0, so the score is half the colour cell: 4 / 2 = 2 or -4 / 2 = -2. Only a male
// judge reads the m_ column; a non-binary one shares the plain column with women.
TEST_F(Scoring, MaleJudgesReadTheMaleColourColumn) {
    db.Add(TypeTable("inner_clothes", {0}));
    db.Add(MakeTable("clothes_colour", {"key,practical_scores,m_practical_scores", "#c1,4,-4"},
                     {"practical_scores", "m_practical_scores"}));
    CharacterAppearance look;
    look.Clothing[C::innerClothes[0]] = 1;
    look.Clothing[C::innerClothes[1]] = 1;
    EXPECT_EQ(CharacterScoring::ScoreClothes(*Person(Stereotype::Practical, Gender::Female), look), 2);
    EXPECT_EQ(CharacterScoring::ScoreClothes(*Person(Stereotype::Practical, Gender::Male), look), -2);
    EXPECT_EQ(CharacterScoring::ScoreClothes(*Person(Stereotype::Practical, Gender::NonBinary), look), 2);
}

} // namespace CharacterScoringTests
