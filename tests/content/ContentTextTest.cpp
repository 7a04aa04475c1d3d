/*
 * Checks the shipped texts: the English files load, text keys in the loaded tables have an English
 * string, translations use only English keys, and achievement texts are distinct and mention their
 * deed. Each test rescans the content index before it reads anything and then builds its own
 * string store through LoadLanguage, so no test depends on another having run. The table test also
 * loads the whole pack and walks the tables that SpreadsheetConfig names.
 */
#include <map>
#include <regex>
#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/spreadsheet/CSVHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/ContentIndex.h"
#include "platform/MainQueue.h"
#include "platform/TextAssets.h"
#include "support/LogCapture.h"
#include "support/ShippedPack.h"

using QOVA::Model::GameLanguage;
using QOVA::Model::GameTextStrings;
using QOVA::Model::StringsLanguageLoader;

namespace ContentTextTests {

// Gathers all of a language's files into one store. A file that cannot be read is appended to
// missingFiles and the rest still load, so the caller decides whether a gap is a failure. The list
// is not cleared here, so pass a fresh one for each language.
GameTextStrings LoadLanguage(GameLanguage language, std::vector<std::string>& missingFiles) {
    GameTextStrings strings(language);
    for (auto& file : StringsLanguageLoader::GetFileNamesForLanguage(language)) {
        auto text = Platform::TextAssets::ReadNow(file);
        if (!text) {
            missingFiles.push_back(file);
            continue;
        }
        StringsLanguageLoader::AddStringsFromFile(strings, *text);
    }
    return strings;
}

// A text key names a string; colour codes such as "#F7DFCB" also begin with "#".
bool IsTextKey(const std::string& cell) {
    // The pattern is anchored at both ends, so a cell counts only when it is nothing but a key; a
    // sentence with a key inside it is not checked. A digit straight after "#" rules a cell out.
    static const std::regex key("^#[A-Za-z][A-Za-z0-9_]*$");
    // Letters-only colours also fit the key pattern, so length decides: 3, 6 or 8 hex digits make
    // a colour. "#bad" is therefore taken for a colour, while "#fade", with four, is still a key.
    static const std::regex colour("^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$");
    return std::regex_match(cell, key) && !std::regex_match(cell, colour);
}

// Tuning tables whose row keys are ids that are never shown.
const std::set<std::string> kTuningTables{"character_sexuality_generation_probabilities",
                                          "character_non_binary_generation_probabilities", "non_binary_facial"};

// Keys of comments and voiced lines stand in the tables without their variant letter.
bool HasEnglish(const GameTextStrings& english, const std::string& key) {
    // The exact key is tried first, then its first variant: a table cell "#line" is satisfied by
    // "#linea". Variants from "b" onwards are not looked for.
    return english.GetString(key) || english.GetString(key + "a");
}

TEST(ContentText, EveryEnglishSectionFileLoads) {
    Platform::ContentIndex::Rescan();
    std::vector<std::string> missing;
    auto english = LoadLanguage(GameLanguage::English, missing);
    EXPECT_TRUE(missing.empty()) << "missing language file " << (missing.empty() ? "" : missing.front());
    EXPECT_GT(english.Count(), 0u);
    // Each pair probes a low and a high number of one numbered run, so a section that is cut short
    // shows up. The runs differ in their start and padding: "#horoscope0", "#months1",
    // "#perscat01".
    for (const char* key : {"#months1", "#months12", "#horoscope0", "#horoscope11", "#perscat01", "#perscat10",
                            "#convname01", "#convname15", "#stereo00", "#stereo09", "#restaurantDifficulty1",
                            "#restaurantDifficulty3", "#title01", "#title05"})
        EXPECT_NE(english.GetString(key), nullptr) << key;
}

TEST(ContentText, EveryTextKeyOfTheTablesHasAnEnglishString) {
    Platform::ContentIndex::Rescan();
    // Empties the main queue before the pack loads, so that work left by an earlier test in the
    // same process does not mix with this load.
    Platform::MainQueue::Clear();
    QOVATest::LogCapture log;
    std::vector<std::string> missing;
    auto english = LoadLanguage(GameLanguage::English, missing);

    QOVA::SpreadsheetDatabase db;
    // Fatal on failure, because the loop below dereferences the tables without checking them.
    ASSERT_TRUE(QOVATest::LoadShippedPack(db));

    auto config = Platform::TextAssets::ReadNow("SpreadsheetConfig");
    ASSERT_TRUE(config);
    auto rows = QOVA::CSVHelper::LoadCSVFileAs2DArray(*config);
    // Holds the keys already reported, over all tables. It is filled last in the condition below,
    // so only keys without English enter it, and a key used in ten cells fails once, under the
    // first table that uses it.
    std::set<std::string> reported;
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].empty()) continue;
        auto table = db.GetTable(rows[r][0]);
        if (kTuningTables.count(table->name)) continue;
        // The header row names columns, not texts.
        for (int row = 1; row < table->Length(); ++row)
            for (auto& cell : table->Item(row))
                if (IsTextKey(cell) && !HasEnglish(english, cell) && reported.insert(cell).second)
                    ADD_FAILURE() << "table " << table->name << " uses " << cell << ", which has no English string";
    }
}

TEST(ContentText, TranslationsLoadAndNameEnglishKeys) {
    Platform::ContentIndex::Rescan();
    std::vector<std::string> missing;
    auto english = LoadLanguage(GameLanguage::English, missing);
    for (auto language : {GameLanguage::French, GameLanguage::German, GameLanguage::Italian, GameLanguage::Spanish}) {
        // A list for each language, so that a missing file is blamed on the language it belongs
        // to.
        std::vector<std::string> missingTranslation;
        auto strings = LoadLanguage(language, missingTranslation);
        EXPECT_TRUE(missingTranslation.empty()) << StringsLanguageLoader::GetCodeForLanguage(language);
        EXPECT_GT(strings.Count(), 0u) << StringsLanguageLoader::GetCodeForLanguage(language);
        // The raw file is read again because the check needs the row keys as they are written, not
        // the strings made from them.
        auto text = Platform::TextAssets::ReadNow(StringsLanguageLoader::GetCodeForLanguage(language) + "_all");
        if (!text) continue;
        auto rows = QOVA::CSVHelper::LoadCSVFileAs2DArray(*text);
        for (size_t r = 1; r < rows.size(); ++r)
            if (!rows[r].empty() && !rows[r][0].empty()) {
                // The key must match exactly, without the variant fallback of HasEnglish: a
                // translated row names one full key.
                EXPECT_NE(english.GetString(rows[r][0]), nullptr)
                    << StringsLanguageLoader::GetCodeForLanguage(language) << " translates " << rows[r][0]
                    << ", which has no English string";
            }
    }
}

// The achievements unlocked by the screen that sees the deed: the player reads how to earn them from
// the text alone.
TEST(ContentText, AchievementsDescribeTheDeedThatUnlocksThem) {
    Platform::ContentIndex::Rescan();
    std::vector<std::string> missing;
    auto english = LoadLanguage(GameLanguage::English, missing);
    // One achievement and the words its description has to contain.
    struct Case {
        const char* key;
        std::vector<const char*> words;
    };
    // Words are compared with their case: "#achievement12" needs "Match", the later ones "match".
    // When a description is reworded, change its words here too.
    const std::vector<Case> cases = {
        {"#achievement13", {"food", "mouth"}},            // a bite flung into the candidate's mouth
        {"#achievement18", {"tiles", "Hard", "misstep"}}, // the tiles crossed on Hard with no misstep
        {"#achievement19", {"dessert", "50/50", "Hard"}}, // an exact split of the dessert on Hard
        {"#achievement1", {"date", "menu", "late"}},      // the date ends before the menu, not for lateness
        {"#achievement4", {"secret", "first question", "wrong guess"}},
        {"#achievement6", {"last question", "three", "secrets"}},
        {"#achievement7", {"every treatment", "salon"}},
        {"#achievement12", {"Match", "humblest", "richest"}}, // affluence 1 with affluence 4
        {"#achievement21", {"match", "Chic", "Edgy"}},
        {"#achievement22", {"match", "Glam", "Arty"}},
        {"#achievement23", {"match", "Practical", "Hipster"}},
        {"#achievement24", {"match", "Academic", "Sporty"}},
        {"#achievement25", {"match", "Vintage", "Geeky"}},
        {"#achievement26", {"match", "three", "late"}}, // late to each of three or more dates
        {"#achievement28", {"match", "more than 4 strikes"}},
        {"#achievement32", {"secret", "big head"}}, // the three look modes
        {"#achievement33", {"secret", "aliens"}},
        {"#achievement34", {"secret", "elves"}},
    };
    for (const Case& c : cases) {
        // Three strings belong to each achievement: the bare key and the same key with "Name" and
        // "Desc". The bare key must read the same as the "Name" one.
        const std::string key = c.key;
        const std::string_view* name = english.GetString(key + "Name");
        const std::string_view* title = english.GetString(key);
        const std::string_view* description = english.GetString(key + "Desc");
        // All three pointers are dereferenced below, so one missing string ends the test here.
        ASSERT_TRUE(name && title && description) << key;
        EXPECT_EQ(*title, *name) << key;
        // This is a substring search, so "match" is also found in "matches".
        for (const char* word : c.words)
            EXPECT_NE(description->find(word), std::string_view::npos) << key << " \"" << *description << "\"";
    }
}

// Two achievements with one title or one description would look like the same deed twice.
TEST(ContentText, NoTwoAchievementsShareATitleOrADescription) {
    Platform::ContentIndex::Rescan();
    std::vector<std::string> missing;
    auto english = LoadLanguage(GameLanguage::English, missing);
    std::map<std::string, std::string> titles, descriptions;
    // The range covers "#achievement1" to "#achievement34"; an achievement added beyond that needs
    // the bound raised.
    for (int n = 1; n <= 34; ++n) {
        const std::string key = "#achievement" + std::to_string(n);
        const std::string_view* name = english.GetString(key + "Name");
        const std::string_view* description = english.GetString(key + "Desc");
        ASSERT_TRUE(name && description) << key;
        // When the title is already there, emplace keeps the old entry and returns it, so
        // title->second is the earlier key. If 9 repeated the title of 4, the message would name
        // "#achievement9" and "#achievement4". Only identical texts collide; a difference in case
        // or punctuation is enough to pass.
        auto [title, newTitle] = titles.emplace(std::string(*name), key);
        EXPECT_TRUE(newTitle) << key << " and " << title->second << " are both \"" << *name << "\"";
        auto [text, newText] = descriptions.emplace(std::string(*description), key);
        EXPECT_TRUE(newText) << key << " and " << text->second << " both read \"" << *description << "\"";
    }
}

} // namespace ContentTextTests
