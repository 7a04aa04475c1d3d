#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/TextAssets.h"
#include "platform/Workers.h"
#include "support/LogCapture.h"

namespace {

void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A small content folder of its own; the real pack's path comes back afterwards.
class ContentFolder : public ::testing::Test {
protected:
    void SetUp() override {
        _saved = Platform::DataFolder::ContentPath();
        Platform::DataFolder::SetContentPath(_dir.Path());
        Platform::ContentIndex::Rescan();
        Platform::MainQueue::Clear();
    }
    void TearDown() override {
        Platform::Workers::SetCount(_workers);
        Platform::MainQueue::Clear();
        Platform::DataFolder::SetContentPath(_saved);
        Platform::ContentIndex::Rescan();
    }
    std::string Root() const { return _dir.Path(); }

private:
    QOVATest::TempDir _dir;
    std::string _saved;
    int _workers = Platform::Workers::Count();
};

} // namespace

TEST(MainQueue, DrainRunsOnlyWhatWasQueuedBefore) {
    Platform::MainQueue::Clear();
    std::vector<int> order;
    Platform::MainQueue::Post([&] {
        order.push_back(1);
        Platform::MainQueue::Post([&] { order.push_back(3); });
    });
    Platform::MainQueue::Post([&] { order.push_back(2); });
    EXPECT_EQ(Platform::MainQueue::Drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(Platform::MainQueue::PendingCount(), 1u);
    Platform::MainQueue::Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainQueue, AThrowingCallbackIsLoggedAndTheRestStillRun) {
    Platform::MainQueue::Clear();
    QOVATest::LogCapture log;
    bool ran = false;
    Platform::MainQueue::Post([] { throw std::runtime_error("boom"); });
    Platform::MainQueue::Post([&] { ran = true; });
    Platform::MainQueue::Drain();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.Contains("boom"));
}

// A place kept in the queue runs in its turn, and the drain that reaches it waits for it.
TEST(MainQueue, AKeptPlaceRunsInItsTurnOnceFilledFromAnotherThread) {
    Platform::MainQueue::Clear();
    std::vector<int> order;
    Platform::MainQueue::Post([&] { order.push_back(1); });
    auto place = Platform::MainQueue::Reserve();
    Platform::MainQueue::Post([&] { order.push_back(3); });
    EXPECT_EQ(Platform::MainQueue::PendingCount(), 3u);
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        Platform::MainQueue::Fill(place, [&] { order.push_back(2); });
    });
    EXPECT_EQ(Platform::MainQueue::Drain(), 3u);
    late.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Platform::MainQueue::PendingCount(), 0u);
}

TEST(MainQueue, APlaceIsFilledOnceAndADroppedPlaceMayStillBeFilled) {
    Platform::MainQueue::Clear();
    std::vector<int> order;
    auto place = Platform::MainQueue::Reserve();
    Platform::MainQueue::Fill(place, [&] { order.push_back(1); });
    Platform::MainQueue::Fill(place, [&] { order.push_back(99); });
    Platform::MainQueue::DrainAll();
    EXPECT_EQ(order, (std::vector<int>{1}));

    auto dropped = Platform::MainQueue::Reserve();
    Platform::MainQueue::Clear();
    Platform::MainQueue::Fill(dropped, [&] { order.push_back(2); });
    EXPECT_EQ(Platform::MainQueue::DrainAll(), 0u);
    EXPECT_EQ(order, (std::vector<int>{1}));
}

namespace {
// Puts the default number of workers back after a test that changed it.
class WorkerCount : public ::testing::Test {
protected:
    void TearDown() override { Platform::Workers::SetCount(_saved); }
    int _saved = Platform::Workers::Count();
};
} // namespace

TEST_F(WorkerCount, JobsRunOnWorkersOrAtOnceWithoutThem) {
    const auto caller = std::this_thread::get_id();
    Platform::Workers::SetCount(0);
    EXPECT_EQ(Platform::Workers::Count(), 0);
    std::thread::id ranOn;
    Platform::Workers::Run([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, caller);

    Platform::Workers::SetCount(3);
    EXPECT_EQ(Platform::Workers::Count(), 3);
    std::atomic<int> done = 0, onCaller = 0;
    for (int i = 0; i < 200; ++i)
        Platform::Workers::Run([&] {
            if (std::this_thread::get_id() == caller) ++onCaller;
            ++done;
        });
    Platform::Workers::Run([] { throw std::runtime_error("a failing job ends only itself"); });
    // Changing the count lets every queued job finish first.
    Platform::Workers::SetCount(1);
    EXPECT_EQ(done.load(), 200);
    EXPECT_EQ(onCaller.load(), 0);
    Platform::Workers::Run([&] { ++done; });
    Platform::Workers::SetCount(0);
    EXPECT_EQ(done.load(), 201);
}

// SDL keeps a thread's error text in storage it frees itself only for threads it made; a worker
// frees it as it ends. (The leak checker of the sanitized build fails the run if one does not.)
TEST_F(WorkerCount, AWorkerThatLeftAnSdlErrorFreesItAsItEnds) {
    Platform::Workers::SetCount(2);
    std::atomic<int> ran = 0;
    for (int i = 0; i < 4; ++i)
        Platform::Workers::Run([&ran, i] {
            SDL_SetError("a job's error %d", i);
            ++ran;
        });
    Platform::Workers::SetCount(0);
    EXPECT_EQ(ran.load(), 4);
}

TEST_F(ContentFolder, AddressesAreFileNamesWithoutExtension) {
    WriteFile(Root() + "/tables/restaurants.csv", "a,b");
    WriteFile(Root() + "/tables/deep/venues.json", "{}");
    WriteFile(Root() + "/.hidden/secret.txt", "x");
    EXPECT_EQ(Platform::ContentIndex::Resolve("restaurants").value_or(""), Root() + "/tables/restaurants.csv");
    EXPECT_EQ(Platform::ContentIndex::Resolve("tables/deep/venues.json").value_or(""),
              Root() + "/tables/deep/venues.json");
    EXPECT_EQ(Platform::ContentIndex::Addresses(), (std::vector<std::string>{"restaurants", "venues"}));
    // No way out of the content folder, and no case folding.
    for (const char* address :
         {"../restaurants", "/etc/passwd", "tables/../tables/restaurants.csv", "Restaurants", "", "secret"}) {
        EXPECT_FALSE(Platform::ContentIndex::Contains(address)) << address;
    }
}

TEST_F(ContentFolder, DuplicateAddressIsLoggedAndTheFirstPathWins) {
    WriteFile(Root() + "/a/names.csv", "first");
    WriteFile(Root() + "/b/names.json", "second");
    QOVATest::LogCapture log;
    EXPECT_EQ(Platform::ContentIndex::Resolve("names").value_or(""), Root() + "/a/names.csv");
    EXPECT_TRUE(log.Contains("Duplicate content address \"names\""));
}

// A scan started ahead answers the first look-up as a scan then would, its notes said by the thread
// that looks up; one of a folder no longer in use is dropped and the folder in use is scanned.
TEST_F(ContentFolder, AScanAheadAnswersTheFirstLookUpOrIsDroppedWhenTheFolderChanged) {
    WriteFile(Root() + "/a/names.csv", "first");
    WriteFile(Root() + "/b/names.json", "second");
    QOVATest::LogCapture log;
    Platform::ContentIndex::ScanAhead();
    EXPECT_EQ(Platform::ContentIndex::Resolve("names").value_or(""), Root() + "/a/names.csv");
    EXPECT_EQ(log.Count("Duplicate content address \"names\""), 1);
    Platform::ContentIndex::ScanAhead(); // scanned already: nothing to do
    EXPECT_EQ(Platform::ContentIndex::Addresses(), (std::vector<std::string>{"names"}));

    QOVATest::TempDir other;
    WriteFile(other.Path() + "/tables/venues.csv", "x");
    Platform::ContentIndex::Rescan();
    Platform::ContentIndex::ScanAhead();
    Platform::DataFolder::SetContentPath(other.Path());
    EXPECT_EQ(Platform::ContentIndex::Addresses(), (std::vector<std::string>{"venues"}));
    EXPECT_FALSE(Platform::ContentIndex::Contains("names"));
    EXPECT_EQ(log.Count("Duplicate content address"), 1);
    Platform::DataFolder::SetContentPath(Root());
}

TEST_F(ContentFolder, PathsAreOrderedPartByPartAndNamesKeepTheirInnerDots) {
    // "a" comes before "a-b" as a folder, though "a-" sorts before "a/" as text.
    WriteFile(Root() + "/a-b/names.json", "second");
    WriteFile(Root() + "/a/names.csv", "first");
    WriteFile(Root() + "/a/pack.tar.gz", "x");
    WriteFile(Root() + "/a/.cache/hidden.txt", "x");
    WriteFile(Root() + "/a/b.c/plain", "x");
    EXPECT_EQ(Platform::ContentIndex::Resolve("names").value_or(""), Root() + "/a/names.csv");
    EXPECT_EQ(Platform::ContentIndex::Resolve("a/b.c/plain").value_or(""), Root() + "/a/b.c/plain");
    EXPECT_EQ(Platform::ContentIndex::Addresses(), (std::vector<std::string>{"names", "pack.tar", "plain"}));
}

TEST_F(ContentFolder, LoadTextCompletesOnTheQueueNeverInline) {
    WriteFile(Root() + "/lang/en_UIText.csv", "key,text\n");
    QOVATest::LogCapture log;
    int calls = 0;
    bool ok = false;
    std::string text;
    Platform::TextAssets::LoadText("en_UIText", [&](bool success, const std::string& t, const std::string&) {
        ++calls;
        ok = success;
        text = t;
    });
    EXPECT_EQ(calls, 0);
    Platform::MainQueue::Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, "key,text\n");
    EXPECT_TRUE(log.Lines().empty());
}

// A batch holds this thread's jobs back until its outermost end, then hands them all over; without
// workers a job still runs at once.
TEST_F(WorkerCount, ABatchHoldsItsJobsUntilItsOutermostEnd) {
    Platform::Workers::SetCount(2);
    std::atomic<int> done = 0;
    {
        Platform::Workers::Batch outer;
        {
            Platform::Workers::Batch inner;
            for (int i = 0; i < 10; ++i) Platform::Workers::Run([&] { ++done; });
        }
        Platform::Workers::Run([&] { ++done; });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(done.load(), 0);
    }
    Platform::Workers::SetCount(0); // lets the queued jobs finish
    EXPECT_EQ(done.load(), 11);

    // Waiting inside one's own batch (a drain reaching a kept place) lets the held jobs go.
    Platform::Workers::SetCount(1);
    {
        Platform::Workers::Batch batch;
        auto place = Platform::MainQueue::Reserve();
        Platform::Workers::Run([place] { Platform::MainQueue::Fill(place, [] {}); });
        Platform::MainQueue::DrainAll();
        EXPECT_EQ(Platform::MainQueue::PendingCount(), 0u);
    }
    Platform::Workers::SetCount(0);

    Platform::Workers::Batch batch;
    Platform::Workers::Run([&] { ++done; });
    EXPECT_EQ(done.load(), 12);
}

// Files read and prepared on workers (or by the main thread while it waits, or at once without
// workers) still complete on the next drain, in the order they were asked for, each prepared before
// its callback.
TEST_F(ContentFolder, PreparedLoadsCompleteInOrderOnTheNextDrain) {
    constexpr int files = 40;
    for (int i = 0; i < files; ++i)
        WriteFile(Root() + "/tables/t" + std::to_string(i) + ".csv", std::string(static_cast<size_t>(i * 997), 'x'));
    Platform::ContentIndex::Rescan();
    for (int workers : {0, 1, 4}) {
        Platform::Workers::SetCount(workers);
        std::vector<size_t> prepared(files, SIZE_MAX);
        std::vector<int> order;
        for (int i = 0; i < files; ++i) {
            Platform::TextAssets::LoadText(
                "t" + std::to_string(i),
                [&, i](bool success, const std::string& text, const std::string&) {
                    EXPECT_TRUE(success);
                    EXPECT_EQ(text.size(), prepared[static_cast<size_t>(i)]) << i;
                    order.push_back(i);
                },
                [&, i](const std::string& text) { prepared[static_cast<size_t>(i)] = text.size(); });
        }
        EXPECT_TRUE(order.empty());
        Platform::MainQueue::Drain();
        ASSERT_EQ(order.size(), static_cast<size_t>(files)) << workers;
        for (int i = 0; i < files; ++i) {
            EXPECT_EQ(order[static_cast<size_t>(i)], i);
            EXPECT_EQ(prepared[static_cast<size_t>(i)], static_cast<size_t>(i * 997));
        }
    }
}

// A file that goes between the scan and the read fails on the drain, with its error logged there and
// nothing prepared.
TEST_F(ContentFolder, AFileGoneBeforeItsReadFailsWithoutPreparing) {
    WriteFile(Root() + "/tables/gone.csv", "x");
    Platform::ContentIndex::Rescan();
    ASSERT_TRUE(Platform::ContentIndex::Contains("gone"));
    std::filesystem::remove(Root() + "/tables/gone.csv");
    QOVATest::LogCapture log;
    bool prepared = false, called = false;
    Platform::TextAssets::LoadText(
        "gone",
        [&](bool success, const std::string& text, const std::string& error) {
            called = true;
            EXPECT_FALSE(success);
            EXPECT_TRUE(text.empty());
            EXPECT_NE(error.find("Could not read text asset \"gone\""), std::string::npos) << error;
        },
        [&](const std::string&) { prepared = true; });
    Platform::MainQueue::Drain();
    EXPECT_TRUE(called);
    EXPECT_FALSE(prepared);
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 1u);
}

TEST_F(ContentFolder, MissingAddressFailsWithAnErrorLog) {
    QOVATest::LogCapture log;
    int calls = 0;
    std::string error;
    Platform::TextAssets::LoadText("nowhere", [&](bool success, const std::string& t, const std::string& e) {
        ++calls;
        EXPECT_FALSE(success);
        EXPECT_TRUE(t.empty());
        error = e;
    });
    EXPECT_EQ(calls, 0);
    Platform::MainQueue::Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(error.find("nowhere"), std::string::npos);
    ASSERT_EQ(log.Texts(Platform::LogLevel::Error).size(), 1u);
}

TEST_F(ContentFolder, NewFilesAppearAfterRescan) {
    EXPECT_FALSE(Platform::ContentIndex::Contains("later"));
    WriteFile(Root() + "/later.txt", "x");
    EXPECT_FALSE(Platform::ContentIndex::Contains("later"));
    Platform::ContentIndex::Rescan();
    EXPECT_EQ(Platform::TextAssets::ReadNow("later").value_or(""), "x");
}

// Whole files come back byte for byte whatever their size: empty, under and over a read buffer,
// with NUL bytes and line ends kept; a file that shrank or grew after the scan reads as it is now.
TEST_F(ContentFolder, WholeFilesReadByteForByte) {
    std::string binary;
    for (int i = 0; i < 70000; ++i) binary.push_back(static_cast<char>(i * 7 % 256));
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""}, {"one", "x"}, {"crlf", "a,b\r\nc,d\r\n"}, {"page", std::string(4096, 'p')}, {"binary", binary},
    };
    for (const auto& [name, text] : files) WriteFile(Root() + "/tables/" + name + ".csv", text);
    for (const auto& [name, text] : files) {
        auto read = Platform::TextAssets::ReadNow(name);
        ASSERT_TRUE(read.has_value()) << name;
        EXPECT_EQ(*read, text) << name;
    }
    WriteFile(Root() + "/tables/page.csv", "short now");
    EXPECT_EQ(Platform::TextAssets::ReadNow("page").value_or(""), "short now");
    WriteFile(Root() + "/tables/one.csv", binary);
    EXPECT_EQ(Platform::TextAssets::ReadNow("one").value_or(""), binary);
}
