/*
 * Checks the gift topic: whether there is a gift, how the candidate rates it, whether it is
 * expensive, and whether today is the candidate's birthday. A small gift table and a Sporty
 * candidate fix the ratings; a test selects a gift through Give and asks one prototype after
 * another. Scoring also has a side effect, progress on a daily challenge, which is measured
 * alongside the answer.
 */
#include "date/topics/GiftsStoryHandler.h"

#include "date/topics/TopicTables.h"
#include "date/topics/TopicTestSupport.h"
#include "model/dates/Date.h"
#include "model/progression/DailyChallengeData.h"
#include "platform/Clock.h"

namespace TopicTest {
namespace GiftsStoryHandlerTests {

using QOVA::GiftsStoryHandler;
using QOVA::Model::Stereotype;

// Ordered from opinion -2 to 2 and used as the output names of the Score Gift node.
const char* Scores[] = {"bad", "poor", "ok", "good", "great"};

// Sporty candidates rate the roses -2 .. the tickets 2; the pricey watch scores 3.
class GiftsTopicTest : public TopicFixture {
protected:
    void SetUp() override {
        TopicFixture::SetUp();
        // Only the sporty column varies, so a score taken from another column would come out as
        // ok. The scarf's pricing has a leading space, and #giftOdd has a word for its rating.
        tables.Add("gifts", "key,asset name,pricing,edgy,vintage,hipster,chic,arty,practical,sporty,glam,geeky,academic\n"
                            "#giftRoses,gift_roses,1,0,0,0,0,0,0,-2,0,0,0\n"
                            "#giftTeddy,gift_teddy,1,0,0,0,0,0,0,-1,0,0,0\n"
                            "#giftBook,gift_book,1,0,0,0,0,0,0,0,0,0,0\n"
                            "#giftScarf,gift_scarf, 2,0,0,0,0,0,0,1,0,0,0\n"
                            "#giftTickets,gift_tickets,2,0,0,0,0,0,0,2,0,0,0\n"
                            "#giftWatch,gift_watch,2,0,0,0,0,0,0,3,0,0,0\n"
                            "#giftOdd,gift_odd,1,0,0,0,0,0,0,lots,0,0,0\n");
        candidate->Stereotype = Stereotype::Sporty;
    }
    void Give(std::optional<std::string> gift) { state->Date->PreDateInfo->SelectedGiftID = std::move(gift); }
    // The two pointers select the vector's range constructor, which copies the five names.
    std::string Score() { return AskPrototype(topic, "Score Gift", {Scores, Scores + 5}); }
    std::string Expensive() { return AskPrototype(topic, "Expensive Gift?", {"Yes", "No"}); }
    std::string HasGift() { return AskPrototype(topic, "Has Gift?", {"Yes", "No"}); }

    TopicTables tables;
    GiftsStoryHandler topic;
};

TEST_F(GiftsTopicTest, TheCandidatesStereotypeColumnScoresTheGiftAndALikedGiftCountsForTheChallenge) {
    auto& challenges = state->Player.DailyChallenges;
    // The challenge has to exist before the loop, because the result of GetChallenge is
    // dereferenced there.
    challenges._challenges["#challenge015"] = QOVA::Model::DailyChallengeData("#challenge015", "", 99, 0, 0, false, 0, 0);
    struct Case { const char* gift; const char* score; const char* expensive; bool liked; };
    // The watch is rated 3, outside the named scale, so it scores ok and yet counts as liked. The
    // scarf is not expensive, since its pricing reads as a space and a 2. The unreadable rating of
    // #giftOdd scores ok and is not liked.
    for (const Case& c : {Case{"#giftRoses", "bad", "No", false}, Case{"#giftTeddy", "poor", "No", false},
                          Case{"#giftBook", "ok", "No", false}, Case{"#giftScarf", "good", "No", true},
                          Case{"#giftTickets", "great", "Yes", true}, Case{"#giftWatch", "ok", "Yes", true},
                          Case{"#giftOdd", "ok", "No", false}}) {
        SCOPED_TRACE(c.gift);
        Give(c.gift);
        // Progress adds up over the cases, so the difference is compared. It spans all three
        // questions, and a count added by Has Gift? or Expensive Gift? would show too.
        const int before = challenges.GetChallenge("#challenge015")->EventProgress;
        EXPECT_EQ(HasGift(), "Yes");
        EXPECT_EQ(Score(), c.score);
        EXPECT_EQ(Expensive(), c.expensive) << "only a pricing of exactly 2";
        EXPECT_EQ(challenges.GetChallenge("#challenge015")->EventProgress - before, c.liked ? 1 : 0)
            << "every opinion above 0 is a liked gift, also one off the scale";
    }
}

TEST_F(GiftsTopicTest, NoGiftOrAnUnknownOneIsNeitherExpensiveNorScored) {
    for (const std::optional<std::string>& gift : {std::optional<std::string>(), std::optional<std::string>(""),
                                                    std::optional<std::string>("#giftUnicorn")}) {
        SCOPED_TRACE(gift.value_or("(none)"));
        Give(gift);
        // Has Gift? looks only for a non-empty ID, so the unknown #giftUnicorn still answers Yes,
        // although it cannot be priced or rated.
        EXPECT_EQ(HasGift(), gift && !gift->empty() ? "Yes" : "No");
        EXPECT_EQ(Expensive(), "No");
        EXPECT_EQ(Score(), "ok");
    }
}

TEST_F(GiftsTopicTest, TheBirthdayIsTheDayAndMonthOfTheLocalCalendarInAnyYear) {
    EXPECT_TRUE(GiftsStoryHandler::IsBirthday(*candidate, candidate->BirthdayDay, candidate->BirthdayMonth));
    candidate->BirthdayDay = 29;
    candidate->BirthdayMonth = 2;
    EXPECT_TRUE(GiftsStoryHandler::IsBirthday(*candidate, 29, 2));
    // A birthday on 29 February is not moved to the 28th.
    EXPECT_FALSE(GiftsStoryHandler::IsBirthday(*candidate, 28, 2));
    EXPECT_FALSE(GiftsStoryHandler::IsBirthday(*candidate, 29, 3));
    const auto today = Platform::Clock::LocalNow();
    candidate->BirthdayDay = today.day;
    candidate->BirthdayMonth = today.month;
    EXPECT_EQ(AskPrototype(topic, "Candidate Birthday?", {"Yes", "No"}), "Yes");
    // Gives the next month and wraps at the year's end: 5 becomes 6 and 12 becomes 1, so the month
    // is valid and differs from today's.
    candidate->BirthdayMonth = today.month % 12 + 1;
    EXPECT_EQ(AskPrototype(topic, "Candidate Birthday?", {"Yes", "No"}), "No");
}

TEST_F(GiftsTopicTest, TheTopicRecordsNoConversation) {
    Give("#giftBook");
    // Even a run through to the end node must leave the list of discussed topics empty.
    Play(topic, {{"start", StartNode("end")}, {"end", StoryTest::EndNode()}});
    EXPECT_TRUE(History().Conversations.DiscussedTopics.empty());
}

} // namespace GiftsStoryHandlerTests
} // namespace TopicTest
