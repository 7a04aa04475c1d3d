#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "player_creation/BannedWords.h"
#include "support/LogCapture.h"

using QOVA::BannedWords;
using QOVA::SpreadsheetTable;

namespace BannedWordsTests {

BannedWords WordsFrom(const std::string& csv) {
    BannedWords words;
    words.Load(SpreadsheetTable::FromCSV(csv));
    return words;
}

struct Case {
    const char* table;
    const char* name;
    bool valid;
    const char* cleaned;
};

TEST(BannedWordsTest, NamesAreCleanedByTheFirstWordTheyHold) {
    const Case cases[] = {
        // Found anywhere in the name, in any letter case; every occurrence goes.
        {"word,exact\nxy,false\n", "Maxy", false, "Ma"},
        {"word,exact\nxy,false\n", "XYlaXy", false, "la"},
        {"word,exact\nxy,false\n", "Max", true, "Max"},
        // An exact word only refuses a name equal to it.
        {"word,exact\nxy,true\n", "Maxy", true, "Maxy"},
        {"word,exact\nxy,TRUE\n", "xY", false, ""},
        // Only the first word in table order goes, even when a later one comes first in the name.
        {"word,exact\nzz,false\nxy,false\n", "xyzz", false, "xy"},
        // A word written with capitals in the table still counts.
        {"word,exact\nXy,false\n", "Maxy", false, "Ma"},
        // The first row of a word decides its flag.
        {"word,exact\nxy,true\nxy,false\n", "Maxy", true, "Maxy"},
        // Letters beyond ASCII keep their place around the removed word.
        {"word,exact\nxy,false\n", "Ünxyé", false, "Ün" "é"},
        // No flag column means found anywhere; an empty word is skipped rather than matching everything.
        {"word\nxy\n\n", "Maxy", false, "Ma"},
        {"word,exact\n,false\n", "Max", true, "Max"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " / " + c.name);
        BannedWords words = WordsFrom(c.table);
        std::string cleaned;
        EXPECT_EQ(words.IsStringValid(c.name, cleaned), c.valid);
        EXPECT_EQ(cleaned, c.cleaned);
    }
}

TEST(BannedWordsTest, AFindIsLoggedWithTheWord) {
    BannedWords words = WordsFrom("word,exact\nxy,false\n");
    QOVATest::LogCapture log;
    std::string cleaned;
    EXPECT_FALSE(words.IsStringValid("Maxy", cleaned));
    EXPECT_TRUE(log.Contains("Banned word found: xy"));
}

} // namespace BannedWordsTests
