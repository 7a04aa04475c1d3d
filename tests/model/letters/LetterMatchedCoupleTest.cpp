/*
 * Tests the letter about a matched couple: which sentences it picks, how names and symbols are
 * filled in, when a gift comes with it, and what is saved. The fixture gives every row of four
 * tables a recognisable text, so the expected letters read as lists of row numbers.
 * BuildLetterText picks rows by the couple's status, levels, lies and secrets, while ProcessText
 * turns one key and a voice letter into finished text. The built text is kept in the letter but
 * left out of the save, so a loaded letter has to rebuild the same words from its saved members.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "LetterTestSupport.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterRatingHelper.h"
#include "model/letters/LetterSavedTypes.h"
#include "model/text/TableTestSupport.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace LetterTest;
using QOVA::Model::GameLanguage;

namespace LetterMatchedCoupleTests {

// Every row's text names its table letter and row, so the order of rows shows in the letter.
class MatchedCoupleLetter : public LetterTestBase {
protected:
    void SetUp() override {
        LetterTestBase::SetUp();
        db.Add(KeyTable("letter_positive", "pos", 22));
        db.Add(KeyTable("letter_client_negative", "cln", 18));
        db.Add(KeyTable("letter_candidate_negative", "can", 18));
        db.Add(KeyTable("letter_both_negative", "bon", 18));
        auto strings = Table(GameLanguage::English, {});
        const std::tuple<const char*, const char*, int> tables[] = {
            {"pos", "P", 22}, {"cln", "L", 18}, {"can", "C", 18}, {"bon", "B", 18}};
        // Texts are stored under the row key plus a, the voice letter that applies to the client
        // made below; under the bare key the letter would not find them.
        for (auto [prefix, letter, rows] : tables)
            for (int r = 1; r <= rows; ++r) strings->AddString(RowKey(prefix, r) + "a", letter + std::to_string(r));
        GameText::SetStrings(strings);
        client = Person(1, "Ann", Gender::Female);
        candidate = Person(2, "Bob", Gender::Male);
    }

    // Sets the couple and the gift directly instead of using the constructor that works them out,
    // so the gift row depends on the argument alone. The default of -1 stands for no gift.
    std::string Build(std::shared_ptr<MatchedCouple> couple, int giftId = -1) {
        LetterMatchedCouple letter;
        letter.MatchedCouple = std::move(couple);
        letter.GiftID = giftId;
        return letter.BuildLetterText(nullptr);
    }

    std::shared_ptr<Character> client, candidate;
};

// For level 3 the rows that follow the level are P4, which is 1 + 3, and P14, which is 11 + 3. P9
// is the sentence for no lies, P21 the one for two secrets and P17 the one for the gift. When the
// gift sentence closes the paragraph no blank follows it, unlike the last sentence in the letters
// below.
TEST_F(MatchedCoupleLetter, APositiveCoupleAtLevelThreeWithTwoSecretsAndAGiftUsesItsRowsInOrder) {
    auto couple = Couple(client, candidate, CoupleRelationshipStatus::Positive, 3, 3);
    couple->JuicySecretsRevealed = 2;
    EXPECT_EQ(Build(couple, 4), "P1 \n\nP4 P7 P8 P9 P21 P14 P17\n\nP18\nP19");
}

// The size of the deciding level picks the rows as in a positive letter: -2 gives L3 and L13, -5
// gives C6 and C16. The last number in each case is the count of lies, where 1 leads to row 10, 3
// to row 11 and 0 to row 9.
TEST_F(MatchedCoupleLetter, NegativeCouplesUseTheirTableByTheSizeOfTheLevelWithoutGiftOrSecrets) {
    struct Case {
        CoupleRelationshipStatus status;
        int clientLevel, candidateLevel, lies;
        const char* expected;
    };
    const Case cases[] = {
        // Client-negative: the client's level, -2.
        {CoupleRelationshipStatus::ClientNegative, -2, 3, 1, "L1 \n\nL3 L7 L8 L10 L13 \n\nL17\nL18"},
        {CoupleRelationshipStatus::CandidateNegative, 4, -5, 3, "C1 \n\nC6 C7 C8 C11 C16 \n\nC17\nC18"},
        // Mean of -1 and -2 rounds half to even: -2.
        {CoupleRelationshipStatus::BothNegative, -1, -2, 0, "B1 \n\nB3 B7 B8 B9 B13 \n\nB17\nB18"},
    };
    for (auto& c : cases) {
        auto couple = Couple(client, candidate, c.status, c.clientLevel, c.candidateLevel);
        // Two secrets are set in every case, yet no expected text has a sentence for them: a
        // negative letter leaves them out.
        couple->JuicySecretsRevealed = 2;
        couple->LiesTold = c.lies;
        EXPECT_EQ(Build(couple), c.expected) << int(c.status);
    }
}

TEST_F(MatchedCoupleLetter, LiesPickTheirSentenceAndAFixedSentenceEndingInABlankGetsNoSecondOne) {
    auto strings = Table(GameLanguage::English, {});
    for (int r = 1; r <= 22; ++r) strings->AddString(RowKey("pos", r) + "a", "P" + std::to_string(r));
    // P7 now brings its own trailing blank, and the expected text still has just one blank before
    // P8.
    strings->AddString("#pos07a", "P7 ");
    GameText::SetStrings(strings);
    // Lies fall into three bands: none gives row 9, 1 or 2 gives row 10, and 3 or more gives row
    // 11. The values 2 and 3 sit on either side of the upper edge.
    for (auto [lies, row] : {std::pair{0, "P9"}, {1, "P10"}, {2, "P10"}, {3, "P11"}, {7, "P11"}}) {
        auto couple = Couple(client, candidate, CoupleRelationshipStatus::Positive, 1, 1);
        couple->LiesTold = lies;
        EXPECT_EQ(Build(couple), std::string("P1 \n\nP2 P7 P8 ") + row + " P12 \n\nP18\nP19") << lies;
    }
}

TEST_F(MatchedCoupleLetter, RowKeysTakeTheClientsVoiceLetterPerLanguageAndLoseTheirSpaces) {
    auto earthy = Person(3, "Cat", Gender::Female, VoiceType::Earthy);
    LetterMatchedCouple letter;
    letter.MatchedCouple = Couple(earthy, candidate, CoupleRelationshipStatus::Positive, 2, 2);
    // With an empty key the conversion returns just the voice letter, which is c for this voice
    // while English is active.
    const std::string voice = GameText::ConvertKeyForVoiceType("", earthy->SpeechVoice);

    SetEnglish({{"#greetc", "English earthy"}, {"#greeta", "English normal"}});
    // The blank inside the key is removed before the lookup, so #gr eet with c finds #greetc.
    EXPECT_EQ(letter.ProcessText("#gr eet", voice, nullptr), "English earthy");

    // The voice letter is worked out again after the language change, because it depends on the
    // language: in French the same client gets the a text although a c text exists.
    SetTranslation(GameLanguage::French, {{"#greeta", "French normal"}, {"#greetc", "French earthy"}});
    EXPECT_EQ(letter.ProcessText("#greet", GameText::ConvertKeyForVoiceType("", earthy->SpeechVoice), nullptr),
              "French normal");
}

TEST_F(MatchedCoupleLetter, EnglishSymbolsFollowTheVoiceAndTheCandidatesGender) {
    auto couple = Couple(client, candidate, CoupleRelationshipStatus::Positive, 5, 5);
    couple->NumberOfKids = 3;
    LetterMatchedCouple letter;
    letter.MatchedCouple = couple;
    const char* line = "Oh @memy, @candidateName loves @hisher kids (@numberOfKids), @himher, @heshe. @playerfirstname";
    // The sentence is the same under all four voice letters, so any difference in the results
    // comes from the symbols and not from the row.
    SetEnglish({{"#linea", line}, {"#lineb", line}, {"#linec", line}, {"#lined", line}});
    struct Case {
        VoiceType voice;
        Gender candidateGender;
        const char* expected;
    };
    const Case cases[] = {
        {VoiceType::Posh, Gender::Male, "Oh my, Bob loves his kids (3), him, he. Player"},
        {VoiceType::Earthy, Gender::Female, "Oh me, Bob loves her kids (3), her, she. Player"},
        // Any other voice drops the symbol and the blank before it.
        {VoiceType::Trendy, Gender::NonBinary, "Oh, Bob loves their kids (3), them, they. Player"},
    };
    // The letter reaches both characters through the shared couple, so changing them here is
    // enough for the next case. ProcessText works out its result afresh on each call, unlike
    // BuildLetterText, which keeps its text.
    for (auto& c : cases) {
        client->SpeechVoice = c.voice;
        candidate->Gender = c.candidateGender;
        EXPECT_EQ(letter.ProcessText("#line", GameText::ConvertKeyForVoiceType("", c.voice), nullptr), c.expected)
            << int(c.voice);
    }
}

TEST_F(MatchedCoupleLetter, NamesAreInsertedAsLiteralTextInEveryLanguage) {
    auto couple = Couple(client, candidate, CoupleRelationshipStatus::Positive, 1, 1);
    // The candidate's name looks like a symbol. If inserted names were searched for symbols again,
    // the sentence would name Ann twice.
    candidate->SetFirstName("@clientName");
    LetterMatchedCouple letter;
    letter.MatchedCouple = couple;

    SetEnglish({{"#namea", "Dear @candidateName and @clientName"}});
    EXPECT_EQ(letter.ProcessText("#name", "a", nullptr), "Dear @clientName and Ann");

    // In a translation the text is expanded afterwards; the name must not be.
    SetTranslation(GameLanguage::German, {{"#namea", "Liebe @candidateName"}});
    GameText::AddLocalisedStringForSymbol("@clientName", "EXPANDED");
    EXPECT_EQ(letter.ProcessText("#name", "a", nullptr), "Liebe @clientName");
    // Symbol processors and the subject provider are shared by all texts, so the call must leave
    // no name symbol registered and the default provider in place.
    EXPECT_FALSE(GameText::HasSymbolProcessor("@letterName0~"));
    EXPECT_EQ(&GameText::SubjectProvider(), GameTextSubjectProvider::GetDefault().get());
}

TEST_F(MatchedCoupleLetter, TheTextIsBuiltOnceEvenWhenTheLanguageChanges) {
    LetterMatchedCouple letter;
    letter.MatchedCouple = Couple(client, candidate, CoupleRelationshipStatus::Positive, 1, 1);
    std::string first = letter.BuildLetterText(nullptr);
    // The new Spanish text for row 1 does not show up, because the second call returns the text
    // kept by the first.
    SetTranslation(GameLanguage::Spanish, {{"#pos01a", "Hola"}});
    EXPECT_EQ(letter.BuildLetterText(nullptr), first);
}

TEST_F(MatchedCoupleLetter, GiftsFollowTheChanceTheShopsAndTheCouplesMeans) {
    QOVATest::RegisterCsvTable("occupations", "key,Success\n#poorJob,1\n#richJob,4\n");
    // A positive level n reads its chance from the last column of row p followed by n. Row p4
    // holds a word instead of a number, which counts as a chance of 0 and leaves a log entry.
    db.Add(GenerationTest::MakeTable("letter_thresholds",
                                     {"key,a1,a2,a3,a4,chance", "m5,0,0,0,0,100", "m4,0,0,0,0,100", "m3,0,0,0,0,100",
                                      "m2,0,0,0,0,100", "m1,0,0,0,0,100", "p1,0,0,0,0,0", "p2,0,0,0,0,100",
                                      "p3,0,0,0,0,50", "p4,0,0,0,0,zero", "p5,0,0,0,0,100"}));
    // A gift's id is its row number after the header: 1 and 2 for the gifts priced 1, and 3 for
    // #dear. The gift without a numeric price is not among the accepted results below.
    db.Add(GenerationTest::MakeTable("gifts", {"key,pricing", "#cheapA,1", "#cheapB,1", "#dear,2", "#odd,x"}));

    auto couple = Couple(client, candidate, CoupleRelationshipStatus::Positive, 1, 1);
    LetterMatchedCouple letter;
    letter.MatchedCouple = couple;
    EXPECT_EQ(letter.GiftProbabilityFromClient(), 0);
    couple->ClientRelationshipLevel = 2;
    EXPECT_EQ(letter.GiftProbabilityFromClient(), 100);
    couple->ClientRelationshipLevel = 3;
    EXPECT_EQ(letter.GiftProbabilityFromClient(), 50);
    couple->ClientRelationshipLevel = 4;
    EXPECT_EQ(letter.GiftProbabilityFromClient(), 0);
    EXPECT_TRUE(log.Contains("is not a whole number"));
    // Row p2 still has a chance of 100, but a candidate-negative couple gets 0 whatever the
    // client's level says.
    couple->RelationshipStatus = CoupleRelationshipStatus::CandidateNegative;
    couple->ClientRelationshipLevel = 2;
    EXPECT_EQ(letter.GiftProbabilityFromClient(), 0);

    // A rich candidate with the expensive shop open never gets a cheap gift.
    candidate->Personality->SetOccupation("#richJob");
    client->Personality->SetOccupation("#poorJob");
    for (int seed = 1; seed <= 8; ++seed) {
        VXToolbox::RandomToolbox::ResetSeed(seed);
        // The couple is still candidate-negative here, with a chance of 0, and yet a gift is
        // returned. GetGiftFromCouple only chooses a gift; whether one is sent has to be decided
        // separately through the chance.
        EXPECT_EQ(letter.GetGiftFromCouple(true, true), 3) << seed;
        // With the second flag off the choice falls to the gifts priced 1. There are two of them,
        // so either id is accepted for a seed.
        int cheap = letter.GetGiftFromCouple(true, false);
        EXPECT_TRUE(cheap == 1 || cheap == 2) << seed;
    }
    // With both flags off, or with a null argument, the answer is -1 for no gift.
    EXPECT_EQ(letter.GetGiftFromCouple(false, false), -1);
    EXPECT_EQ(letter.GetGiftFromCouple(nullptr), -1);

    // With a chance of 0 a positive couple's letter carries no gift.
    couple->RelationshipStatus = CoupleRelationshipStatus::Positive;
    couple->ClientRelationshipLevel = 1;
    couple->CandidateRelationshipLevel = 1;
    for (int seed = 1; seed <= 5; ++seed) {
        VXToolbox::RandomToolbox::ResetSeed(seed);
        EXPECT_FALSE(LetterMatchedCouple(couple, nullptr).HasGift());
    }
}

TEST_F(MatchedCoupleLetter, ConstructionSendsAnHourAfterTheMatchAndDrawsItsPresentation) {
    auto couple = Couple(client, candidate, CoupleRelationshipStatus::Positive, 1, 1);
    couple->CoupleStartDateTime = Platform::DateTime(2026, 3, 1, 10, 0, 0, 0, Platform::DateTimeKind::Utc);
    VXToolbox::RandomToolbox::ResetSeed(42);
    LetterMatchedCouple letter(couple, nullptr);
    // The sending time is counted from the start of the couple, not from the current time: 10:00
    // becomes 11:00 on the same day.
    EXPECT_EQ(letter.LetterSendDateTime, couple->CoupleStartDateTime.AddHours(1));
    // The two ranges start differently: styles count from 0 to 5, photo backgrounds from 1 to 4.
    EXPECT_GE(letter.LetterStyleIndex, 0);
    EXPECT_LE(letter.LetterStyleIndex, 5);
    EXPECT_GE(letter.PhotoBackgroundIndex, 1);
    EXPECT_LE(letter.PhotoBackgroundIndex, 4);
    // This constructor already builds the text, so the letter can be shown without a further call.
    EXPECT_TRUE(letter.HasText());
    EXPECT_EQ(letter.ToString(),
              "LetterMatchedCouple: Ann Doe & Bob Doe, Relationship Status: Positive, Relationship Level: 1");
}

TEST(LetterRatingHelper, GradesEveryLevelAndUForAnyOther) {
    // Levels 0 and 1 share the grade C. A level outside -5 to 5 gives U and is not pulled back to
    // the nearest grade.
    const std::pair<int, const char*> grades[] = {{-5, "F"}, {-4, "E-"}, {-3, "E"}, {-2, "D-"}, {-1, "D"},
                                                  {0, "C"},  {1, "C"},   {2, "B"},  {3, "B+"},  {4, "A"},
                                                  {5, "A+"}, {6, "U"},   {-6, "U"}};
    for (auto& [level, grade] : grades) EXPECT_EQ(LetterRatingHelper::GetRatingString(level), grade) << level;
}

TEST(MatchedCoupleGrade, IsTheRatingOfTheCoupleLevel) {
    // Positive couples average both levels (to even); a negative side decides alone.
    const std::tuple<CoupleRelationshipStatus, int, int, const char*> cases[] = {
        {CoupleRelationshipStatus::Positive, 3, 5, "A"},
        {CoupleRelationshipStatus::Positive, 2, 3, "B"},
        {CoupleRelationshipStatus::ClientNegative, -3, 4, "E"},
        {CoupleRelationshipStatus::CandidateNegative, 4, -5, "F"},
    };
    // Levels 2 and 3 average 2.5, which rounds to the even 2 and gives B, not B+. In the last case
    // the candidate's -5 decides alone and gives F, whatever the client's 4 would earn.
    for (auto& [status, clientLevel, candidateLevel, grade] : cases) {
        MatchedCouple couple;
        couple.RelationshipStatus = status;
        couple.ClientRelationshipLevel = clientLevel;
        couple.CandidateRelationshipLevel = candidateLevel;
        EXPECT_EQ(couple.GradeFromRelationshipLevel(), grade) << clientLevel << " " << candidateLevel;
        // The letter has to report the same grade as the couple it holds.
        LetterMatchedCouple letter;
        letter.MatchedCouple = std::make_shared<MatchedCouple>(couple);
        EXPECT_EQ(letter.GradeFromRelationshipLevel(), grade);
    }
}

TEST_F(MatchedCoupleLetter, ALetterInTheMailboxIsSavedWithItsKindAndWithoutItsText) {
    // Registration has to come before saving and loading, since the mailbox holds base pointers
    // and the kind is carried by the $type entry.
    LetterSavedTypes::Register();
    auto letter = std::make_shared<LetterMatchedCouple>();
    letter->MatchedCouple = Couple(client, candidate, CoupleRelationshipStatus::CandidateNegative, 2, -1);
    letter->MatchedCouple->LiesTold = 2;
    letter->GiftID = 3;
    letter->Random2 = true;
    letter->LetterStyleIndex = 4;
    letter->PhotoBackgroundIndex = 2;
    // The text is built before saving, so the missing Text entry below shows that it is left out
    // on purpose of the format and not merely empty.
    letter->BuildLetterText(nullptr);
    std::vector<std::shared_ptr<LetterInformationBase>> mailbox{letter};

    auto tree = Platform::DataTreeSerializer::ToTree(mailbox);
    ASSERT_TRUE(tree.is_array());
    EXPECT_EQ(tree[0]["$type"], "QOVA.Model.LetterMatchedCouple");
    EXPECT_FALSE(tree[0].contains("Text"));

    std::vector<std::shared_ptr<LetterInformationBase>> loaded;
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(tree, loaded));
    ASSERT_EQ(loaded.size(), 1u);
    auto back = std::dynamic_pointer_cast<LetterMatchedCouple>(loaded[0]);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GiftID, 3);
    EXPECT_TRUE(back->Random2);
    EXPECT_EQ(back->LetterStyleIndex, 4);
    EXPECT_EQ(back->PhotoBackgroundIndex, 2);
    EXPECT_FALSE(back->HasText());
    // Both pointers are checked first, because the next lines read through them and a failed load
    // would otherwise crash the test.
    ASSERT_TRUE(back->MatchedCouple && back->Client());
    EXPECT_EQ(back->Client()->FirstName(), "Ann");
    EXPECT_EQ(back->MatchedCouple->LiesTold, 2);
    // Rebuilt from the saved members, the text equals the one from before saving. A new member
    // that influences the sentences has to be saved as well, or loaded letters would read
    // differently.
    EXPECT_EQ(back->BuildLetterText(nullptr), letter->Text);
}

} // namespace LetterMatchedCoupleTests
