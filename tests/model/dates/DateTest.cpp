/*
 * Covers the Date record and the helpers for venues, difficulties, dilemmas and conversation
 * types. The fixture prepares a game state with a client and a candidate, and NewDate builds a
 * Date from that state. Construction takes over the prepared choices, registers background people
 * and fixes the starting point for later comparisons, so tests arrange the state first and create
 * the date afterwards. The remaining checks follow strikes, scores and caught items as they
 * change, and look at the fallbacks for keys and enum values that are not known.
 */
#include <gtest/gtest.h>

#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/dates/ConversationTypeHelper.h"
#include "model/dates/Date.h"
#include "model/dates/DateVenueHelper.h"
#include "model/dates/DifficultyHelper.h"
#include "model/dates/DilemmasHelper.h"
#include "model/state/StateTestSupport.h"

using namespace QOVA::Model;
using GenerationTest::ModelLog;

namespace DateTests {

class DateRecord : public StateTest::ShippedStateTest {
protected:
    // The base SetUp has to run first because it provides the state that the client and candidate
    // are put into. The two are attracted to each other's gender.
    void SetUp() override {
        ShippedStateTest::SetUp();
        state->SetClient(Make(Gender::Female, AttractedTo::Men));
        state->SetCandidate(Candidate(Gender::Male, AttractedTo::Women));
    }
    std::shared_ptr<Date> NewDate(DateVenue venue = DateVenue::French) {
        // The state itself serves as the ID source. Staff are kept per venue, so two dates at the
        // same venue share one manager and chef.
        auto staff = state->PersistentCharacters->GetOrCreateVenueStaff(venue, *state);
        return std::make_shared<Date>(*state, venue, staff);
    }
};

TEST_F(DateRecord, StrikesAllowedFollowTheCandidatesAffluence) {
    struct Case {
        int affluence;
        int strikesToLimit;
    };
    for (const Case& c : {Case{4, 1}, Case{3, 2}, Case{2, 3}, Case{1, 3}}) {
        auto job = OccupationWithAffluence(c.affluence);
        ASSERT_FALSE(job.empty()) << c.affluence;
        // The occupation decides the affluence, and the limit is already set on the finished date,
        // so the job must be assigned before NewDate.
        state->Candidate()->Personality->SetOccupation(job);
        auto date = NewDate();
        EXPECT_EQ(date->MaxStrikes, c.strikesToLimit);
        // Checks the limit before each strike and once after the last. With affluence 3 and a
        // limit of 2 the answer is false at 0 strikes, false at 1 and true at 2.
        for (int i = 1; i <= c.strikesToLimit; ++i) {
            EXPECT_FALSE(date->HasReachedMaxStrikes());
            date->AddStrike(DateStrikeReason::Lie);
        }
        EXPECT_TRUE(date->HasReachedMaxStrikes()) << c.affluence;
    }
    // Affluence values outside 1 to 4 get the most lenient limit of 3 strikes.
    EXPECT_EQ(Date::MaxStrikesForAffluence(0), 3);
    EXPECT_EQ(Date::MaxStrikesForAffluence(7), 3);
}

TEST_F(DateRecord, StrikesStayWithinTheirLimitsAndRaiseEventsOnlyWhenTheyMove) {
    auto date = NewDate();
    int added = 0, removed = 0;
    auto a = date->OnStrikeAdded.Subscribe([&] { ++added; });
    auto r = date->OnStrikeRemoved.Subscribe([&] { ++removed; });
    // With no strikes there is nothing to remove: the count stays at 0 and no event is raised.
    date->RemoveStrike();
    EXPECT_EQ(removed, 0);
    date->MaxStrikes = 2;
    date->AddStrike(DateStrikeReason::ClientOpinion);
    date->AddStrike(DateStrikeReason::MinigameFail);
    // This third strike exceeds the limit of 2 and is dropped entirely. It raises no event, does
    // not count towards the total and does not replace the last reason.
    date->AddStrike(DateStrikeReason::Lie);
    EXPECT_EQ(date->Strikes, 2);
    EXPECT_EQ(date->TotalStrikes, 2);
    EXPECT_EQ(date->LastStrikeReason, DateStrikeReason::MinigameFail);
    EXPECT_EQ(added, 2);
    date->RemoveStrike();
    date->AddStrike(DateStrikeReason::WrongSecretGuess);
    EXPECT_EQ(date->Strikes, 2);
    // TotalStrikes only grows. Strikes went 2, 1, 2 while the total went 2, 2, 3, because taking a
    // strike back does not undo it in the total.
    EXPECT_EQ(date->TotalStrikes, 3);
    EXPECT_EQ(removed, 1);
}

TEST_F(DateRecord, LatenessAndWalkouts) {
    struct Case {
        int minutes;
        bool late, walkout;
    };
    // Arriving exactly on time, at 0, is not late; -1 is. The walkout limit includes its end
    // point: -29 minutes is only late, -30 is enough to walk out.
    for (const Case& c : {Case{60, false, false}, Case{0, false, false}, Case{-1, true, false}, Case{-29, true, false},
                          Case{-30, true, true}, Case{-45, true, true}}) {
        PreDateInfo info;
        info.MinutesUntilDate = c.minutes;
        EXPECT_EQ(info.WasLate(), c.late) << c.minutes;
        EXPECT_EQ(info.WasLateEnoughForWalkout(), c.walkout) << c.minutes;
    }
}

TEST_F(DateRecord, TheDateTakesOverThePreparedChoicesAndItsPeople) {
    state->PreDateInfo = std::make_shared<PreDateInfo>();
    state->PreDateInfo->MinutesUntilDate = -10;
    auto prepared = state->PreDateInfo;
    auto date = NewDate(DateVenue::British);
    // The date holds the very object that was prepared, and the state gives up its pointer. A
    // second date therefore cannot inherit these choices and starts from the default of 60
    // minutes.
    EXPECT_EQ(date->PreDateInfo, prepared);
    EXPECT_EQ(state->PreDateInfo, nullptr);
    EXPECT_EQ(NewDate()->PreDateInfo->MinutesUntilDate, 60);

    auto& people = date->Characters;
    ASSERT_NE(people.BackgroundCharacter, nullptr);
    EXPECT_EQ(people.LeftBackgroundCoupleStatus, BackgroundCoupleStatus::Present);
    EXPECT_EQ(people.Manager, state->PersistentCharacters->VenueStaff[DateVenue::British]->Manager);
    EXPECT_EQ(people.Waiter, nullptr);
    auto waiter = people.CreateWaiter(*state, DateVenue::British);
    // Asking again returns the existing waiter, so no second one is added to the temporary
    // characters counted below.
    EXPECT_EQ(people.CreateWaiter(*state, DateVenue::British), waiter);
    people.LeftBackgroundCoupleLeave();
    // A couple that has left can be told to leave again without effect, and the couple on the
    // right is not touched.
    people.LeftBackgroundCoupleLeave();
    EXPECT_EQ(people.LeftBackgroundCoupleStatus, BackgroundCoupleStatus::HasLeft);
    EXPECT_EQ(people.RightBackgroundCoupleStatus, BackgroundCoupleStatus::Present);
    // Background people of both dates and the waiter.
    EXPECT_EQ(state->TemporaryCharacters.size(), 5u + 4u + 1u);
    people.RemoveFromGameState(*state);
    // Of the ten temporary characters, this date's five background people and its waiter go, while
    // the four of the second date stay.
    EXPECT_EQ(state->TemporaryCharacters.size(), 4u);
    // The manager belongs to the persistent staff, so clearing up after a date must leave the
    // manager reachable by ID.
    EXPECT_NE(state->GetCharacterByID(people.Manager->ID()), nullptr);
}

TEST_F(DateRecord, CaughtItemsAndMinigameSuccessesReportChallengeEvents) {
    // Today's challenge counts coin-and-cupid catches.
    QOVA::SpreadsheetDatabase::Instance().RegisterTable(GenerationTest::MakeTable(
        "daily_challenges", {"Key,Stat1,Reward,Stat Based?,Param1,Param2", "#challenge011,9,10,false,0,0"}));
    DailyChallengesServerData day;
    // The server data carries the day in milliseconds, hence the factor 1000 on the Unix seconds.
    day.DateTs = Platform::DateTime::UtcNow().ToUnixTimeSeconds() * 1000;
    day.Challenges.insert_or_assign("#challenge011", std::nullopt);
    state->Player.DailyChallenges.ApplyServerData(day, state->Player.Stats);
    // Fetches the challenge anew at each call, so the value is the current progress and not an old
    // copy.
    auto caught = [&] { return state->Player.DailyChallenges.GetChallenge("#challenge011")->EventProgress; };
    ASSERT_EQ(caught(), 0);

    auto date = NewDate();
    date->MidDateDilemma = "#trolley";
    date->EndDateDilemma = "#tip";
    // False stands for the cherub and true for the coin. The cherub alone gives no progress; the
    // first coin completes the pair and counts 1. After that each further catch of either kind
    // adds one, which leads to 3.
    date->NotifyCaughtItem(false, state->Player);
    EXPECT_TRUE(date->CaughtCherub);
    EXPECT_FALSE(date->CaughtCoin);
    EXPECT_EQ(caught(), 0);
    date->NotifyCaughtItem(true, state->Player);
    EXPECT_TRUE(date->CaughtCoin);
    EXPECT_EQ(caught(), 1);
    date->NotifyCaughtItem(false, state->Player);
    date->NotifyCaughtItem(true, state->Player);
    EXPECT_EQ(caught(), 3);
    date->ReportMinigameSuccess("#tip", state->Player);
    EXPECT_TRUE(date->EndDateMinigameSuccess);
    EXPECT_FALSE(date->MidDateMinigameSuccess);
    // Success is matched by dilemma key. "#menu" is neither the mid-date nor the end-date dilemma
    // of this date, so no flag changes.
    date->ReportMinigameSuccess("#menu", state->Player);
    EXPECT_FALSE(date->MidDateMinigameSuccess);
}

TEST_F(DateRecord, ScoresAreLogged) {
    auto date = NewDate();
    date->UpdateCharacterScore(Date::ScoringCharacter::Client, 3);
    date->UpdateCharacterScore(Date::ScoringCharacter::Candidate, -2);
    // Changes are added to the running score, and the log shows the old and new value: 0 + 3 = 3,
    // then 3 - 1 = 2. Scores may go below zero, as the candidate's does.
    date->UpdateCharacterScore(Date::ScoringCharacter::Client, -1);
    EXPECT_EQ(date->ClientScore, 2);
    EXPECT_EQ(date->CandidateScore, -2);
    EXPECT_EQ(ModelLog::Count(log.messages, "Client score changed from 3 to 2"), 1);
    EXPECT_EQ(ModelLog::Count(log.messages, "Candidate score changed from 0 to -2"), 1);
}

TEST_F(DateRecord, PersonalityChangesAreTheOnesRevealedDuringTheDate) {
    auto& personality = *state->Candidate()->Personality;
    // Revealed before the date exists, so this trait belongs to the starting point. Revealing it
    // again later is not a change.
    personality.RevealTrait(1);
    CharacterPersonalityCreator::SetupJuicySecrets(personality);
    auto date = NewDate();
    EXPECT_FALSE(date->CheckForCandidatePersonalityChanges(personality));
    personality.RevealTrait(1);
    EXPECT_FALSE(date->CheckForCandidatePersonalityChanges(personality));
    ASSERT_TRUE(personality.JuicySecrets[2]);
    personality.JuicySecrets[2]->NumTopicsRevealed = 1;
    EXPECT_TRUE(date->CheckForCandidatePersonalityChanges(personality));
    // Putting the topic count back removes the first difference, so the next result can only come
    // from trait 4.
    personality.JuicySecrets[2]->NumTopicsRevealed = 0;
    personality.RevealTrait(4);
    EXPECT_TRUE(date->CheckForCandidatePersonalityChanges(personality));
}

TEST_F(DateRecord, VenuesMenusAndDifficulties) {
    EXPECT_EQ(DateVenueHelper::DateVenueToFoodSheet(DateVenue::Unknown), "british_food");
    EXPECT_EQ(DateVenueHelper::DateVenueToFoodSheet(DateVenue::British), "british_food");
    EXPECT_EQ(DateVenueHelper::DateVenueToFoodSheet(DateVenue::SouthAfrican), "southafrican_food");
    EXPECT_EQ(DateVenueHelper::DateVenueToFoodSheet(static_cast<DateVenue>(16)), "british_food");
    EXPECT_EQ(DateVenueHelper::DateVenueToFoodSheet(static_cast<DateVenue>(-3)), "british_food");
    for (int v = 1; v <= 15; ++v) {
        auto venue = static_cast<DateVenue>(v);
        EXPECT_TRUE(pack->DoesTableExist(DateVenueHelper::DateVenueToFoodSheet(venue))) << v;
        EXPECT_NE(DateVenueHelper::GetDifficultyForVenue(venue), Difficulty::Unknown) << v;
    }
    // Must come before the Unknown lookup below, which logs a warning of its own. Up to here, all
    // 15 venues were found in the table.
    EXPECT_EQ(log.warnings.size(), 0u);
    EXPECT_EQ(DateVenueHelper::GetDifficultyForVenue(DateVenue::Thai), Difficulty::Hard);
    // Without a row for the venue the difficulty falls back to Easy, not to Difficulty::Unknown,
    // and a warning is logged.
    EXPECT_EQ(DateVenueHelper::GetDifficultyForVenue(DateVenue::Unknown), Difficulty::Easy);
    EXPECT_EQ(ModelLog::Count(log.warnings, "Failed to find row for date venue Unknown."), 1);
}

TEST_F(DateRecord, DilemmaKeysAndIds) {
    EXPECT_EQ(DilemmasHelper::GetIndex("#menu"), 9999);
    EXPECT_EQ(DilemmasHelper::GetIndex("#trolley"), 1);
    EXPECT_EQ(DilemmasHelper::GetIndex("#waiter"), 14);
    EXPECT_EQ(DilemmasHelper::GetIndex("#nope"), -1);
    EXPECT_EQ(ModelLog::Count(log.warnings, "[DilemmaLookup] Key '#nope' not found in lookup."), 1);
    EXPECT_EQ(DilemmasHelper::GetDilemmaKey(14, "end_date_dilemmas"), std::optional<std::string>("#waiter"));
    // IDs are looked up within the named table: 14 is #waiter among the end-date dilemmas, but the
    // mid-date table has no such ID and gives an empty optional.
    EXPECT_EQ(DilemmasHelper::GetDilemmaKey(14, "mid_date_dilemmas"), std::nullopt);
    // An ID without a display name is shown as its own number in text form, so the caller still
    // gets something to print.
    EXPECT_EQ(DilemmasHelper::GetDisplayName(4242), "4242");
    EXPECT_EQ(ModelLog::Count(log.warnings, "[DilemmaLookup] Display name not found for id '4242'."), 1);
}

TEST_F(DateRecord, ConversationIconsAndAnUnknownType) {
    EXPECT_EQ(ConversationTypeHelper::GetIcon(ConversationType::Romance), "IC_Personality_Spicyness");
    // Unknown is a regular type with an icon of its own. Only a value outside the enum, such as 6,
    // yields an empty string and a warning.
    EXPECT_EQ(ConversationTypeHelper::GetIcon(ConversationType::Unknown), "IC_Question_Mark");
    EXPECT_EQ(ConversationTypeHelper::GetIcon(static_cast<ConversationType>(6)), "");
    EXPECT_EQ(ModelLog::Count(log.warnings, "No icon found for conversation type 6"), 1);
    EXPECT_EQ(ConversationTypeHelper::GetDisplayString(static_cast<ConversationType>(6)), "");
}

} // namespace DateTests
