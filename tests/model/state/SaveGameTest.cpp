/*
 * Plays out a rich game, saves it through SaveHelper and checks both what lands on disk and what
 * loads back. PlayedGame makes its game the current one, which the save calls without a data
 * argument then pick up. The tests cover a full round trip in two file forms, damaged and empty
 * slots, a full disk, refused names, rolling backups and two processes writing one slot. Each test
 * has its own save folder, so counts of the files in it can be exact.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "SaveFolderFixture.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/matchmaking/ClientCandidatesListCreator.h"
#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "model/state/StateTestSupport.h"
#include "platform/serialization/DataTreeJson.h"
#include "support/ScopedFullDisk.h"

namespace SaveGameTests {

using namespace QOVA::Model;
using Platform::DataTree;
using Platform::DataTreeJson;
using Platform::DataTreeSerializer;
using VXToolbox::RandomToolbox;

namespace {

// Whole games over the shipped pack, saved into a fresh save folder.
class SaveGameTest : public StateTest::ShippedStateTest {
protected:
    std::string PathOf(const std::string& name) const { return _saves.PathOf(name); }

    // A game after one date that ended "see again", with a second date running, letters and statistics.
    std::shared_ptr<GameState> PlayedGame() {
        // Restarts the shared random source before the game is made, so that draws from it repeat
        // from run to run.
        RandomToolbox::ResetSeed(777, 0);
        auto game = std::make_shared<GameState>();
        GameState::Set(game);
        // Past the onboarding, whose first date renews the lobby without the client.
        game->Player.Stats.UpdateStat("datesCompleted");
        auto& lobby = *game->Lobby;
        EXPECT_GE(lobby.UpdateLobbyList(), 1);
        auto client = lobby.LobbyList.front();
        game->SetClient(client);
        // The game and its client hold the same history object. The round trip compares the two
        // loaded pointers, so separate copies here would defeat that check.
        game->ClientDatingHistory = std::make_shared<ClientDatingHistory>();
        client->GameState->ClientState->DatingHistory = game->ClientDatingHistory;
        EXPECT_TRUE(lobby.UpdateCandidatesListForClient(*client));
        ClientCandidatesListCreator::List list;
        ClientCandidatesListCreator::GetSortedCandidatesListForClient(*client, *game, list);
        EXPECT_GE(list.size(), 2u);

        game->SetCandidate(list[0]);
        game->StartDate(DateVenue::British);
        game->Date->AddStrike(DateStrikeReason::CandidateOpinion);
        game->Date->UpdateCharacterScore(Date::ScoringCharacter::Candidate, 4);
        game->CurrentClientCandidateHistory()->CurrentDate()->Outcome = DateOutcome::SeeAgain;
        game->EndDate();

        // This second date is not ended, so the game is saved with a date in progress and the
        // written tree must hold an object under Date.
        game->SetCandidate(list[1]);
        game->StartDate(DateVenue::French);
        game->Date->UpdateCharacterScore(Date::ScoringCharacter::Client, -2);

        // One letter of each kind; the couple's client is the waiting client, so the save shares it.
        auto couple = std::make_shared<MatchedCouple>();
        couple->Client = client;
        couple->Candidate = list[0];
        couple->ClientMatchScore = 7;
        couple->NumberOfKids = 2;
        couple->CoupleStartDateTime = Platform::DateTime(2024, 5, 17, 9, 0, 0, 0, Platform::DateTimeKind::Utc);
        auto matched = std::make_shared<LetterMatchedCouple>();
        matched->LetterSendDateTime = couple->CoupleStartDateTime.AddHours(1);
        matched->GiftID = 3;
        matched->Read = true;
        matched->MatchedCouple = couple;
        matched->Random2 = true;
        matched->LetterStyleIndex = 2;
        game->Letters.push_back(matched);
        auto avatar = std::make_shared<LetterOnlineAvatar>();
        avatar->Friend = "Sam";
        avatar->GivenGiftKey = "#gift3";
        avatar->DateNumber = 2;
        avatar->DateHistory = DateHistory(DateVenue::Italian, true);
        // The same couple as in the first letter: loading must restore one shared object, not two
        // equal ones.
        avatar->MatchedCouple = couple;
        game->Letters.push_back(avatar);
        auto board = std::make_shared<LetterFriendsLeaderboard>();
        board->IsEndOfWeek = true;
        board->LeaderboardInfoList.emplace_back("#onlineTableMatchesMade", 2, 3, 5, "Ann", "Bob");
        board->LeaderboardInfoList.back().AddReward({LeaderboardRewardType::Pearls, 20});
        game->Letters.push_back(board);
        game->Player.Stats.UpdateStat("salonVisits");
        game->Player.AddXP(35);
        return game;
    }

    ScopedSaveFolder _saves;
};

std::string Text(const DataTree& tree) { return DataTreeJson::ToText(tree, true); }

} // namespace

// Loads one save from two slots, bytes in GameB and JSON text in GameC, and holds both to the same
// checks. The checks on the written tree come first, so that a save lacking its date or history
// can't pass by matching an equally poor copy.
TEST_F(SaveGameTest, AWholeGameRoundTripsInBytesAndInText) {
    auto game = PlayedGame();
    auto data = SaveHelper::MakeSaveData(game);
    DataTree written = DataTreeSerializer::ToTree(*data);
    ASSERT_FALSE(written.is_null());
    ASSERT_TRUE(written["gameState"]["Date"].is_object());
    ASSERT_FALSE(written["gameState"]["ClientDatingHistory"].is_null());

    ASSERT_TRUE(SaveHelper::SaveGame("GameB", *data, true));
    // A successful save also moves the last-save pointer; without that, the answer would be the
    // default GameA.
    EXPECT_EQ(SaveHelper::GetLastSaveFile(), "GameB");
    EXPECT_TRUE(SaveHelper::DoesFileExist("GameB"));

    // The same tree as JSON text in another slot: read by the text fall-back.
    std::ofstream(PathOf("GameC.txt"), std::ios::binary) << DataTreeJson::ToText(written);

    for (const char* slot : {"GameB", "GameC"}) {
        SCOPED_TRACE(slot);
        std::shared_ptr<SaveData> loaded;
        ASSERT_TRUE(SaveHelper::LoadGame(slot, loaded));
        ASSERT_TRUE(loaded && loaded->gameState);
        // Member by member: the loaded game writes exactly the tree the saved one wrote.
        EXPECT_EQ(Text(DataTreeSerializer::ToTree(*loaded)), Text(written));

        const GameState& back = *loaded->gameState;
        EXPECT_EQ(loaded->version, data->version);
        EXPECT_EQ(loaded->lastSaved.Ticks(), data->lastSaved.Ticks());
        ASSERT_NE(back.Client(), nullptr);
        EXPECT_EQ(back.Client()->ID(), game->Client()->ID());
        // Compares pointers, not IDs: the loaded client must be the very object at the front of
        // the lobby.
        EXPECT_EQ(back.Client(), back.LobbyList().front());
        // The client's history and the game's are one object again.
        EXPECT_EQ(back.Client()->GameState->ClientState->DatingHistory, back.ClientDatingHistory);
        EXPECT_EQ(back.ClientDatingHistory->NumDates(), game->ClientDatingHistory->NumDates());
        EXPECT_EQ(back.IDs(), game->IDs());
        EXPECT_EQ(back.TemporaryCharacters.size(), game->TemporaryCharacters.size());
        ASSERT_EQ(back.Letters.size(), 3u);
        // The casts show that each letter came back as its own kind and in the order it was
        // pushed.
        auto matched = std::dynamic_pointer_cast<LetterMatchedCouple>(back.Letters[0]);
        ASSERT_NE(matched, nullptr);
        EXPECT_EQ(matched->GiftID, 3);
        ASSERT_NE(matched->MatchedCouple, nullptr);
        EXPECT_EQ(matched->MatchedCouple->Client, back.Client());
        auto avatar = std::dynamic_pointer_cast<LetterOnlineAvatar>(back.Letters[1]);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->MatchedCouple, matched->MatchedCouple);
        EXPECT_EQ(avatar->DateHistory.Venue, DateVenue::Italian);
        auto board = std::dynamic_pointer_cast<LetterFriendsLeaderboard>(back.Letters[2]);
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->LeaderboardInfoList.size(), 1u);
        ASSERT_TRUE(board->LeaderboardInfoList[0].RewardList.has_value());
        EXPECT_EQ(board->LeaderboardInfoList[0].RewardList->at(0).Value, 20);
        EXPECT_EQ(back.Player.Stats.GetIntStatValue("salonVisits"), game->Player.Stats.GetIntStatValue("salonVisits"));
    }
}

TEST_F(SaveGameTest, SlotFilesFailSafely) {
    QOVATest::LogCapture log;
    // Starts non-null on purpose: a failed load must also reset the pointer, not just return
    // false.
    std::shared_ptr<SaveData> loaded = std::make_shared<SaveData>();
    EXPECT_FALSE(SaveHelper::LoadGame("GameA", loaded)); // no file
    EXPECT_EQ(loaded, nullptr);

    auto game = PlayedGame();
    ASSERT_TRUE(SaveHelper::SaveGame("GameA", true));
    std::ifstream in(PathOf("GameA.txt"), std::ios::binary);
    std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(good.size(), 100u);

    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case overwrites the same slot. The truncated copy begins like a good record, and the
    // third is well-formed JSON whose gameState is an array instead of an object.
    for (const Case& c : std::vector<Case>{{"empty", ""},
                                           {"truncated", good.substr(0, good.size() / 2)},
                                           {"not a save", "{\"gameState\":[1,2]}"},
                                           {"text", "hello"}}) {
        SCOPED_TRACE(c.name);
        std::ofstream(PathOf("GameD.txt"), std::ios::binary) << c.bytes;
        EXPECT_FALSE(SaveHelper::LoadGame("GameD", loaded));
    }

    // A failed write leaves the last good slot and the pointer as they were.
    SaveHelper::SaveLastSaveFile("GameZ");
    {
        // The disk is full just inside this block, so the later load runs normally. The pointer
        // names GameZ, not the slot being saved, so a pointer moved by the failed save would show.
        QOVATest::ScopedFullDisk full;
        EXPECT_FALSE(SaveHelper::SaveGame("GameA", true));
    }
    EXPECT_EQ(SaveHelper::GetLastSaveFile(), "GameZ");
    ASSERT_TRUE(SaveHelper::LoadGame("GameA", loaded));
    EXPECT_TRUE(log.Contains("Failed to save"));

    EXPECT_FALSE(SaveHelper::SaveGame("GameA", false, "/../x"));
    EXPECT_FALSE(std::filesystem::exists(_saves.Path() + "/../x"));
}

// The limit of three counts all slots together: of the backups A, B, A, B, A the first two are
// dropped and the last A, B, A stay.
TEST_F(SaveGameTest, RollingBackupsKeepThreeForAllSlots) {
    auto game = PlayedGame();
    std::set<std::string> seen;
    std::vector<std::string> written; // in the order of writing
    for (const char* slot : {"GameA", "GameB", "GameA", "GameB", "GameA"}) {
        ASSERT_TRUE(SaveHelper::SaveRollingBackup(slot));
        // Listing after each save finds the one new name, which gives the order of writing without
        // relying on the times in the names.
        for (const auto& f : SaveHelper::GetRollingBackupFiles())
            if (seen.insert(f).second) written.push_back(f);
        // The pause gives each backup a later time than the one before, so which is the oldest is
        // never in doubt.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(written.size(), 5u);
    auto files = SaveHelper::GetRollingBackupFiles();
    std::sort(files.begin(), files.end());
    // Skips the first two of the five names, the ones that should be gone. Both lists are sorted
    // because the order of the listing is not relied on.
    std::vector<std::string> newest(written.begin() + 2, written.end());
    std::sort(newest.begin(), newest.end());
    EXPECT_EQ(files, newest);
    std::vector<Platform::DateTime> times;
    for (const auto& f : files) {
        times.push_back(SaveHelper::GetDateTimeFromBackupFile(f));
        EXPECT_EQ(times.back().Kind(), Platform::DateTimeKind::Utc);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(SaveHelper::ReadFile(f, bytes));
        std::shared_ptr<SaveData> backup;
        EXPECT_TRUE(SaveHelper::ReadRecord(bytes, backup, [] { return std::make_shared<SaveData>(); }));
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("lastSave.txt"))); // backups leave the pointer alone
}

TEST_F(SaveGameTest, WithoutAGameNothingIsWrittenOrRemoved) {
    QOVATest::LogCapture log;
    GameState::Set(nullptr);
    // Three backups are already the limit, so a call that made room before looking for a game
    // would leave two.
    for (const char* name : {"GameA.1.backup", "GameA.2.backup", "GameA.3.backup"})
        std::ofstream(PathOf(name)) << "old";
    EXPECT_FALSE(SaveHelper::SaveRollingBackup("GameA"));
    EXPECT_FALSE(SaveHelper::SaveGame("GameA", true));
    EXPECT_EQ(SaveHelper::GetRollingBackupFiles().size(), 3u);
    EXPECT_FALSE(SaveHelper::DoesFileExist("GameA"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("lastSave.txt")));
    EXPECT_TRUE(log.Contains("there is no game state"));
}

TEST_F(SaveGameTest, NamesNotAllowedAreRefusedAndWriteNothing) {
    QOVATest::LogCapture log;
    auto game = PlayedGame();
    // Four names, each refused by three calls, give the twelve messages counted below: one for
    // each refusal.
    for (const char* name : {"My Save 2", "../GameA", "", "a.b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveHelper::SaveGame(name, true));
        EXPECT_FALSE(SaveHelper::SaveRollingBackup(name));
        EXPECT_FALSE(SaveHelper::SaveLastSaveFile(name));
    }
    EXPECT_TRUE(std::filesystem::is_empty(_saves.Path()));
    EXPECT_EQ(log.Count("is not allowed"), 12);
    EXPECT_EQ(SaveHelper::GetLastSaveFile(), "GameA");
}

TEST_F(SaveGameTest, AFailedBackupRemovesNoOlderOne) {
    QOVATest::LogCapture log;
    auto game = PlayedGame();
    // Fills the backups up to the limit, so the next successful one has to displace a file. All
    // three share a slot name, so the pause is also what keeps their file names different.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(SaveHelper::SaveRollingBackup("GameA"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    auto before = SaveHelper::GetRollingBackupFiles();
    // These names differ just in the time part, so sorting them as text puts the oldest in front.
    // The checks at the end rely on that.
    std::sort(before.begin(), before.end());
    {
        QOVATest::ScopedFullDisk full;
        EXPECT_FALSE(SaveHelper::SaveRollingBackup("GameB"));
    }
    auto after = SaveHelper::GetRollingBackupFiles();
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(log.Contains("No space left"));

    // Once the disk has room, the new backup takes the oldest one's place.
    ASSERT_TRUE(SaveHelper::SaveRollingBackup("GameB"));
    after = SaveHelper::GetRollingBackupFiles();
    std::sort(after.begin(), after.end());
    ASSERT_EQ(after.size(), 3u);
    // The oldest is gone and the two newer ones remain, so with a count of three the last place
    // belongs to the new GameB backup. binary_search needs the sort above.
    EXPECT_FALSE(std::binary_search(after.begin(), after.end(), before.front()));
    EXPECT_TRUE(std::binary_search(after.begin(), after.end(), before[1]));
    EXPECT_TRUE(std::binary_search(after.begin(), after.end(), before[2]));
}

// A slot whose record holds no game fails to load, in either form, and the running game goes on.
TEST_F(SaveGameTest, ASlotWithoutAGameFailsAndLeavesTheCurrentGame) {
    auto game = PlayedGame();
    // A snapshot for the comparison at the end: failed loads must not alter the running game, and
    // the pointer check in the loop shows that they don't replace it either.
    DataTree before = DataTreeSerializer::ToTree(*game);
    // Turns readable JSON into the binary form. The result is a string, built from iterators so
    // that zero bytes survive, because the cases mix byte records with plain text.
    auto bytesOf = [](const char* json) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(Platform::DataTreeBinaryPrinter::ToBinary(DataTree::parse(json), bytes).Succeeded());
        return std::string(bytes.begin(), bytes.end());
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c :
         std::vector<Case>{{"empty record", bytesOf("{}")},
                           {"version only", bytesOf(R"({"version":"0"})")},
                           {"null game state",
                            bytesOf(R"({"gameState":null,"lastSaved":"2024-05-17T09:00:00.0000000Z","version":"0"})")},
                           {"empty record as text", "{}"},
                           {"null game state as text", R"({"gameState":null,"version":"0"})"}}) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message from an earlier one can't satisfy the check.
        QOVATest::LogCapture log;
        std::ofstream(PathOf("GameE.txt"), std::ios::binary) << c.bytes;
        std::shared_ptr<SaveData> loaded = std::make_shared<SaveData>();
        EXPECT_FALSE(SaveHelper::LoadGame("GameE", loaded));
        EXPECT_EQ(loaded, nullptr);
        EXPECT_TRUE(log.Contains("holds no game state"));
        EXPECT_EQ(GameState::Current(), game);
    }
    EXPECT_EQ(DataTreeSerializer::ToTree(*game), before);
}

// Two game processes saving one slot at once: whatever the timing, the slot holds one whole save.
TEST_F(SaveGameTest, TwoSaversAtOnceAlwaysLeaveAWholeGame) {
    auto game = PlayedGame();
    auto first = SaveHelper::MakeSaveData();
    DataTree tree;
    std::vector<uint8_t> one, two;
    // Serialised before the XP is added, so the two byte records differ. If they were equal, the
    // comparison in the loop could not reveal a mix of both.
    ASSERT_TRUE(DataTreeSerializer::Serialize(*first, tree).Succeeded());
    ASSERT_TRUE(Platform::DataTreeBinaryPrinter::ToBinary(tree, one).Succeeded());
    game->Player.AddXP(500);
    auto second = SaveHelper::MakeSaveData();
    ASSERT_TRUE(DataTreeSerializer::Serialize(*second, tree).Succeeded());
    ASSERT_TRUE(Platform::DataTreeBinaryPrinter::ToBinary(tree, two).Succeeded());
    ASSERT_NE(one, two);
    const std::string slot = SaveHelper::GetFullPath("GameA", SaveHelper::SlotExtension);
    // A whole file has to be in place before the first fork, or the parent's first read could find
    // no slot.
    ASSERT_TRUE(SaveHelper::WriteFile(slot, one));

    // Starts a child that writes its save eight times, and gives the parent the child's process
    // ID. WriteFile stands to the left of the and, so the remaining writes still run after a
    // failure, yet one failure is enough for exit code 1.
    auto saver = [&](const std::vector<uint8_t>& bytes) {
        pid_t pid = fork();
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < 8; ++i) ok = SaveHelper::WriteFile(slot, bytes) && ok;
            // Ends the child without running destructors or exit handlers. Returning instead would
            // carry on with the test in the child, whose cleanup could take away the folder the
            // parent still uses.
            _exit(ok ? 0 : 1);
        }
        return pid;
    };
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        pid_t a = saver(one);
        pid_t b = saver(two);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        // Read while they write: never a half save.
        for (int look = 0; look < 10; ++look) {
            std::vector<uint8_t> seen;
            ASSERT_TRUE(SaveHelper::ReadFile(slot, seen));
            // Timing decides which save is seen, so either is accepted, but the bytes must match
            // one of them completely.
            ASSERT_TRUE(seen == one || seen == two) << "a mixed or half-written slot of " << seen.size() << " bytes";
        }
        int statusA = 0, statusB = 0;
        // Both writers must be finished before the load below, which checks the slot's final
        // state.
        waitpid(a, &statusA, 0);
        waitpid(b, &statusB, 0);
        // WEXITSTATUS has a meaning just for a child that exited normally, so WIFEXITED is tested
        // first. A child ended by a signal fails here too.
        EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0);
        EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0);
        std::shared_ptr<SaveData> loaded;
        ASSERT_TRUE(SaveHelper::LoadGame("GameA", loaded));
        ASSERT_NE(loaded->gameState, nullptr);
    }
    // The empty braces make an end iterator, so this counts the folder's entries: one, the slot
    // itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_saves.Path()), {}), 1); // no temporary file left
}

} // namespace SaveGameTests
