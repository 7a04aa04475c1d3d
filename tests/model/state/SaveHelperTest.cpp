/*
 * Tests SaveHelper's file layer with small records instead of whole games: reading and writing,
 * the pointer to the last slot, slot names and rolling backups. The tests put files in the folder
 * by hand or through SaveHelper, then check the return values and what the folder holds. Backup
 * names are rebuilt here in the pattern that SaveHelper reads, so a change of that pattern has to
 * be made here as well.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SaveFolderFixture.h"
#include "model/characters/Character.h"
#include "model/state/SaveHelper.h"
#include "platform/AtomicFile.h"
#include "platform/serialization/DataTreeBinaryPrinter.h"
#include "support/ScopedFullDisk.h"

namespace SaveHelperTests {

using Platform::DataTree;
using Platform::DateTime;
using Platform::DateTimeKind;
using QOVA::Model::SaveHelper;

namespace {

// A small saved record standing for the save data.
struct SlotRecord {
    int Score = 0;
    std::string Name = "new";
    // The serialiser finds the members through this schema. The names given here are also the keys
    // that the JSON text cases use.
    static void Describe(Platform::DataTreeSchema<SlotRecord>& s) {
        s.Member("Score", &SlotRecord::Score).Member("Name", &SlotRecord::Name);
    }
};

// Supplies the factory with which ReadRecord makes a new object, so a test passes just the bytes.
// On failure the pointer ends up null.
bool Read(const std::vector<uint8_t>& bytes, std::shared_ptr<SlotRecord>& record) {
    return SaveHelper::ReadRecord(bytes, record, [] { return std::make_shared<SlotRecord>(); });
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Joins slot, time and extension with points. The time is written as its binary number, from which
// GetDateTimeFromBackupFile gets it back.
std::string BackupName(const std::string& slot, const DateTime& time) {
    return slot + "." + std::to_string(time.ToBinary()) + ".backup";
}

// Cuts the paths down to file names and sorts them, so the expected lists don't depend on the
// order of the listing.
std::vector<std::string> BackupNames() {
    std::vector<std::string> names;
    for (const auto& path : SaveHelper::GetRollingBackupFiles())
        names.push_back(std::filesystem::path(path).filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class SaveHelperTest : public SaveFolderTest {};

TEST_F(SaveHelperTest, RecordWrittenInBytesReadsBack) {
    // The name ends in a two-byte UTF-8 character, so text outside ASCII has to come through
    // unchanged as well.
    SlotRecord record{-5, "Zo\xC3\xAB"};
    std::string path = SaveHelper::GetFullPath("GameB", ".txt");
    EXPECT_EQ(path, Folder() + "/GameB.txt");
    ASSERT_TRUE(SaveHelper::WriteRecord(path, record));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(SaveHelper::ReadFile(path, bytes));
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 1); // an object node, no header
    // The integer -5 as the four bytes FB FF FF FF after its tag.
    const std::vector<uint8_t> minusFive{3, 0xFB, 0xFF, 0xFF, 0xFF};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), minusFive.begin(), minusFive.end()), bytes.end());
    std::shared_ptr<SlotRecord> back;
    ASSERT_TRUE(Read(bytes, back));
    EXPECT_EQ(back->Score, -5);
    EXPECT_EQ(back->Name, record.Name);
    EXPECT_FALSE(Exists("GameB.txt.tmp"));
}

TEST_F(SaveHelperTest, ReadingFallsBackToJsonText) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool loads;
        int score;
    };
    // Holds Score alone, so the first case also shows that a record lacking a member still loads.
    std::vector<uint8_t> good = Platform::DataTreeBinaryPrinter::ToBinary(DataTree{{"Score", 3}});
    std::vector<uint8_t> truncated(good.begin(), good.end() - 2);
    // In the third case the JSON is well formed, but a string can't fill the integer Score. The
    // last case begins with 1, the byte that opens an object node, yet what follows is neither a
    // record nor JSON.
    const std::vector<Case> cases = {
        {"bytes", good, true, 3},
        {"JSON text", Bytes("{\"Score\":12,\"Name\":\"x\"}"), true, 12},
        {"JSON text of another shape", Bytes("{\"Score\":\"many\"}"), false, 0},
        {"empty file", {}, false, 0},
        {"truncated bytes", truncated, false, 0},
        {"neither", Bytes("\x01garbage"), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<SlotRecord> record = std::make_shared<SlotRecord>();
        EXPECT_EQ(Read(c.bytes, record), c.loads);
        if (c.loads)
            EXPECT_EQ(record->Score, c.score);
        else
            EXPECT_EQ(record, nullptr);
    }
}

TEST_F(SaveHelperTest, FailedWriteKeepsTheLastGoodFile) {
    QOVATest::LogCapture log;
    std::string path = PathOf("GameA.txt");
    ASSERT_TRUE(SaveHelper::WriteRecord(path, SlotRecord{1, "good"}));
    std::string before = ReadText("GameA.txt");
    {
        // The full disk may cost just the second record; the first must stay byte for byte.
        QOVATest::ScopedFullDisk full;
        EXPECT_FALSE(SaveHelper::WriteRecord(path, SlotRecord{2, "lost"}));
    }
    EXPECT_EQ(ReadText("GameA.txt"), before);
    EXPECT_TRUE(log.Contains("Failed to save " + path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1); // no temporary file left
    // A missing folder is reported too.
    EXPECT_FALSE(SaveHelper::WriteRecord(PathOf("no/such/GameA.txt"), SlotRecord{}));
}

TEST_F(SaveHelperTest, PointerNamesTheLastSlot) {
    EXPECT_EQ(SaveHelper::GetLastSaveFile(), "GameA"); // no file
    ASSERT_TRUE(SaveHelper::SaveLastSaveFile("save_12"));
    EXPECT_EQ(ReadText("lastSave.txt"), "{\"lastSave\":\"save_12\"}");
    EXPECT_EQ(SaveHelper::GetLastSaveFile(), "save_12");

    struct Case {
        const char* text;
        const char* slot;
    };
    // Text that isn't a JSON object with a string under lastSave gives GameA, and so does a string
    // that isn't an allowed slot name. Game-B_2 shows that hyphens and underscores are accepted.
    for (const Case& c : std::vector<Case>{{"{}", "GameA"},
                                           {"not json", "GameA"},
                                           {"", "GameA"},
                                           {"[\"lastSave\"]", "GameA"},
                                           {"{\"lastSave\":12}", "GameA"},
                                           {"{\"lastSave\":\"Game-B_2\"}", "Game-B_2"},
                                           {"{\"lastSave\":\"../../etc/passwd\"}", "GameA"},
                                           {"{\"lastSave\":\"/tmp/x\"}", "GameA"},
                                           {"{\"lastSave\":\"a.b\"}", "GameA"},
                                           {"{\"lastSave\":\"\"}", "GameA"}}) {
        SCOPED_TRACE(c.text);
        QOVATest::LogCapture log;
        WriteText("lastSave.txt", c.text);
        EXPECT_EQ(SaveHelper::GetLastSaveFile(), c.slot);
    }

    SaveHelper::ClearLastSavePointer();
    EXPECT_FALSE(Exists("lastSave.txt"));
    SaveHelper::ClearLastSavePointer(); // nothing to clear: no message
    EXPECT_EQ(SaveHelper::GetLastSaveFile(), "GameA");
}

TEST_F(SaveHelperTest, SlotNamesStayInsideTheSaveFolder) {
    QOVATest::LogCapture log;
    for (const char* name : {"GameA", "save_12", "Slot-3"}) EXPECT_TRUE(SaveHelper::IsValidSlotName(name)) << name;
    // CheckedSlotName replaces a refused name with GameA, while SaveLastSaveFile below rejects the
    // call and leaves the pointer file as it was.
    for (const char* name : {"", "..", "../GameA", "a/b", "a\\b", "a.b", "Game A", "C:", "G\xC3\xA9"})
        EXPECT_EQ(SaveHelper::CheckedSlotName(name), "GameA") << name;
    ASSERT_TRUE(SaveHelper::SaveLastSaveFile("save_12"));
    EXPECT_FALSE(SaveHelper::SaveLastSaveFile("../outside"));
    EXPECT_EQ(ReadText("lastSave.txt"), "{\"lastSave\":\"save_12\"}");
    EXPECT_TRUE(log.Contains("is not allowed"));
    WriteText("GameA.txt", "x");
    EXPECT_TRUE(SaveHelper::DoesFileExist("GameA"));
    EXPECT_TRUE(SaveHelper::DoesFileExist("../with.points.dir/GameA")); // checked, so it is GameA again
    EXPECT_FALSE(SaveHelper::DoesFileExist("GameB"));
}

TEST_F(SaveHelperTest, BackupTimeReadsBackFromTheName) {
    DateTime saved(2024, 5, 17, 9, 30, 15, 250, DateTimeKind::Utc);
    std::string name = BackupName("GameA", saved);
    EXPECT_EQ(name.size(), std::string("GameA.").size() + 19 + std::string(".backup").size());
    DateTime back = SaveHelper::GetDateTimeFromBackupFile(Folder() + "/" + name);
    EXPECT_EQ(back.Ticks(), saved.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // The whole part between the points has to be a number, so 12x is rejected despite its leading
    // digits. MinValue marks a time that can't be read.
    for (const char* unreadable : {"", "old.backup", "GameA.backup", "GameA.12x.backup", "GameA..backup"})
        EXPECT_EQ(SaveHelper::GetDateTimeFromBackupFile(Folder() + "/" + unreadable), DateTime::MinValue())
            << unreadable;
}

TEST_F(SaveHelperTest, OldestBackupGoesFirstOnceThreeExist) {
    DateTime a(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // The oldest time, a, is later written last and under the slot name that sorts last. Its
    // removal therefore shows that the time in the name decides, not the slot or the order of
    // writing.
    DateTime b = a.AddDays(1), c = a.AddDays(2);
    WriteText(BackupName("GameB", b), "b");
    WriteText(BackupName("GameA", c), "c");
    WriteText("GameA.txt", "slot"); // not a backup
    SaveHelper::RemoveOldestRollingBackup();
    EXPECT_EQ(BackupNames().size(), 2u); // two: none removed

    WriteText(BackupName("GameC", a), "a");
    SaveHelper::RemoveOldestRollingBackup();
    EXPECT_EQ(BackupNames(), (std::vector<std::string>{BackupName("GameA", c), BackupName("GameB", b)}));

    // A name without a readable time counts as the oldest of all.
    WriteText(BackupName("GameC", a), "a");
    WriteText("old.backup", "?");
    // Four backups are present now and this call takes away just one, so a, the oldest readable
    // time, stays.
    SaveHelper::RemoveOldestRollingBackup();
    EXPECT_FALSE(Exists("old.backup"));
    EXPECT_TRUE(Exists(BackupName("GameC", a)));
    EXPECT_TRUE(Exists("GameA.txt"));
}

TEST_F(SaveHelperTest, CharactersReadFromASaveAreMadeThroughTheFactory) {
    auto character = QOVA::Model::Character::Create(42);
    character->SetFirstName("Ada");
    std::vector<std::shared_ptr<QOVA::Model::Character>> people{character};
    std::string path = PathOf("people.txt");
    ASSERT_TRUE(SaveHelper::WriteRecord(path, people));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(SaveHelper::ReadFile(path, bytes));
    // Starts after the write, so the last check looks at messages from reading alone.
    QOVATest::LogCapture log;
    std::shared_ptr<std::vector<std::shared_ptr<QOVA::Model::Character>>> back;
    ASSERT_TRUE(SaveHelper::ReadRecord(
        bytes, back, [] { return std::make_shared<std::vector<std::shared_ptr<QOVA::Model::Character>>>(); }));
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ((*back)[0]->ID(), 42);
    // Just the first name was set, and the expected text keeps a space after it.
    EXPECT_EQ((*back)[0]->DisplayName(), "Ada ");
    EXPECT_FALSE(log.Contains("Public constructor"));
}

} // namespace SaveHelperTests
