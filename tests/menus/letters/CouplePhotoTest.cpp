/*
 * Checks how a letter's couple photo is put together, first in the pure rules and then in the
 * UILetterPhoto widget. The rules turn relationship level or date outcome, random flags and a
 * picture number into a background, two expressions, two frames and, for a wedding, outfits. The
 * widget applies them to copies of the couple's appearance. Since the flags and the number are
 * stored in the letter, the same letter gives the same photo again.
 */
#include <gtest/gtest.h>

#include "menus/couple_photo/CouplePhotoRules.h"
#include "menus/couple_photo/UILetterPhoto.h"
#include "model/characters/CharacterAppearance.h"
#include "LettersFixture.h"

using namespace QOVA;
using namespace QOVA::CouplePhotoRules;
using Model::Gender;
using LettersTest::LettersFixture;

namespace CouplePhotoTests {

// Returns -1 when the look has no such piece, so a test can tell a missing piece from any index.
// It uses find because the map is const and operator[] would insert the key.
std::int32_t Clothing(const Model::CharacterAppearance& look, const std::string& key) {
    auto it = look.Clothing.find(key);
    return it == look.Clothing.end() ? -1 : it->second;
}

TEST(CouplePhotoRulesTest, AManAndAWomanMarryInTheBlackSuitAndTheDressWhateverTheFlags) {
    // Counts through all eight combinations of the three flags, one bit each: 5 is binary 101, so
    // r1 and r3 are true and r2 is false.
    for (int flags = 0; flags < 8; ++flags) {
        const bool r1 = flags & 1, r2 = flags & 2, r3 = flags & 4;
        EXPECT_EQ(WeddingOutfits(Gender::Male, Gender::Female, r1, r2, r3),
                  std::make_pair(Outfit::BlackSuit, Outfit::Dress));
        EXPECT_EQ(WeddingOutfits(Gender::Female, Gender::Male, r1, r2, r3),
                  std::make_pair(Outfit::Dress, Outfit::BlackSuit));
    }
    // Other couples dress by their own gender: the client by (Random1, Random2), the candidate by (Random2, Random3).
    EXPECT_EQ(WeddingOutfits(Gender::Female, Gender::Female, false, true, false),
              std::make_pair(Outfit::Dress, Outfit::Suit));
    EXPECT_EQ(WeddingOutfits(Gender::Female, Gender::Female, false, false, false),
              std::make_pair(Outfit::Waistcoat, Outfit::Waistcoat));
    EXPECT_EQ(WeddingOutfits(Gender::Male, Gender::Male, true, false, true),
              std::make_pair(Outfit::BlackSuit, Outfit::Suit));
    // The female rows cover all four flag pairs. With the first flag off, the non-binary rows are
    // the reverse of the female ones: (false, true) gives the waistcoat and (false, false) the
    // dress.
    const struct {
        Gender gender;
        bool a, b;
        Outfit outfit;
    } byGender[] = {{Gender::Male, false, true, Outfit::Suit},         {Gender::Male, true, false, Outfit::BlackSuit},
                    {Gender::Female, true, true, Outfit::BlackSuit},   {Gender::Female, true, false, Outfit::Suit},
                    {Gender::Female, false, true, Outfit::Dress},      {Gender::Female, false, false, Outfit::Waistcoat},
                    {Gender::NonBinary, true, true, Outfit::BlackSuit}, {Gender::NonBinary, false, true, Outfit::Waistcoat},
                    {Gender::NonBinary, false, false, Outfit::Dress}};
    for (const auto& c : byGender) EXPECT_EQ(OutfitByGender(c.gender, c.a, c.b), c.outfit);
}

TEST(CouplePhotoRulesTest, AnOutfitReplacesEveryPieceOfClothing) {
    Model::CharacterAppearance look;
    look.Clothing["hat"] = 4;
    look.Clothing["clothesOuter"] = 7;
    look.Features["hair"] = 3;
    // One look is dressed four times in a row, so pieces left over from the previous outfit would
    // show up. The hat is such a piece, since the black suit has none.
    Dress(look, Outfit::BlackSuit);
    EXPECT_EQ(Clothing(look, "hat"), -1);
    EXPECT_EQ(Clothing(look, "clothesInner"), 19);
    EXPECT_EQ(Clothing(look, "clothesOuter"), 18);
    EXPECT_EQ(Clothing(look, "innerBodyAcc"), 37);
    EXPECT_EQ(Clothing(look, "clothesOuterColor"), 2);
    EXPECT_EQ(Clothing(look, "innerBodyAccColor"), 2);
    EXPECT_EQ(look.Features.at("hair"), 3) << "only the clothes change";
    Dress(look, Outfit::Suit);
    EXPECT_EQ(Clothing(look, "clothesOuterColor2"), 1);
    EXPECT_EQ(Clothing(look, "innerBodyAccColor"), 47);
    Dress(look, Outfit::Dress);
    // The suit before it had more entries. A size of 2 shows that the map was emptied first and
    // not just overwritten key by key.
    EXPECT_EQ(look.Clothing.size(), 2u);
    EXPECT_EQ(Clothing(look, "clothesInner"), 28);
    Dress(look, Outfit::Waistcoat);
    EXPECT_EQ(Clothing(look, "outerBodyAcc"), 33);
    EXPECT_EQ(Clothing(look, "clothesInnerColor2"), 1);
}

TEST(CouplePhotoRulesTest, TheLevelPicksThePictureTheFacesAndWhereEachPersonStands) {
    // The arguments are the level, the three random flags and the picture number. At level 2 the
    // flags choose the house: first flag set gives House1, all clear gives House3.
    auto two = Positive(2, false, true, true, 1);
    EXPECT_EQ(two.background, Background::House2);
    EXPECT_EQ(two.clientExpression, "happy");
    EXPECT_EQ(two.candidateExpression, "happy");
    EXPECT_EQ(Positive(2, true, false, false, 1).background, Background::House1);
    EXPECT_EQ(Positive(2, false, false, false, 1).background, Background::House3);
    auto three = Positive(3, true, false, false, 1);
    EXPECT_EQ(three.background, Background::Engaged2);
    EXPECT_EQ(three.clientExpression, "worried up");
    EXPECT_EQ(three.clientFrame.position.y, -284);
    auto four = Positive(4, false, false, true, 1);
    EXPECT_TRUE(four.weddingClothes);
    EXPECT_EQ(four.background, Background::Marriage1);
    // All three flags are set and still no wedding clothes: the level decides that, not chance.
    EXPECT_FALSE(Positive(3, true, true, true, 1).weddingClothes);
    // The baby's photo puts both on the left half, the candidate slightly smaller and not mirrored.
    auto five = Positive(5, false, false, false, 1);
    EXPECT_EQ(five.background, Background::Baby2);
    EXPECT_LT(five.clientFrame.position.x, 0);
    EXPECT_LT(five.candidateFrame.position.x, 0);
    EXPECT_FLOAT_EQ(five.candidateFrame.scale.x, 0.97f);
    EXPECT_GT(five.candidateFrame.scale.x, 0) << "not mirrored";
    // At level 1 the picture number picks the background, so 4 gives GenericGood4.
    auto one = Positive(1, true, false, false, 4);
    EXPECT_EQ(one.background, Background::GenericGood4);
    EXPECT_EQ(one.clientExpression, "happy");
    EXPECT_EQ(one.candidateExpression, "content");
    // A negative x scale mirrors the figure.
    EXPECT_EQ(one.candidateFrame.scale.x, -1) << "the candidate faces the client";
}

TEST(CouplePhotoRulesTest, UnhappyCouplesAndBadFriendDatesLookSad) {
    // The partner named by the status looks sad and the other one distraught, so CandidateNegative
    // swaps the two faces.
    auto clientUnhappy = Negative(Model::CoupleRelationshipStatus::ClientNegative, 2);
    EXPECT_EQ(clientUnhappy.clientExpression, "sad");
    EXPECT_EQ(clientUnhappy.candidateExpression, "distraught");
    EXPECT_EQ(clientUnhappy.background, Background::Negative2);
    auto candidateUnhappy = Negative(Model::CoupleRelationshipStatus::CandidateNegative, 9);
    EXPECT_EQ(candidateUnhappy.clientExpression, "distraught");
    // A number beyond the available pictures is held at the highest one: 9 gives Negative4, while
    // 2 above gives Negative2.
    EXPECT_EQ(candidateUnhappy.background, Background::Negative4);
    EXPECT_FALSE(Negative(Model::CoupleRelationshipStatus::BothNegative, 1).weddingClothes);
    auto walkout = FriendDate(false, true, true, 5);
    EXPECT_EQ(walkout.background, Background::Negative4);
    EXPECT_EQ(walkout.clientExpression, "sad");
    EXPECT_EQ(walkout.candidateExpression, "sad");
    // For a failed friend date the flags go with the picture, not the number: both set gave
    // Negative4 above, both clear give Negative1, although 8 would be held at Negative4 in an
    // unhappy couple's photo.
    EXPECT_EQ(FriendDate(false, false, false, 8).background, Background::Negative1);
    auto good = FriendDate(true, true, false, 3);
    EXPECT_EQ(good.background, Background::GenericGood3);
    EXPECT_EQ(good.clientExpression, "happy");
    EXPECT_EQ(good.candidateExpression, "content");
    // A number below the range is raised to the first picture, so 0 gives GenericGood1.
    EXPECT_EQ(FriendDate(true, false, false, 0).background, Background::GenericGood1);
}

// Adds nothing to the base; gtest names a suite after its fixture class, so this gives these tests
// their own.
class CouplePhotoTest : public LettersFixture {};

TEST_F(CouplePhotoTest, TheWeddingPhotoDressesCopiesAndLeavesTheCoupleAsTheyAre) {
    auto l = CoupleLetter("Mia", 4, HoursAgo(2));
    // A man and a woman get the black suit and the dress under every flag combination, so the
    // expected clothes below do not depend on the letter's random values.
    l->MatchedCouple->Client->Gender = Gender::Male;
    l->MatchedCouple->Client->Appearance.Clothing["clothesInner"] = 3;
    l->MatchedCouple->Candidate->Gender = Gender::Female;
    UILetterPhoto* photo = letter->Photo();
    ASSERT_NE(photo, nullptr);
    photo->GeneratePositivePhoto(*l);
    EXPECT_EQ(Clothing(photo->ClientAppearance(), "clothesOuter"), 18);
    EXPECT_EQ(Clothing(photo->ClientAppearance(), "clothesOuterColor"), 2) << "the black suit";
    EXPECT_EQ(Clothing(photo->CandidateAppearance(), "clothesInner"), 28) << "the dress";
    EXPECT_EQ(Clothing(l->MatchedCouple->Client->Appearance, "clothesInner"), 3) << "the client keeps their own";
    EXPECT_EQ(photo->CurrentBackground(), Background::Marriage2);
    EXPECT_EQ(photo->ClientExpression(), "content player");

    // The same letter gives the same photo every time.
    const auto background = photo->CurrentBackground();
    // Copied by value, so the second run is compared with the first result and not with itself.
    const auto clientLook = photo->ClientAppearance().Clothing;
    photo->GeneratePositivePhoto(*l);
    EXPECT_EQ(photo->CurrentBackground(), background);
    EXPECT_EQ(photo->ClientAppearance().Clothing, clientLook);

    // A happy couple that is not married keeps its own clothes in the photo.
    auto plain = CoupleLetter("Ivy", 2, HoursAgo(2));
    // The widget still holds the wedding looks. Piece 5 has to replace them, and the black suit's
    // outer layer has to be gone.
    plain->MatchedCouple->Client->Appearance.Clothing["clothesInner"] = 5;
    photo->GeneratePositivePhoto(*plain);
    EXPECT_EQ(Clothing(photo->ClientAppearance(), "clothesInner"), 5);
    EXPECT_EQ(Clothing(photo->ClientAppearance(), "clothesOuter"), -1) << "nothing left of the last photo";
}

TEST_F(CouplePhotoTest, ABackgroundNumberOutsideThePicturesIsLoggedAndKeepsThePreviousPicture) {
    UILetterPhoto* photo = letter->Photo();
    auto baby = CoupleLetter("Mia", 5, HoursAgo(2));
    // Puts a known picture in place that a level 1 letter would not choose, so keeping it can be
    // told apart from picking a new one.
    baby->Random3 = true;
    photo->GeneratePositivePhoto(*baby);
    ASSERT_EQ(photo->CurrentBackground(), Background::Baby1);
    auto odd = CoupleLetter("Ivy", 1, HoursAgo(2));
    // One past GenericGood5. Here the number is not held in range as it is for friend dates: the
    // background step logs and changes nothing, and the poses are applied all the same.
    odd->PhotoBackgroundIndex = 6;
    QOVATest::LogCapture log;
    photo->GeneratePositivePhoto(*odd);
    EXPECT_TRUE(log.Contains("Invalid relationship level for photo background."));
    EXPECT_EQ(photo->CurrentBackground(), Background::Baby1);
    EXPECT_EQ(photo->ClientExpression(), "content") << "the people are still posed";
}

TEST_F(CouplePhotoTest, AFriendsDateThatEndedInAWalkoutShowsTwoSadFacesOnAGloomyPicture) {
    UILetterPhoto* photo = letter->Photo();
    auto walkout = FriendLetter(HoursAgo(2));
    walkout->DateHistory.Outcome = Model::DateOutcome::CandidateWalkout;
    walkout->PhotoBackgroundIndex = 5;
    // The flags are set as in the rules test for a walkout, which leads to Negative4 whatever the
    // number 5 says.
    walkout->Random1 = walkout->Random2 = true;
    photo->GeneratePhoto(*walkout);
    EXPECT_EQ(photo->CurrentBackground(), Background::Negative4);
    EXPECT_EQ(photo->ClientExpression(), "sad");
    EXPECT_EQ(photo->CandidateExpression(), "sad");
    // Only the outcome changes. The same number 5 now picks the picture, GenericGood5, and the
    // client's face turns from sad to happy.
    walkout->DateHistory.Outcome = Model::DateOutcome::GreatSuccess;
    photo->GeneratePhoto(*walkout);
    EXPECT_EQ(photo->CurrentBackground(), Background::GenericGood5);
    EXPECT_EQ(photo->ClientExpression(), "happy");
}

} // namespace CouplePhotoTests
