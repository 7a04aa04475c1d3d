/*
 * Sets up letters by hand from small fixture tables and checks the sentences, whole texts and gift
 * scores that LetterOnlineAvatar derives from them. The fixture loads the tables and two
 * characters, Letter() couples them in either role, and a test then changes the fields it depends
 * on. Where no texts are registered, the expected letter is a list of keys; the English and
 * Spanish tests register texts to check how symbols are replaced. The receiving test passes
 * letters through a data tree and expects a bad one to be dropped with a logged reason.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "LetterTestSupport.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/letters/LetterSavedTypes.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace LetterTest;
using QOVA::Model::GameLanguage;

namespace LetterOnlineAvatarTests {

// No English strings for the letter's own keys, so each line of the letter reads as its key.
class OnlineAvatarLetter : public LetterTestBase {
protected:
    void SetUp() override {
        LetterTestBase::SetUp();
        // The two gifts have opposite scores, so a result shows which column was read: the roses
        // score -1 for edgy and 2 for vintage.
        db.Add(GenerationTest::MakeTable("gifts", {"key,dialogue name,pricing,edgy,vintage", "#roses,#rosesSaid,1,-1,2",
                                                   "#watch,#watchSaid,2,1,-2"}));
        // Each dilemma key stands in just one of the two tables. The receiving test relies on this
        // when it puts a known key in the wrong part of the date.
        db.Add(GenerationTest::MakeTable("mid_date_dilemmas", {"Key,id", "#perfume,1", "#childhood,2"}));
        db.Add(GenerationTest::MakeTable("end_date_dilemmas", {"Key,id", "#divideDessert,1", "#waiter,2"}));
        db.Add(GenerationTest::MakeTable("british_food", {"key", "#pie"}));
        db.Add(GenerationTest::MakeTable("restaurants", {"key,nationality", "#restFrench,French"}));
        // With two rows, a head index of 2 is accepted in a received letter and 3 is refused.
        db.Add(GenerationTest::MakeTable("heads", {"key", "h1", "h2"}));
        recipient = Person(1, "Rae", Gender::Female);
        other = Person(2, "Sam", Gender::Male);
        // Sam must differ from Rae, who is edgy: the gift line then shows whose taste was used,
        // since the roses score 2 for him and -1 for her.
        other->Stereotype = Stereotype::Vintage;
    }

    // A letter set up by hand: the recipient was the candidate unless wasClient.
    LetterOnlineAvatar Letter(bool wasClient, CoupleRelationshipStatus status = CoupleRelationshipStatus::Positive,
                              int level = 1) {
        LetterOnlineAvatar letter;
        letter.WasClient = wasClient;
        letter.Friend = "pal";
        // WasClient and the order of the couple have to agree, so the same argument decides both.
        // The one level goes to both partners.
        letter.MatchedCouple = wasClient ? Couple(recipient, other, status, level, level)
                                         : Couple(other, recipient, status, level, level);
        // These keys are all found in the fixture tables. The dish, the venue and the two success
        // flags are left alone, so a test that depends on a particular value sets it itself.
        letter.GivenGiftKey = "#roses";
        letter.MidDateMinigame = "#perfume";
        letter.EndDateMinigame = "#waiter";
        letter.DateHistory.Outcome = DateOutcome::Success;
        return letter;
    }

    // Splits at each newline and keeps blank lines, so paragraphs with a blank line between them
    // sit at indexes 0, 2, 4 and so on. Empty text gives one empty line, not an empty list.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (true) {
            std::size_t end = text.find('\n', start);
            // On the last line end is npos, which makes the count far larger than the text; substr
            // cuts it off at the end of the string.
            lines.push_back(text.substr(start, end - start));
            if (end == std::string::npos) return lines;
            start = end + 1;
        }
    }
    // Compares whole lines. A plain substring search would wrongly find "#letterFriendDate10"
    // inside "#letterFriendDate107".
    static bool Has(const std::string& text, const std::string& line) {
        auto lines = Lines(text);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Letters made in one test share these two characters, so a change made through one letter's
    // couple shows in the others. Each test gets a new fixture and therefore a new pair.
    std::shared_ptr<Character> recipient, other;
};

// For one game the number rises by 1 for success and by 2 for a client recipient. Across these
// tests #perfume gives 37 and 38 to a candidate who failed or succeeded, and 39 and 40 to a
// client.
TEST_F(OnlineAvatarLetter, MiniGameSentencesAreNumberedByGameResultAndRecipient) {
    auto letter = Letter(true);
    letter.MidDateMinigameSuccess = true;
    EXPECT_EQ(letter.GetMidDateMinigameString(), "#letterFriendDateGame40");
    letter.EndDateMinigame = "#divideDessert";
    letter.EndDateMinigameSuccess = true;
    EXPECT_EQ(letter.GetEndDateMinigameString(), "#letterFriendDateGame100");
    // Only the flag changes here; the couple still has the recipient as its client.
    letter.WasClient = false;
    letter.MidDateMinigame = "#childhood";
    letter.MidDateMinigameSuccess = false;
    EXPECT_EQ(letter.GetMidDateMinigameString(), "#letterFriendDateGame01");
    // A key that is in neither dilemma table still gets a sentence, number 01, whereas the empty
    // key below gives no sentence at all.
    letter.MidDateMinigame = "#unknownGame";
    EXPECT_EQ(letter.GetMidDateMinigameString(), "#letterFriendDateGame01");
    letter.EndDateMinigame = "";
    EXPECT_EQ(letter.GetEndDateMinigameString(), "");
}

TEST_F(OnlineAvatarLetter, ACandidateRecipientWithADishAndThreeLiesGetsTheMenuAndNoLie) {
    auto letter = Letter(false);
    letter.ChosenFoodKey = "#pie";
    letter.LikedDish = true;
    // The comparison below covers the whole text, so it would fail if these lies added a line
    // anywhere.
    letter.MatchedCouple->LiesTold = 3;
    letter.MidDateMinigameSuccess = true;
    const std::string text = letter.BuildLetterText();
    EXPECT_EQ(text, "#letterFriendDate01\n\n#letterFriendDateIntro01\n\n"
                    // Rae, the candidate, is edgy and does not like the roses (-1).
                    "#letterFriendDateGift01\n\n#letterFriendDateMenu02\n\n"
                    "#letterFriendDateGame38\n\n#letterFriendDateGame53\n"
                    "#letterFriendDate97\n#letterFriendDate101\n\n#letterFriendDate108\n#letterFriendDate109");
}

TEST_F(OnlineAvatarLetter, AClientRecipientWithNoDishAndNoLiesGetsTheHonestLine) {
    auto letter = Letter(true);
    letter.GivenGiftKey = "";
    letter.DateNumber = 2;
    letter.RandomInt = 2;
    letter.Random4 = true;
    const std::string text = letter.BuildLetterText();
    EXPECT_TRUE(Has(text, "#letterFriendDateIntro02"));
    EXPECT_TRUE(Has(text, "#letterFriendDateVenue03"));
    // The couple's LiesTold is left untouched, in contrast to the three lies of the candidate test
    // above.
    EXPECT_TRUE(Has(text, "#letterFriendDateLie01"));
    EXPECT_TRUE(Has(text, "#letterFriendDate107"));
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Has(text, "#letterFriendDateMenu0" + std::to_string(n)));
}

TEST_F(OnlineAvatarLetter, OutcomesAndProspects) {
    struct Case {
        const char* name;
        bool wasClient;
        DateOutcome outcome;
        WalkoutReason reason;
        CoupleRelationshipStatus status;
        int level;
        const char* tail; // the lines before the sign-off
    };
    const Case cases[] = {
        {"level 5 after a great success", true, DateOutcome::GreatSuccess, WalkoutReason::NotApplicable,
         CoupleRelationshipStatus::Positive, 5, "#letterFriendDate96\n#letterFriendDate105"},
        {"client-negative see-again", true, DateOutcome::SeeAgain, WalkoutReason::NotApplicable,
         CoupleRelationshipStatus::ClientNegative, -2, "\n#letterFriendDate100"},
        {"both negative", false, DateOutcome::Success, WalkoutReason::NotApplicable,
         CoupleRelationshipStatus::BothNegative, -3, "#letterFriendDate97\n#letterFriendDate99"},
        {"dumped", false, DateOutcome::Dumped, WalkoutReason::NotApplicable, CoupleRelationshipStatus::Positive, 2,
         "#letterFriendDateDump03\n\n#letterFriendDate98"},
        {"rejected", true, DateOutcome::Rejected, WalkoutReason::NotApplicable, CoupleRelationshipStatus::Positive, 2,
         "#letterFriendDateDump02"},
        {"walkout", true, DateOutcome::CandidateWalkout, WalkoutReason::TooManyStrikes,
         CoupleRelationshipStatus::Positive, 2, "\n#letterFriendDateWalkout02"},
        {"walkout without a reason", true, DateOutcome::CandidateWalkout, WalkoutReason::NotApplicable,
         CoupleRelationshipStatus::Positive, 2, ""},
    };
    for (auto& c : cases) {
        auto letter = Letter(c.wasClient, c.status, c.level);
        letter.ChosenFoodKey = "#pie";
        letter.DateHistory.Outcome = c.outcome;
        letter.DateHistory.WalkoutReason = c.reason;
        std::string text = letter.BuildLetterText();
        // Neither success flag is set, so these are the failure sentences: 39 and 55 for a client,
        // 37 and 53 for a candidate. The string ends in one newline, so a tail that starts with
        // another leaves a blank line after the games.
        const std::string games = "#letterFriendDateGame" + std::string(c.wasClient ? "39" : "37") +
                                  "\n\n#letterFriendDateGame" + (c.wasClient ? "55" : "53") + "\n";
        // An empty tail still keeps the newlines on both sides, so a walkout without a reason
        // leaves two blank lines before the sign-off.
        const std::string ending = games + c.tail + "\n\n#letterFriendDate108\n#letterFriendDate109";
        // Stops the test when the text is too short. Otherwise the unsigned subtraction below
        // would wrap round and substr would throw.
        ASSERT_GE(text.size(), ending.size()) << c.name;
        EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << c.name << "\n" << text;
    }
}

TEST_F(OnlineAvatarLetter, LetterSymbolsNameTheDateAndInsertNamesLiterally) {
    SetEnglish(
        {{"#letterFriendDate01", "Dear @playerFirstName,"},
         {"#letterFriendDateIntro01", "@facebookFriendName set you up on a @randomAdjective date with @dateName."},
         {"#letterFriendDateVenue01", "At @restaurant."},
         {"#letterFriendDateGift01", "@dateFirstName gave you @gift; @heshe smiled at @himher."},
         {"#letterFriendDateAdj07", "curious"},
         {"#restFrench", "the Bistro"},
         {"#rosesSaid", "roses"}});
    auto letter = Letter(false);
    letter.EndDateMinigame = "";
    // Adjective 7 selects the key ending in Adj07, which supplies "curious" for the intro.
    letter.Adjective = 7;
    // The venue leads to the restaurant by nationality: French matches the #restFrench row, whose
    // text is "the Bistro".
    letter.DateHistory.Venue = DateVenue::French;
    // The friend's name is itself a symbol used in the same sentence. It must come out as typed,
    // so an inserted name may not be searched for symbols again.
    letter.Friend = "@dateName";
    std::string text = letter.BuildLetterText();
    auto lines = Lines(text);
    // Index 6 is read below, so seven lines are the least that the test can go on with.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Dear Rae,");
    EXPECT_EQ(lines[2], "@dateName set you up on a curious date with Sam Doe.");
    EXPECT_EQ(lines[4], "At the Bistro.");
    // Pronouns follow the candidate, who is the recipient here (and edgy, so the roses were not liked).
    EXPECT_EQ(lines[6], "Sam gave you roses; she smiled at her.");
}

TEST_F(OnlineAvatarLetter, InSpanishTheGenderSymbolsAreCorrectedAndNamesStayLiteral) {
    SetTranslation(GameLanguage::Spanish, {{"#letterFriendDate01", "Hola @facebookFriendName, @heshe y @hisher"}});
    GameText::AddLocalisedStringForSymbol("@ella", "ella");
    GameText::AddLocalisedStringForSymbol("@élella", "él");
    auto letter = Letter(true);
    // This name equals a symbol registered above. If inserted names were replaced in turn, the
    // greeting would read "Hola ella".
    letter.Friend = "@ella";
    std::string text = letter.BuildLetterText();
    EXPECT_EQ(Lines(text)[0], "Hola @ella, él y ella");
    // Building the letter must leave the default subject provider in place, or later texts would
    // take their names from this letter.
    EXPECT_EQ(&GameText::SubjectProvider(), GameTextSubjectProvider::GetDefault().get());
}

TEST_F(OnlineAvatarLetter, AReceivedLetterIsCheckedBeforeItJoinsTheMailbox) {
    LetterSavedTypes::Register();
    other->Appearance.Features["head"] = 2;
    // Returns a new valid letter on each call, so that a case can spoil its own copy of the
    // fields.
    auto sound = [&] {
        auto letter = std::make_shared<LetterOnlineAvatar>(Letter(false));
        letter->ChosenFoodKey = "#pie";
        // The send time, gift id and text are values the receiver must not take over: the accepted
        // letter has a time no later than now, a gift id of -1 and no text.
        letter->LetterSendDateTime = Platform::DateTime::UtcNow().AddDays(30);
        letter->GiftID = 1;
        letter->Text = "sent along";
        return letter;
    };
    auto tree = Platform::DataTreeSerializer::ToTree(*sound());
    auto accepted = LetterOnlineAvatar::FromReceived(tree);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->GiftID, -1);
    EXPECT_LE(accepted->LetterSendDateTime, Platform::DateTime::UtcNow());
    EXPECT_FALSE(accepted->HasText());

    struct Case {
        const char* name;
        // Makes one change to an otherwise valid letter, so the logged reason can only come from
        // that change.
        std::function<void(LetterOnlineAvatar&)> spoil;
        const char* logged;
    };
    const Case cases[] = {
        {"mid-date dilemma", [](LetterOnlineAvatar& l) { l.MidDateMinigame = "#nope"; },
         "unknown mid-date dilemma #nope"},
        {"end-of-date dilemma", [](LetterOnlineAvatar& l) { l.EndDateMinigame = "#nope2"; },
         "unknown end-of-date dilemma #nope2"},
        {"end-of-date game at mid-date", [](LetterOnlineAvatar& l) { l.MidDateMinigame = "#waiter"; },
         "unknown mid-date dilemma #waiter"},
        {"mid-date game at the end", [](LetterOnlineAvatar& l) { l.EndDateMinigame = "#perfume"; },
         "unknown end-of-date dilemma #perfume"},
        {"gift", [](LetterOnlineAvatar& l) { l.GivenGiftKey = "#diamonds"; }, "unknown gift #diamonds"},
        {"food", [](LetterOnlineAvatar& l) { l.ChosenFoodKey = "#snails"; }, "unknown dish #snails"},
        {"row index", [](LetterOnlineAvatar& l) { l.Candidate()->Appearance.Features["head"] = 3; },
         "head 3 is not a row of heads"},
        {"negative row index", [](LetterOnlineAvatar& l) { l.Client()->Appearance.Features["head"] = -1; }, "head -1"},
        {"missing character", [](LetterOnlineAvatar& l) { l.MatchedCouple->Client = nullptr; },
         "a character is missing"},
    };
    for (auto& c : cases) {
        auto letter = sound();
        // The row index cases write to the characters themselves. New ones for each round keep a
        // bad head index out of the following cases and out of the fixture's pair.
        letter->MatchedCouple->Client = Person(5, "Ona", Gender::Female);
        letter->MatchedCouple->Candidate = Person(6, "Pip", Gender::Male);
        c.spoil(*letter);
        // Without this, a message from an earlier case could satisfy the checks below.
        log.Clear();
        EXPECT_FALSE(LetterOnlineAvatar::FromReceived(Platform::DataTreeSerializer::ToTree(*letter))) << c.name;
        EXPECT_TRUE(log.Contains("Dropped a received online-avatar letter: ")) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    }
    log.Clear();
    // A tree that holds a plain string instead of a letter must also end in an empty result and a
    // log message.
    EXPECT_FALSE(LetterOnlineAvatar::FromReceived(Platform::DataTree("not a letter")));
    EXPECT_TRUE(log.Contains("Dropped a received online-avatar letter"));
}

TEST_F(OnlineAvatarLetter, ScoreGiftReadsTheStereotypesColumn) {
    auto letter = Letter(true);
    EXPECT_EQ(LetterOnlineAvatar::ScoreGift(letter.GetSelectedGiftRow(), Stereotype::Edgy), -1);
    EXPECT_EQ(LetterOnlineAvatar::ScoreGift(letter.GetSelectedGiftRow(), Stereotype::Vintage), 2);
    // The gifts table has no geeky column, and a missing column counts as 0, just like the missing
    // row at the end of this test.
    EXPECT_EQ(LetterOnlineAvatar::ScoreGift(letter.GetSelectedGiftRow(), Stereotype::Geeky), 0);
    letter.GivenGiftKey = "#unknown";
    EXPECT_FALSE(letter.GetSelectedGiftRow());
    EXPECT_EQ(LetterOnlineAvatar::ScoreGift(std::nullopt, Stereotype::Edgy), 0);
}

} // namespace LetterOnlineAvatarTests
