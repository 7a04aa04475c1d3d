#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "TextTestSupport.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/Workers.h"

namespace LanguageFilesTests {

using namespace QOVA::Model;

namespace {

// A content folder of language files written by the test, loaded the way the game loads them.
class LanguageFilesTest : public QOVATest::TextTestBase {
protected:
    void SetUp() override {
        TextTestBase::SetUp();
        _saved = Platform::DataFolder::ContentPath();
        Platform::DataFolder::SetContentPath(_dir.Path());
        Platform::ContentIndex::Rescan();
        Platform::MainQueue::Clear();
        std::filesystem::create_directories(_dir.Path() + "/lang");
    }
    void TearDown() override {
        Platform::DataFolder::SetContentPath(_saved);
        Platform::ContentIndex::Rescan();
        Platform::MainQueue::Clear();
        TextTestBase::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(_dir.Path() + "/lang/" + name, std::ios::binary) << text;
        Platform::ContentIndex::Rescan();
    }
    // Every English section file with one row of its own.
    void WriteEnglish(const std::map<std::string, std::string>& replaced = {}) {
        for (const auto& file : StringsLanguageLoader::GetFileNamesForLanguage(GameLanguage::English)) {
            auto it = replaced.find(file);
            Write(file + ".csv", it != replaced.end() ? it->second : "Key,English\n#" + file + "," + file + " text\n");
        }
    }
    // Loads with a new loader, draining the main-thread queue as frames do; whether it called back.
    bool Load(GameLanguage language) {
        bool finished = false;
        StringsLanguageLoader().LoadLanguage(language, [&] { finished = true; });
        for (int i = 0; i < 10 && !finished; ++i) Platform::MainQueue::Drain();
        return finished;
    }

private:
    QOVATest::TempDir _dir;
    std::string _saved;
};

TEST_F(LanguageFilesTest, AllThirteenEnglishFilesCountEvenWhenOneIsEmptyOrMissing) {
    WriteEnglish({{"en_Belvy", ""}});
    std::filesystem::remove(std::filesystem::path(Platform::DataFolder::ContentPath()) / "lang/en_Food.csv");
    Platform::ContentIndex::Rescan();
    QOVATest::LogCapture log;
    ASSERT_TRUE(Load(GameLanguage::English));
    EXPECT_EQ(GameText::GetString("#en_UIText"), "en_UIText text");
    EXPECT_EQ(GameText::GetString("#en_ScoringProgression"), "en_ScoringProgression text");
    EXPECT_EQ(GameText::GetString("#en_Belvy"), "#en_Belvy");
    EXPECT_TRUE(log.Contains("en_Food"));
}

TEST_F(LanguageFilesTest, RowsStoreTheirTextByCellCountAndALineStartingWithTwoCommasEndsTheFile) {
    WriteEnglish({{"en_UIText", "Key,English,Override\n"
                                "#three,second,third\n"
                                "#two,second\n"
                                "#one\n"
                                "#trailing,second,\n"
                                ",,\n"
                                "#after,never read\n"}});
    ASSERT_TRUE(Load(GameLanguage::English));
    EXPECT_EQ(GameText::GetString("#three"), "third");
    EXPECT_EQ(GameText::GetString("#two"), "second");
    EXPECT_EQ(GameText::GetString("#one"), "#one");
    EXPECT_EQ(GameText::GetString("#trailing"), "second");
    EXPECT_EQ(GameText::GetStringOrNull("#after"), std::nullopt);
    EXPECT_EQ(GameText::GetStringOrNull("Key"), std::nullopt);
}

TEST_F(LanguageFilesTest, TranslationsMapPrettyKeysAndEnglishAgainDropsTheTranslation) {
    WriteEnglish({{"en_UIText", "Key,English\n#hello,Hello\n#only,Only English\n"}});
    Write("resources_master.json", R"({"res_1":{"prettyKey":"Greeting"},"res_2":{"prettyKey":"Greeting"},"res_3":{}})");
    Write("fr_all.csv", "Key,Text,Subject\n#hello,Bonjour,client\nGreetingb,Salut\nGreeting,Sans lettre\n#bare\n");
    ASSERT_TRUE(Load(GameLanguage::English));
    ASSERT_TRUE(Load(GameLanguage::French));
    EXPECT_EQ(GameText::Language(), GameLanguage::French);
    EXPECT_EQ(GameText::GetString("#hello"), "Bonjour");
    EXPECT_EQ(GameText::GetString("#only"), "Only English");
    // The first resource holding a pretty key keeps it.
    EXPECT_EQ(GameText::GetString("res_1b"), "Salut");
    EXPECT_EQ(GameText::GetStringOrNull("res_2b"), std::nullopt);
    EXPECT_EQ(GameText::GetString("Greeting"), "Sans lettre");
    EXPECT_EQ(GameText::GetStringOrNull("#bare"), std::nullopt);

    ASSERT_TRUE(Load(GameLanguage::English));
    EXPECT_EQ(GameText::Language(), GameLanguage::English);
    EXPECT_EQ(GameText::GetString("#hello"), "Hello");
}

TEST_F(LanguageFilesTest, ATranslationWithoutResourcesLoadsWithoutTheMapAndLogs) {
    WriteEnglish();
    Write("de_all.csv", "Key,Text\n#en_UIText,Deutsch\nGreetinga,Hallo\n");
    QOVATest::ModelLogCapture log;
    ASSERT_TRUE(Load(GameLanguage::English));
    ASSERT_TRUE(Load(GameLanguage::German));
    EXPECT_TRUE(log.Contains("Failed to load Orva Data resources file. Some translated strings won't display correctly "
                             "as they are using resource pretty keys."));
    EXPECT_EQ(GameText::GetString("#en_UIText"), "Deutsch");
    EXPECT_EQ(GameText::GetString("Greetinga"), "Hallo");

    // A translation file that is missing still calls back; English shows.
    QOVATest::LogCapture quiet;
    ASSERT_TRUE(Load(GameLanguage::Spanish));
    EXPECT_EQ(GameText::GetString("#en_UIText"), "en_UIText text");
}

// Files read ahead are added to their table as they come in, and put in use only when asked:
// at once when every file is in, else when the last one comes.
TEST_F(LanguageFilesTest, APrefetchedLanguageShowsOnlyOnceInstalledWhetherItsFilesCameBeforeOrAfter) {
    for (bool filesFirst : {true, false}) {
        SCOPED_TRACE(filesFirst);
        WriteEnglish({{"en_UIText", "Key,English\n#hello,Hello\n"}});
        ASSERT_TRUE(Load(GameLanguage::English));
        WriteEnglish({{"en_UIText", "Key,English\n#hello,Hello again\n"}});
        StringsLanguageLoader loader;
        loader.Prefetch(GameLanguage::English);
        bool installed = false;
        if (filesFirst) {
            Platform::MainQueue::DrainAll();
            EXPECT_EQ(GameText::GetString("#hello"), "Hello"); // read, not yet in use
            loader.Install([&] { installed = true; });
            EXPECT_TRUE(installed); // every file was in: installed inside the call
        } else {
            loader.Install([&] { installed = true; });
            EXPECT_FALSE(installed);
            Platform::MainQueue::DrainAll();
            EXPECT_TRUE(installed);
        }
        EXPECT_EQ(GameText::GetString("#hello"), "Hello again");
    }
}

// The files are read side by side and filled into the table by whichever thread ends last; a key in
// two files keeps the text of the later file in the language's order all the same.
TEST_F(LanguageFilesTest, AKeyInTwoFilesKeepsTheLaterFilesTextWithAndWithoutWorkers) {
    const int workers = Platform::Workers::Count();
    WriteEnglish({{"en_CharacterData", "Key,English\n#twice,First file\n#once,Only here\n"},
                  {"en_ScoringProgression", "Key,English\n#twice,Last file\n"}});
    for (int count : {0, 1, 3}) {
        SCOPED_TRACE(count);
        Platform::Workers::SetCount(count);
        ASSERT_TRUE(Load(GameLanguage::English));
        EXPECT_EQ(GameText::GetString("#twice"), "Last file");
        EXPECT_EQ(GameText::GetString("#once"), "Only here");
        EXPECT_EQ(GameText::GetString("#en_UIText"), "en_UIText text");
    }
    Platform::Workers::SetCount(workers);
}

} // namespace

// Two languages asked for one after the other, the first still loading: the one asked for last is
// shown, whichever load ends last. Both still call back.
TEST_F(LanguageFilesTest, TheLanguageAskedForLastIsShownWhicheverLoadEndsLast) {
    WriteEnglish({{"en_UIText", "Key,English\n#hello,Hello\n#only,Only English\n"}});
    Write("resources_master.json", R"({"res_1":{"prettyKey":"Greeting"}})");
    Write("fr_all.csv", "Key,Text\n#hello,Bonjour\n");
    ASSERT_TRUE(Load(GameLanguage::English));

    // Asks for both before either ends, then lets them end.
    int called = 0;
    auto askForBoth = [&](GameLanguage first, GameLanguage second) {
        StringsLanguageLoader().LoadLanguage(first, [&] { ++called; });
        StringsLanguageLoader().LoadLanguage(second, [&] { ++called; });
        Platform::MainQueue::DrainAll();
    };

    // French reads the resources first, so English, asked for after it, ends first.
    askForBoth(GameLanguage::French, GameLanguage::English);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(GameText::Language(), GameLanguage::English);
    EXPECT_EQ(GameText::GetString("#hello"), "Hello");

    // An English load overtaken by a translation leaves the translation on screen and still renews
    // the English texts behind it.
    WriteEnglish({{"en_UIText", "Key,English\n#hello,Hello\n#only,Only English renewed\n"}});
    askForBoth(GameLanguage::English, GameLanguage::French);
    EXPECT_EQ(called, 4);
    EXPECT_EQ(GameText::Language(), GameLanguage::French);
    EXPECT_EQ(GameText::GetString("#hello"), "Bonjour");
    EXPECT_EQ(GameText::GetString("#only"), "Only English renewed");
}

} // namespace LanguageFilesTests
