/*
 * Turns leaderboard standings into the text of a daily or an end-of-week letter. BuildLetterText
 * picks one of two builders; each sorts a copy of the boards, writes about the first two and takes
 * its sentences from table rows chosen by rank and movement. Board sentences go through
 * ProcessText, which refills the one LetterTextSymbols object shared by the whole build. In
 * translated languages a subject provider stays in scope throughout, and a last Expand runs over
 * the complete letter. The result is kept in Text, so the standings must be in place before the
 * first build.
 */
#include "model/letters/LetterFriendsLeaderboard.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "core/toolbox/GameTime.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/letters/LetterFriendsLeaderboardGameTextSubjectProvider.h"
#include "model/letters/LetterSavedTypes.h"
#include "model/letters/LetterSubjectProviderScope.h"
#include "model/letters/LetterTextSymbols.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {
namespace {

using VXToolbox::RandomToolbox;
using VXToolbox::StringToolbox;

// Exists for its initialiser, which registers the letter type with LetterSavedTypes without any
// function having to call it.
const LetterSavedTypes::Registration leaderboardLetterRegistration = LetterSavedTypes::Registration::Of<LetterFriendsLeaderboard>();

} // namespace

LetterFriendsLeaderboard::LeaderboardInfo::LeaderboardInfo(std::string key, std::int32_t currentRank,
                                                           std::int32_t previousRank, std::int32_t playerCount,
                                                           std::string playerAbove, std::string playerBelow)
    : LeaderboardKey(std::move(key)), CurrentRank(currentRank), PreviousRank(previousRank), PlayerCount(playerCount),
      PlayerAbove(std::move(playerAbove)), PlayerBelow(std::move(playerBelow)) {}

void LetterFriendsLeaderboard::LeaderboardInfo::AddReward(const LeaderboardReward& reward) {
    // A board that wins nothing keeps an empty optional, which ProcessText tests before it looks
    // for pearls.
    if (!RewardList) RewardList.emplace();
    RewardList->push_back(reward);
}

std::int32_t LetterFriendsLeaderboard::LeaderboardInfo::PlacesChanged() const {
    // Distance without direction: going from 5 to 2 and from 2 to 5 both give 3. MovedUp tells the
    // two apart.
    return std::abs(CurrentRank - PreviousRank);
}

LetterFriendsLeaderboard::LetterFriendsLeaderboard(Platform::DateTime sendTime, bool isEndOfWeek,
                                                   std::int32_t dayOfWeek)
    : IsEndOfWeek(isEndOfWeek), DayOfWeek(dayOfWeek) {
    LetterSendDateTime = sendTime;
}

std::string LetterFriendsLeaderboard::RowKey(const char* table, std::int32_t row) {
    return GenerationTable::Get(table).Cell(row, 0);
}

std::string LetterFriendsLeaderboard::PlayerFirstName() const {
    const auto& state = GameState::Current();
    // Without a current game state the greeting still gets a name.
    return state ? state->Player.FirstName : std::string("Player");
}

const std::string& LetterFriendsLeaderboard::BuildLetterText() {
    // Standings changed after the first build do not show unless Text is emptied first.
    if (!Text.empty()) return Text;
    const bool translated = IsTranslated();
    std::optional<LetterSubjectProviderScope> scope;
    // Declared outside the condition so that the provider stays in scope until the function
    // returns. ProcessText looks it up through GameText, and the Expand below still runs under it.
    if (translated) scope.emplace(std::make_shared<LetterFriendsLeaderboardGameTextSubjectProvider>());
    LetterTextSymbols symbols(translated);
    std::string text = IsEndOfWeek ? BuildEndOfWeekLetter(symbols) : BuildDailyLetter(symbols);
    // Covers the greeting, day and closing lines too, which no earlier step has expanded.
    if (translated) text = symbols.Expand(text);
    Text = std::move(text);
    return Text;
}

std::string LetterFriendsLeaderboard::BuildEndOfWeekLetter(LetterTextSymbols& symbols) const {
    auto r = [](std::int32_t row) { return GameText::GetString(RowKey(WeeklyTable, row)); };
    std::vector<LeaderboardInfo> boards = LeaderboardInfoList;
    // Puts the best place first: with ranks 4 and 2, the board with rank 2 opens the letter.
    // Boards of equal rank keep their stored order, and LeaderboardInfoList itself is not
    // reordered because this is a copy.
    std::stable_sort(boards.begin(), boards.end(),
                     [](const LeaderboardInfo& a, const LeaderboardInfo& b) { return a.CurrentRank < b.CurrentRank; });
    // Counts over all boards, not just the two written below. A count above 1 gives a second board
    // in last place its own wording.
    const auto lastCount = std::count_if(boards.begin(), boards.end(),
                                         [](const LeaderboardInfo& i) { return i.IsLast(); });

    // Layout of the weekly table: row 1 greets, row 2 introduces, rows 3 to 16 hold the rank
    // sentences and rows 17 to 20 close the letter.
    std::string text = ProcessNameText(symbols, r(1)) + "\n\n" + r(2) + "\n\n";
    if (!boards.empty()) WriteWeeklyRank(text, symbols, boards[0], true, lastCount > 1);
    if (boards.size() >= 2) {
        text += "\n";
        WriteWeeklyRank(text, symbols, boards[1], false, lastCount > 1);
    }
    text += "\n" + r(17) + "\n\n" + r(18) + "\n\n" + r(19) + "\n\n" + r(20) + "\n";
    return text;
}

void LetterFriendsLeaderboard::WriteWeeklyRank(std::string& text, LetterTextSymbols& symbols,
                                               const LeaderboardInfo& info, bool isFirst,
                                               bool bottomOfMultipleTables) const {
    // Each board gets two sentences, picked by top, last or in between and by whether it is
    // written first or second. A second board at rank 6 of 6, with another board also last, takes
    // rows 12 and 16; were it the only last one, it would take 11 and 15.
    std::int32_t first, second;
    if (info.IsTop()) {
        first = isFirst ? 3 : 9;
        second = isFirst ? 6 : 13;
    } else if (info.IsLast()) {
        first = isFirst ? 5 : bottomOfMultipleTables ? 12 : 11;
        second = isFirst ? 8 : bottomOfMultipleTables ? 16 : 15;
    } else {
        first = isFirst ? 4 : 10;
        second = isFirst ? 7 : 14;
    }
    // Weekly letters do not work out movement, so "@lbplaces" is filled with 0 here.
    text += Row(symbols, WeeklyTable, first, info, 0) + " " + Row(symbols, WeeklyTable, second, info, 0);
}

std::string LetterFriendsLeaderboard::BuildDailyLetter(LetterTextSymbols& symbols) const {
    std::vector<LeaderboardInfo> boards = LeaderboardInfoList;
    // One moved board is enough to switch the greeting, day and closing lines to the changed
    // table.
    const bool anyChanged = std::any_of(boards.begin(), boards.end(),
                                        [](const LeaderboardInfo& i) { return i.Changed(); });
    const char* table = anyChanged ? DailyChangedTable : DailySameTable;
    // The biggest move leads, up or down alike: a drop of 4 comes before a climb of 2. If nothing
    // moved, the stored order stands.
    if (anyChanged)
        std::stable_sort(boards.begin(), boards.end(), [](const LeaderboardInfo& a, const LeaderboardInfo& b) {
            return a.PlacesChanged() > b.PlacesChanged();
        });
    auto r = [table](std::int32_t row) { return GameText::GetString(RowKey(table, row)); };

    std::string text = ProcessNameText(symbols, r(1)) + "\n\n" + ProcessDayText(r(2), DayOfWeek) + "\n\n";
    if (!boards.empty()) WriteDailyRank(text, symbols, boards[0], true);
    if (boards.size() >= 2) {
        text += "\n";
        WriteDailyRank(text, symbols, boards[1], false);
    }
    text += "\n\n";
    // The closing lines follow the rank sentences, which fill rows 3 to 16 of the changed table
    // but only rows 3 to 14 of the other. Both tables close with four rows.
    const std::int32_t firstClosing = anyChanged ? 17 : 15;
    for (std::int32_t row = firstClosing; row < firstClosing + 4; ++row) text += r(row) + "\n";
    return text;
}

void LetterFriendsLeaderboard::WriteDailyRank(std::string& text, LetterTextSymbols& symbols,
                                              const LeaderboardInfo& info, bool isFirst) const {
    const bool changed = info.Changed();
    // Chosen for each board, not for the letter: in a letter that opens from the changed table, a
    // second board that did not move still takes its sentences from DailySameTable.
    const char* table = changed ? DailyChangedTable : DailySameTable;
    std::int32_t first, second;
    if (!changed) {
        if (info.IsTop())
            first = 4, second = 7;
        else if (info.IsLast())
            first = 5, second = 8;
        else
            first = 3, second = 6;
        // The second board's rows repeat the first board's layout six rows further on: in last
        // place it takes 11 and 14 instead of 5 and 8.
        if (!isFirst) first += 6, second += 6;
    } else {
        // Top and last place win over the direction of the move; only places in between
        // distinguish up from down, and only in the first sentence. A first board going from 5 to
        // 3 among 6 players takes rows 3 and 7, with 2 as "@lbplaces".
        if (info.IsTop())
            first = isFirst ? 4 : 11, second = isFirst ? 8 : 15;
        else if (info.IsLast())
            first = isFirst ? 6 : 13, second = isFirst ? 9 : 16;
        else {
            first = info.MovedUp() ? (isFirst ? 3 : 10) : (isFirst ? 5 : 12);
            second = isFirst ? 7 : 14;
        }
    }
    const std::int32_t places = info.PlacesChanged();
    text += Row(symbols, table, first, info, places) + " " + Row(symbols, table, second, info, places);
}

std::string LetterFriendsLeaderboard::Row(LetterTextSymbols& symbols, const char* table, std::int32_t row,
                                          const LeaderboardInfo& info, std::int32_t placesChanged) const {
    return ProcessText(symbols, RowKey(table, row), info, placesChanged);
}

std::string LetterFriendsLeaderboard::PlaceText(std::int32_t rank, GameLanguage language) {
    const std::string number = std::to_string(rank);
    switch (language) {
    case GameLanguage::English: return StringToolbox::GetNumberAsOrdinal(rank);
    // Only rank 1 takes "er" in French: 1 gives "1er", 2 gives "2e".
    case GameLanguage::French: return number + (rank == 1 ? "er" : "e");
    case GameLanguage::Italian: return number + "°";
    default: return number;
    }
}

std::string LetterFriendsLeaderboard::ProcessText(LetterTextSymbols& symbols, const std::string& rowKey,
                                                  const LeaderboardInfo& info, std::int32_t placesChanged) const {
    std::string text = GameText::GetString(rowKey);
    // The same object served the sentence before, so it is emptied first; otherwise a reward or
    // neighbour that this board lacks could be filled in from another board.
    symbols.Clear();
    symbols.Add("@lbname", GameText::GetString(info.LeaderboardKey));
    symbols.Add("@lbplaces", std::to_string(placesChanged));
    symbols.Add("@lbposition", PlaceText(info.CurrentRank, GameText::Language()));
    symbols.Add("@lblastposition", PlaceText(info.PreviousRank, GameText::Language()));
    if (info.RewardList) {
        // Takes the first pearls reward and does not add up several. Without one, "@pearls" is not
        // registered at all.
        auto pearls = std::find_if(info.RewardList->begin(), info.RewardList->end(),
                                   [](const LeaderboardReward& r) { return r.Type == LeaderboardRewardType::Pearls; });
        if (pearls != info.RewardList->end()) symbols.Add("@pearls", std::to_string(pearls->Value));
    }
    // A missing neighbour leaves its symbol unregistered instead of registering an empty name.
    if (!info.PlayerAbove.empty()) symbols.AddName("@lbplayerabove", info.PlayerAbove);
    if (!info.PlayerBelow.empty()) symbols.AddName("@lbplayerbelow", info.PlayerBelow);
    text = symbols.Replace(text);
    if (IsTranslated()) {
        // The cast gives null when some other provider is in scope, so the gender is set only on
        // this letter's own provider.
        if (auto* provider = dynamic_cast<LetterFriendsLeaderboardGameTextSubjectProvider*>(
                &GameText::SubjectProvider()))
            provider->SetOtherCharacterGender(Gender::Female);
        // The names stay held until the whole letter is expanded.
        text = symbols.Expand(text, true);
    }
    return text;
}

std::string LetterFriendsLeaderboard::ProcessNameText(LetterTextSymbols& symbols, const std::string& text) const {
    // Drops the symbols of any earlier sentence, leaving the player's name alone. The text is not
    // expanded here; BuildLetterText does that at the end.
    symbols.Clear();
    symbols.AddName("@playerfirstname", PlayerFirstName());
    return symbols.Replace(text);
}

std::string LetterFriendsLeaderboard::ProcessDayText(const std::string& text, std::int32_t day) {
    std::string result = text;
    LetterTextSymbols::ReplaceAll(result, "@day", std::to_string(day));
    return result;
}

namespace {

std::shared_ptr<LetterFriendsLeaderboard> SampleLetter(bool endOfWeek, std::int32_t day, std::int32_t players) {
    auto sent = Platform::DateTime::FromTimePoint(GameTime::UtcNow()).AddHours(-1);
    auto letter = std::make_shared<LetterFriendsLeaderboard>(sent, endOfWeek, day);
    // Two boards, as many as the builders write about. The current and previous ranks are drawn
    // independently, so a sample board may climb, fall or stay.
    for (const char* key : {"#onlineTableMatchesMade", "#onlineTableReputation"}) {
        std::int32_t current = RandomToolbox::Range(1, players + 1);
        std::int32_t previous = RandomToolbox::Range(1, players + 1);
        LetterFriendsLeaderboard::LeaderboardInfo info(key, current, previous, players, "TheGoodGamer",
                                                       "SomeWorsePlayer");
        // Better places win more, but never less than 2 pearls: rank 1 gives 9, rank 3 gives 7,
        // and rank 8 or lower gives 2.
        if (endOfWeek)
            info.AddReward(
                LetterFriendsLeaderboard::LeaderboardReward(LeaderboardRewardType::Pearls, std::max(10 - current, 2)));
        letter->LeaderboardInfoList.push_back(std::move(info));
    }
    return letter;
}

} // namespace

std::shared_ptr<LetterFriendsLeaderboard> LetterFriendsLeaderboard::GenerateRandomDailyLetter() {
    return SampleLetter(false, RandomToolbox::Range(1, 8), 6);
}

std::shared_ptr<LetterFriendsLeaderboard> LetterFriendsLeaderboard::GenerateRandomWeeklyLetter() {
    // The day is 0 because the end-of-week builder does not read it.
    return SampleLetter(true, 0, 10);
}

void LetterFriendsLeaderboard::LeaderboardReward::Describe(Platform::DataTreeSchema<LeaderboardReward>& s) {
    // Member names are passed as strings, so renaming a C++ field does not by itself change its
    // name in the data tree.
    s.Member("Type", &LeaderboardReward::Type).Member("Value", &LeaderboardReward::Value);
}

void LetterFriendsLeaderboard::LeaderboardInfo::Describe(Platform::DataTreeSchema<LeaderboardInfo>& s) {
    s.Member("LeaderboardKey", &LeaderboardInfo::LeaderboardKey)
        .Member("CurrentRank", &LeaderboardInfo::CurrentRank)
        .Member("PreviousRank", &LeaderboardInfo::PreviousRank)
        .Member("PlayerCount", &LeaderboardInfo::PlayerCount)
        .Member("PlayerAbove", &LeaderboardInfo::PlayerAbove)
        .Member("PlayerBelow", &LeaderboardInfo::PlayerBelow)
        .Member("RewardList", &LeaderboardInfo::RewardList);
}

void LetterFriendsLeaderboard::Describe(Platform::DataTreeSchema<LetterFriendsLeaderboard>& s) {
    // Lists what the text is built from; the finished text is not among these members.
    s.Base<LetterOnlineBase>()
        .Member("IsEndOfWeek", &LetterFriendsLeaderboard::IsEndOfWeek)
        .Member("DayOfWeek", &LetterFriendsLeaderboard::DayOfWeek)
        .Member("LeaderboardInfoList", &LetterFriendsLeaderboard::LeaderboardInfoList);
}

} // namespace QOVA::Model
