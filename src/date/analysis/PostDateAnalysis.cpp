/*
 * Evaluates a finished date once and keeps the outcome in _result, from which the later steps
 * work. Begin reads the game state, picks labels, hearts and comments, creates or sends letters,
 * and computes the rewards without paying them. The Credit methods then pay coins, pearls,
 * experience and reputation separately, each at most once and only after Begin has succeeded.
 * CommentText turns a chosen comment into display text. The order inside Begin matters, because
 * the letters read fields of _result and take deterministic random draws.
 */
#include "date/analysis/PostDateAnalysis.h"

#include <fmt/format.h>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/Character.h"
#include "model/dates/Date.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/matchmaking/CharacterMatcher.h"
#include "model/matchmaking/MatchedCouple.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "online/OnlineManager.h"
#include "platform/DateTime.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"

namespace QOVA::DateAnalysis {

namespace {
using Model::DateOutcome;
using Model::Stereotype;

bool IsBad(DateOutcome o) {
    return o == DateOutcome::CandidateWalkout || o == DateOutcome::Dumped || o == DateOutcome::Rejected;
}
// A character without a personality counts as affluence 1, which also matters to the affluence
// achievement.
std::int32_t Affluence(const Model::Character& c) { return c.Personality ? c.Personality->Affluence() : 1; }
bool IsOnlineFriend(const Model::Character& c) { return c.OnlineState && c.OnlineState->IsFriend(); }

RewardSide SideOf(const Model::Character& c) { return {Affluence(c), c.IsOnlineCharacter(), IsOnlineFriend(c)}; }

struct Label {
    const char* label;
    const char* summary;
    bool good;
};
// A walkout shares its texts with being dumped, and an unknown outcome falls back to the same pair
// after a warning, so there is a label in every case.
Label LabelFor(DateOutcome o) {
    switch (o) {
    case DateOutcome::CandidateWalkout:
    case DateOutcome::Dumped: return {"#analysisScreenText7", "#analysisScreenText8", false};
    case DateOutcome::Rejected: return {"#analysisScreenText1", "#analysisScreenText2", false};
    case DateOutcome::Success:
    case DateOutcome::GreatSuccess: return {"#analysisScreenText3", "#analysisScreenText4", true};
    case DateOutcome::SeeAgain: return {"#analysisScreenText5", "#analysisScreenText6", true};
    default:
        Platform::Log::Warning("Unknown DateOutcome!");
        return {"#analysisScreenText7", "#analysisScreenText8", false};
    }
}
} // namespace

// Returns true only for the call that does the analysis. A repeated call returns false silently;
// missing data is logged and also gives false.
bool PostDateAnalysis::Begin(Model::GameState& state, OnlineManager* online) {
    const auto& client = state.Client();
    const auto& candidate = state.Candidate();
    if (_begun || !client || !candidate || !state.Date || !state.ClientDatingHistory) {
        if (!_begun) Platform::Log::Error("[PostDateAnalysis] No finished date to analyse");
        return false;
    }
    // Set only once the checks have passed, so a call that failed for lack of data can be made
    // again later. From here on the Credit methods are open.
    _begun = true;
    Model::Date& date = *state.Date;
    Model::Player& player = state.Player;
    const RewardTables tables = RewardTables::Load();
    auto history = state.ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
    const Model::DateHistory* current = history->CurrentDate();
    // An alias for the member, so what is written here is what SendOnlineLetters and the Credit
    // methods read.
    Result& r = _result;
    // Without a current date the outcome is Unknown, which leads to the error branch below instead
    // of a null access.
    r.outcome = current ? current->Outcome : DateOutcome::Unknown;
    const auto walkoutReason = current ? current->WalkoutReason : Model::WalkoutReason::NotApplicable;
    r.dateNumber = static_cast<std::int32_t>(history->Dates.size());
    // Taken before anything is credited; the reward calculation works from this value, not from a
    // later one.
    r.reputationAtStart = player.Reputation();

    // Needs at least five strikes on a date that still ended in a match or another meeting.
    if ((IsMatch(r.outcome) || r.outcome == DateOutcome::SeeAgain) && date.TotalStrikes > 4)
        player.Achievements.UnlockAchievement("#achievement28");

    const Label label = LabelFor(r.outcome);
    r.labelKey = label.label;
    r.summaryKey = label.summary;
    r.good = label.good;

    const bool hostess = client->IsBelvyTressil();
    // Strikes come from the client's whole dating history, not just from the dates with this
    // candidate.
    const std::int32_t badDates = state.ClientDatingHistory->NumStrikes();
    if (IsMatch(r.outcome) || r.outcome == DateOutcome::SeeAgain) {
        // On a good outcome hearts count the good dates with this candidate; on a bad one they
        // count the client's strikes.
        r.hearts = history->NumGoodDates();
        r.showStars = true;
        if (IsMatch(r.outcome)) {
            CreateCoupleLetter(state);
            CheckMatchAchievements(state);
        }
    } else if (IsBad(r.outcome)) {
        // The hostess is shown 0 hearts whatever her strikes, and since the next check compares
        // hearts, her strikes cannot make her leave.
        r.hearts = hostess ? 0 : badDates;
        r.brokenHearts = true;
        // The comparison is strict: a client whose hearts equal the limit still stays.
        r.clientLeaves = r.hearts > BadDatesBeforeTheClientLeaves;
        Platform::Log::Message(fmt::format("[QOVE-276 CHECK] Strikes: {0}, Hearts variable: {1}, Outcome: {2}, Should "
                                           "remove client: {3}",
                                           badDates, r.hearts, Platform::EnumInfo<DateOutcome>::ToString(r.outcome),
                                           r.clientLeaves));
    } else {
        // An unexpected outcome does not stop the analysis; letters, comments and rewards are
        // still worked out below.
        Platform::Log::Error(fmt::format("Unknown outcome {0}", static_cast<int>(r.outcome)));
        r.hearts = 1;
    }

    // Has to follow the lines that set the outcome and date number, which it reads. It also comes
    // before the experience draw, so moving it would change the order of the deterministic draws.
    SendOnlineLetters(state, online);

    // One request serves both speakers. The fields set first are common to both; before the
    // candidate's turn only score, speaker, affluence and voice are replaced. A new field that
    // differs by speaker must be set in both places.
    CommentRequest ask;
    ask.outcome = r.outcome;
    ask.walkoutReason = walkoutReason;
    ask.fewerVoiceTypes = Model::GameText::UsingLanguageWithFewerVoiceTypes();
    ask.clientBadDates = badDates;
    ask.clientIsHostess = hostess;
    ask.score = date.ClientScore;
    ask.speakerIsClient = true;
    ask.speakerAffluence = Affluence(*client);
    ask.voice = client->SpeechVoice;
    r.clientComment = ChooseComment(tables.comments, ask);
    ask.score = date.CandidateScore;
    ask.speakerIsClient = false;
    ask.speakerAffluence = Affluence(*candidate);
    ask.voice = candidate->SpeechVoice;
    r.candidateComment = ChooseComment(tables.comments, ask);

    RewardInputs in;
    in.outcome = r.outcome;
    in.difficulty = date.Difficulty();
    in.reputation = r.reputationAtStart;
    in.dateNumber = r.dateNumber;
    in.client = SideOf(*client);
    in.candidate = SideOf(*candidate);
    // Drawn on every outcome, so the replay of a date stays in step whatever its end.
    in.experienceDraw = VXToolbox::RandomToolbox::RandomBool(true);
    // Only computed here; the player's balances change when the Credit methods are called. The
    // tips statistic and the online score are updated at once, without waiting for them.
    r.rewards = ComputeRewards(tables, in);
    if (r.rewards.Tips() > 0) player.Stats.UpdateStat(Model::StatStrings::coinsReceivedInTips, r.rewards.Tips());

    if (online) {
        if (IsMatch(r.outcome)) online->SendPostDateScoreUpdate(r.rewards.reputationChange, nullptr);
        else online->SendReputationScoreUpdate(r.rewards.reputationChange, nullptr);
    }
    return true;
}

// Adds a letter about the new couple to the state, at most one for each pair of client and
// candidate. The hostess gets none.
void PostDateAnalysis::CreateCoupleLetter(Model::GameState& state) {
    const auto& client = state.Client();
    const auto& candidate = state.Candidate();
    if (client->IsBelvyTressil()) return;
    for (const auto& letter : state.Letters) {
        // The list holds letters of several kinds; the cast gives null for the others, and the
        // further checks skip letters with an incomplete couple.
        auto couple = std::dynamic_pointer_cast<Model::LetterMatchedCouple>(letter);
        if (couple && couple->MatchedCouple && couple->MatchedCouple->Client && couple->MatchedCouple->Candidate &&
            couple->MatchedCouple->Client->ID() == client->ID() &&
            couple->MatchedCouple->Candidate->ID() == candidate->ID()) {
            Platform::Log::Warning("[PostDateAnalysis] Letter already exists for couple " + client->FirstName() +
                                   " and " + candidate->FirstName() + ". Skipping creation.");
            return;
        }
    }
    Model::CharacterMatcher matcher;
    // The matcher has to be run on the pair before Setup receives it.
    matcher.MatchCharacters(*client, *candidate, &state);
    auto couple = std::make_shared<Model::MatchedCouple>();
    auto history = state.ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
    couple->Setup(client, candidate, matcher, history->NumLiesTold);
    Platform::Log::Message("CREATED MATCH COUPLE LETTER");
    state.Letters.push_back(std::make_shared<Model::LetterMatchedCouple>(couple, &state));
}

// Unlocks achievements that depend on who was matched and on how their dates went. Begin calls it
// only for a match.
void PostDateAnalysis::CheckMatchAchievements(Model::GameState& state) {
    const auto& client = *state.Client();
    const auto& candidate = *state.Candidate();
    auto& achievements = state.Player.Achievements;
    // This one depends on direction: client 1 with candidate 4 counts, client 4 with candidate 1
    // does not.
    if (Affluence(client) == 1 && Affluence(candidate) == 4) achievements.UnlockAchievement("#achievement12");
    // Stereotype pairs count either way round, unlike the affluence check above.
    auto pair = [&](Stereotype a, Stereotype b) {
        return (client.Stereotype == a && candidate.Stereotype == b) ||
               (client.Stereotype == b && candidate.Stereotype == a);
    };
    if (pair(Stereotype::Chic, Stereotype::Edgy)) achievements.UnlockAchievement("#achievement21");
    if (pair(Stereotype::Glam, Stereotype::Arty)) achievements.UnlockAchievement("#achievement22");
    if (pair(Stereotype::Practical, Stereotype::Hipster)) achievements.UnlockAchievement("#achievement23");
    if (pair(Stereotype::Academic, Stereotype::Sporty)) achievements.UnlockAchievement("#achievement24");
    if (pair(Stereotype::Vintage, Stereotype::Geeky)) achievements.UnlockAchievement("#achievement25");
    auto history = state.ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate.ID());
    // Starts true only with three or more dates, and a single punctual one turns it false: late,
    // on time, late fails, as do two late dates.
    bool lateEveryTime = history->Dates.size() >= 3;
    for (const auto& d : history->Dates) lateEveryTime = lateEveryTime && d.WasLate;
    if (lateEveryTime) achievements.UnlockAchievement("#achievement26");
}

// Sends a letter about the date to each of the two characters who is an online friend, so none,
// one or two go out. A SeeAgain outcome sends nothing.
void PostDateAnalysis::SendOnlineLetters(Model::GameState& state, OnlineManager* online) {
    if (_result.outcome == DateOutcome::SeeAgain || !online) return;
    const auto& client = state.Client();
    const auto& candidate = state.Candidate();
    const Model::Date& date = *state.Date;
    auto history = state.ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
    // A copy, with a default entry standing in when there is no current date, so the letters need
    // no null check.
    const Model::DateHistory entry = history->CurrentDate() ? *history->CurrentDate() : Model::DateHistory();
    const std::string gift = date.PreDateInfo && date.PreDateInfo->SelectedGiftID ? *date.PreDateInfo->SelectedGiftID
                                                                                   : std::string();
    // Runs once in each direction, so that each friend is the subject of their own letter and the
    // partner is the other.
    for (const auto& [subject, other] : {std::pair{client, candidate}, std::pair{candidate, client}}) {
        // This check also guarantees that OnlineState is not null when its ID is read below. A
        // skipped character takes no random draw.
        if (!IsOnlineFriend(*subject)) continue;
        auto letter = std::make_shared<Model::LetterOnlineAvatar>(
            Platform::DateTime::UtcNow(), gift, 1 + VXToolbox::RandomToolbox::Next(10, true), state.Online.Username,
            IsOnlineFriend(*other), subject, other, entry, date.ChosenFoodKey, date.MidDateDilemma,
            date.EndDateDilemma, date.MidDateMinigameSuccess, date.EndDateMinigameSuccess, history->NumLiesTold,
            _result.dateNumber, !date.CandidateIgnoreFood(), subject == client);
        online->SendAvatarLetter(subject->OnlineState->ID(), letter, nullptr);
    }
}

// Pays the coins on the first call after Begin and returns true for that call alone, so a caller
// can repeat it without paying twice. The other Credit methods follow the same pattern with their
// own flags, and can be called in any order.
bool PostDateAnalysis::CreditCoins(Model::Player& player) {
    if (!_begun || _coinsCredited) return false;
    _coinsCredited = true;
    player.AddCoins(_result.rewards.TotalCoins());
    return true;
}

// With no pearls to pay, the call still uses up the credit and returns true; true means settled,
// not that something was added.
bool PostDateAnalysis::CreditPearls(Model::Player& player) {
    if (!_begun || _pearlsCredited) return false;
    _pearlsCredited = true;
    if (_result.rewards.pearls > 0) player.AddPearls(_result.rewards.pearls);
    return true;
}

bool PostDateAnalysis::CreditExperience(Model::Player& player) {
    if (!_begun || _experienceCredited) return false;
    _experienceCredited = true;
    if (_result.rewards.experience > 0) player.AddXP(_result.rewards.experience);
    return true;
}

bool PostDateAnalysis::CreditReputation(Model::Player& player) {
    if (!_begun || _reputationCredited) return false;
    _reputationCredited = true;
    // Tests for non-zero instead of positive, so that a loss of reputation is applied too.
    if (_result.rewards.reputationChange != 0) player.AddReputationPoints(_result.rewards.reputationChange);
    return true;
}

std::string PostDateAnalysis::CommentText(const Comment& comment, Model::Gender speakerGender) {
    // Leaves before the first character is read and before the shared speaker gender is touched.
    if (comment.text.empty()) return {};
    // Shared static state, set before the text is looked up and its symbols replaced. It keeps
    // this value after the return.
    Model::GameText::LastSpeakerGender = speakerGender;
    // A leading # marks a key to look up; other text is used as it stands. Both then go through
    // symbol replacement.
    const std::string text =
        comment.text[0] == '#' ? Model::GameText::GetString(comment.text) : comment.text;
    return Model::GameText::ReplaceSymbols(text);
}

} // namespace QOVA::DateAnalysis
