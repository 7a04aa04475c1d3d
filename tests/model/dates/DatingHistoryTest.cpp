/*
 * Pins down how a dating history counts chemistry, dates and topics, and how it survives being
 * saved and loaded. The chemistry test drives one history through a fixed series of additions and
 * removals, reading back events, player statistics and an achievement, so its steps build on each
 * other and cannot be reordered. The other tests build small histories by hand, filling public
 * members directly and asking for the derived answers. The fixture supplies the game state that
 * the history writes to.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/dates/ClientDatingHistory.h"
#include "model/state/StateTestSupport.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace QOVA::Model;

namespace DatingHistoryTests {

class Histories : public StateTest::ShippedStateTest {
protected:
    // Turns the history's three chemistry notifications into one list of strings, so a test can
    // compare their order as well as their content. The callbacks capture this, so a recorder must
    // stay where it was constructed while the history can still call it.
    struct Recorder {
        std::vector<std::string> events;
        // Declared after events, so the subscriptions are destroyed before the list their
        // callbacks write to.
        std::vector<QOVA::Model::Subscription> subscriptions;
        explicit Recorder(ClientDatingHistoryWithCandidate& h) {
            subscriptions.push_back(h.OnChemistryValueChanged.Subscribe([this](float a, float b) {
                // The fill is reported as a fraction of 60. Adding 0.5 before the cast rounds it,
                // so a product such as 9.9999 prints as 10 instead of being cut to 9.
                events.push_back("value " + std::to_string(int(a * 60 + 0.5f)) + "->" +
                                 std::to_string(int(b * 60 + 0.5f)));
            }));
            subscriptions.push_back(
                h.OnChemistryPointAdded.Subscribe([this](int p) { events.push_back("added " + std::to_string(p)); }));
            subscriptions.push_back(h.OnChemistryPointRemoved.Subscribe(
                [this](int p) { events.push_back("removed " + std::to_string(p)); }));
        }
    };
    int Stat(const std::string& id) { return state->Player.Stats.GetIntStatValue(id); }
};

TEST_F(Histories, SixtyUnitsMakeAPointAndOneAdditionCompletesAtMostOne) {
    ClientDatingHistoryWithCandidate history;
    Recorder recorder(history);
    history.AddChemistry(50, *state);
    EXPECT_EQ(history.ChemistryPoints(), 0);
    EXPECT_EQ(history.ChemistryValue(), 50);
    recorder.events.clear();
    // 50 + 20 passes 60: the fill is first reported as full, then the point, then the remaining
    // 10. The last event still gives 50 as the old value, not 60.
    history.AddChemistry(20, *state);
    EXPECT_EQ(history.ChemistryPoints(), 1);
    EXPECT_FLOAT_EQ(history.NormalizedChemistryValue(), 10.0f / 60);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"value 50->60", "added 1", "value 50->10"}));
    EXPECT_EQ(Stat("chemistryPointsCollected"), 1);

    // 10 + 130 = 140: one point, and the 80 left over stay in the fill for the next call.
    history.AddChemistry(130, *state);
    EXPECT_EQ(history.ChemistryPoints(), 2);
    EXPECT_EQ(history.ChemistryValue(), 80);
    EXPECT_FALSE(state->Player.Achievements.IsUnlocked("#achievement3"));
    // Adding 0 is enough to turn the waiting 80 into the third point. The 20 left over is dropped,
    // since the fill reads 0 once three points are held.
    history.AddChemistry(0, *state);
    EXPECT_EQ(history.ChemistryPoints(), 3);
    EXPECT_EQ(history.NormalizedChemistryValue(), 0.0f);
    EXPECT_TRUE(state->Player.Achievements.IsUnlocked("#achievement3"));
    EXPECT_EQ(Stat("chemistryPointsCollected"), 3);

    recorder.events.clear();
    // With three points held an addition has no effect: the 45 is not stored and no event fires.
    history.AddChemistry(45, *state);
    EXPECT_EQ(history.ChemistryPoints(), 3);
    EXPECT_EQ(history.NormalizedChemistryValue(), 0.0f);
    EXPECT_TRUE(recorder.events.empty());

    // The removal event carries the count that remains, here 2, not the number taken away.
    history.RemoveChemistryPoint(state->Player);
    EXPECT_EQ(history.ChemistryPoints(), 2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"removed 2"}));
    EXPECT_EQ(Stat("chemistryPointsSpent"), 1);
    // Two points are left for three calls. The last call changes nothing, so the spent statistic
    // stops at 1 + 2 = 3.
    history.RemoveChemistryPoint(state->Player);
    history.RemoveChemistryPoint(state->Player);
    history.RemoveChemistryPoint(state->Player);
    EXPECT_EQ(history.ChemistryPoints(), 0);
    EXPECT_EQ(Stat("chemistryPointsSpent"), 3);
}

TEST_F(Histories, GoodAndBadDates) {
    // Builds a history with one date per outcome and returns the three derived answers together.
    // Success and SeeAgain both count as good, and a history can hold good and bad dates at once.
    auto outcomes = [](std::vector<DateOutcome> list) {
        ClientDatingHistoryWithCandidate h;
        for (auto o : list) {
            h.Dates.emplace_back(DateVenue::Greek, false);
            h.Dates.back().Outcome = o;
        }
        return std::make_tuple(h.NumGoodDates(), h.HadBadDate(), h.HasPreviousDates());
    };
    EXPECT_EQ(outcomes({DateOutcome::Success, DateOutcome::Rejected}), std::make_tuple(1, true, true));
    EXPECT_EQ(outcomes({DateOutcome::SeeAgain}), std::make_tuple(1, false, true));
    EXPECT_EQ(outcomes({DateOutcome::Unknown, DateOutcome::CandidateWalkout}), std::make_tuple(0, true, true));
    EXPECT_EQ(outcomes({}), std::make_tuple(0, false, false));

    ClientDatingHistory all;
    EXPECT_EQ(all.GetHistoryWithCandidate(5), nullptr);
    // The creating call hands back the same entry when asked again for the same id, so what is
    // written through first shows up in the totals below.
    auto first = all.GetOrCreateHistoryWithCandidate(5);
    EXPECT_EQ(all.GetOrCreateHistoryWithCandidate(5), first);
    EXPECT_EQ(all.GetHistoryWithCandidate(5), first);
    first->Dates.emplace_back(DateVenue::Thai, true);
    first->Dates.back().Outcome = DateOutcome::Dumped;
    auto second = all.GetOrCreateHistoryWithCandidate(6);
    second->Dates.emplace_back(DateVenue::Thai, false);
    second->Dates.emplace_back(DateVenue::Indian, false);
    // Strikes are summed over all candidates: the one dumped date gives 1, and the two dates whose
    // outcome was left unset add nothing.
    EXPECT_EQ(all.NumStrikes(), 1);
    EXPECT_EQ(all.NumDates(), 3);
    EXPECT_EQ(all.NumCandidates(), 2);
    EXPECT_TRUE(second->HasVenueBeenVisited(DateVenue::Indian));
    EXPECT_FALSE(second->HasVenueBeenVisited(DateVenue::Greek));
    EXPECT_EQ(second->CurrentDate()->Venue, DateVenue::Indian);
}

TEST_F(Histories, TopicsAreKeptOnceAndPersonalityTopicsCountAsHad) {
    ClientDatingHistoryWithCandidate history;
    // A set personality flag counts as having talked about its topic; index 2 answers for Social.
    // That is why adding Social afterwards leaves DiscussedTopics without it.
    history.Conversations.Personality[2] = true;
    EXPECT_TRUE(history.HadConversation(ConversationType::Social));
    history.AddConversationTopic(ConversationType::Social, state->Player);
    history.AddConversationTopic(ConversationType::Weather, state->Player);
    history.AddConversationTopic(ConversationType::Weather, state->Player);
    EXPECT_EQ(history.Conversations.DiscussedTopics, std::vector<ConversationType>{ConversationType::Weather});
    history.Conversations.Personality[0] = true;
    // Topics from the list come first, then the flagged ones in index order: 0 for Activity before
    // 2 for Social, although flag 2 was set earlier.
    EXPECT_EQ(history.Conversations.GetAllDiscussedTopics(),
              (std::vector<ConversationType>{ConversationType::Weather, ConversationType::Activity,
                                             ConversationType::Social}));
    history.Conversations.AddFaceSpecificDiscussion(ConversationHistory::FaceSpecificDiscussions::CandidateMakeup);
    EXPECT_TRUE(history.Conversations.DiscussedCandidateMakeup());
    EXPECT_FALSE(history.Conversations.DiscussedClientMakeup());
    history.UpdateCurrentJuicySecretQuestion(2, 3);
    history.ClearCurrentJuicySecretQuestion();
    // Clearing sets the index to -1, for no question, but the progress to 1, not 0.
    EXPECT_EQ(history.CurrentJuicySecretsQuestionIndex, -1);
    EXPECT_EQ(history.CurrentJuicySecretsQuestionProgress, 1);
}

TEST_F(Histories, AHistorySavesUnderItsMemberNames) {
    ClientDatingHistoryWithCandidate history;
    history.CandidateGender = Gender::NonBinary;
    history.Dates.emplace_back(DateVenue::Japanese, true);
    history.Dates.back().Outcome = DateOutcome::SeeAgain;
    history.Conversations.Hobbies = {"#chess"};
    history.Conversations.AddFaceSpecificDiscussion(ConversationHistory::FaceSpecificDiscussions::ClientFacialHair);
    history.NumLiesTold = 2;
    // 75 makes one point and leaves 15 in the fill, so both chemistry members have a value worth
    // checking after loading.
    history.AddChemistry(75, *state);
    history.AskedJuicySecretsQuestions = {"#q1"};
    history.UpdateCurrentJuicySecretQuestion(1, 2);

    auto tree = Platform::DataTreeSerializer::ToTree(history);
    // The saved keys equal the member names, leading underscores included, so renaming a member
    // also affects the save format.
    for (auto* key :
         {"CandidateGender", "Dates", "Conversations", "NumLiesTold", "_chemistryPoints", "_normalizedChemistryValue",
          "AskedJuicySecretsQuestions", "CurrentJuicySecretsQuestionIndex", "CurrentJuicySecretsQuestionProgress"})
        EXPECT_TRUE(tree.contains(key)) << key;
    EXPECT_TRUE(tree["Conversations"].contains("_faceSpecificDiscussions"));
    // WalkoutReason is written even though this date had no walkout.
    EXPECT_TRUE(tree["Dates"][0].contains("WalkoutReason"));

    ClientDatingHistoryWithCandidate copy;
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(tree, copy).Succeeded());
    EXPECT_EQ(copy.CandidateGender, Gender::NonBinary);
    ASSERT_EQ(copy.Dates.size(), 1u);
    EXPECT_EQ(copy.Dates[0].Outcome, DateOutcome::SeeAgain);
    EXPECT_TRUE(copy.Dates[0].WasLate);
    EXPECT_TRUE(copy.Conversations.DiscussedClientFacialHair());
    EXPECT_EQ(copy.ChemistryPoints(), 1);
    EXPECT_EQ(copy.ChemistryValue(), 15);
    EXPECT_EQ(copy.CurrentJuicySecretsQuestionIndex, 1);
    EXPECT_EQ(copy.AskedJuicySecretsQuestions, std::vector<std::string>{"#q1"});
}

} // namespace DatingHistoryTests
