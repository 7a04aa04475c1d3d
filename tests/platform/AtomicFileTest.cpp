/*
 * Tests that AtomicFile::Write replaces a file whole or leaves the old content alone, using real
 * files in a temporary folder. Data goes through a temporary file beside the target, so the tests
 * look at the folder's names as well as the content. They also cover a full disk, a missing
 * folder, and the clearing of leftover temporary files, where a file lock tells a working writer
 * from a dead one.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "support/LogCapture.h"
#include "support/ScopedFullDisk.h"

using Platform::AtomicFile;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Sorted, because directory iteration has no fixed order and the tests compare whole lists.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(AtomicFileTest, TemporaryNamesBelongToOneFile) {
    struct Case {
        const char* name;
        bool temporary;
    };
    // A match is the target's name, a dot, exactly 16 lowercase hex digits and ".tmp". Fifteen
    // digits, a capital F, extra text at either end or another target's name is refused, so a
    // write cannot delete files that are not its own.
    for (const Case& c : std::vector<Case>{{"GameA.txt.0123456789abcdef.tmp", true},
                                           {"GameA.txt.0123456789abcdeF.tmp", false},
                                           {"GameA.txt.tmp", false},
                                           {"GameA.txt.0123456789abcde.tmp", false},
                                           {"GameA.txt.0123456789abcdef.tmpx", false},
                                           {"GameB.txt.0123456789abcdef.tmp", false},
                                           {"xGameA.txt.0123456789abcdef.tmp", false},
                                           {"GameA.txt", false}}) {
        EXPECT_EQ(AtomicFile::IsTemporaryFileOf(c.name, "GameA.txt"), c.temporary) << c.name;
    }
}

TEST(AtomicFileTest, WritesReplaceWholeAndLeaveNoTemporaryFile) {
    QOVATest::TempDir dir;
    std::string path = dir.Path() + "/GameA.txt";
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, std::string_view("first"), error)) << error;
    ASSERT_TRUE(AtomicFile::Write(path, std::string_view("second, longer"), error)) << error;
    EXPECT_EQ(ReadAll(path), "second, longer");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"GameA.txt"});

    {
        // The disk counts as full inside this block alone. The failed write must keep the earlier
        // content and remove its own temporary file.
        QOVATest::ScopedFullDisk full;
        EXPECT_FALSE(AtomicFile::Write(path, std::string_view("lost"), error));
    }
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(path), "second, longer");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"GameA.txt"});

    // A missing parent folder is an error; Write does not create it.
    EXPECT_FALSE(AtomicFile::Write(dir.Path() + "/missing/GameA.txt", std::string_view("x"), error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(AtomicFileTest, AbandonedTemporaryFilesGoOnTheNextWrite) {
    QOVATest::TempDir dir;
    std::string path = dir.Path() + "/GameA.txt";
    const std::string dead = "GameA.txt.00000000000000aa.tmp";
    const std::string live = "GameA.txt.00000000000000bb.tmp";
    const std::string other = "GameB.txt.00000000000000cc.tmp";
    for (const std::string& name : {dead, live, other}) std::ofstream(dir.Path() + "/" + name) << "half a save";
    // A writer still at work holds the lock on its file.
    int held = ::open((dir.Path() + "/" + live).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // An flock lock belongs to the open file, not to the process, so it also blocks a second open
    // of the same file within this test.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, std::string_view("whole"), error)) << error;
    // The unlocked leftover is gone. The locked one stays, and so does the one that belongs to
    // GameB.txt.
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"GameA.txt", live, other}));
    ::close(held);
    // Closing the descriptor released the lock, so this write may clear the second leftover too.
    ASSERT_TRUE(AtomicFile::Write(path, std::string_view("whole again"), error)) << error;
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"GameA.txt", other}));
}
