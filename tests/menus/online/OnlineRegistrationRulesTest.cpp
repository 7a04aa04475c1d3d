/*
 * Checks the rules for a new account without building a menu, by calling the static functions of
 * the sign-in menu. A table of entries runs through CheckRegistration, which gives nothing when
 * all is well and otherwise the text keys of the first problem it meets. The other tests pin down
 * how lengths are counted and that the messages name the same bounds the table tests.
 */
#include <gtest/gtest.h>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "menus/online/OnlineSignInMenuUI.h"
#include "model/text/GameText.h"
#include "support/ShippedTexts.h"

using QOVA::OnlineSignInMenuUI;

namespace {

// The second column decides how a word matches. The first word is found inside a longer name and
// in any letter case, so xDAMNx fails; the second must be the whole name, so bum fails and bumble
// passes.
QOVA::BannedWords Banned() {
    QOVA::BannedWords words;
    words.Load(QOVA::SpreadsheetTable::FromCSV("word,exact\ndamn,false\nbum,true\n"));
    return words;
}

// One row of the table: four entries as typed, and the keys of the problem they should give. The
// description is added to each failure message, since all rows share the same checks.
struct Case {
    const char* what;
    std::string username, email, password, confirm;
    const char* header; // empty when every check passes
    const char* text;
};

} // namespace

TEST(OnlineRegistrationRules, ChecksRunInOrderAndStopAtTheFirstFailure) {
    // Exactly 8 characters with letters, a digit and a special character, so it sits on the lower
    // bound and still passes.
    const std::string good = "Abcdef1!";
    // The order is banned words, name length, e-mail, matching passwords, password length and then
    // its characters. Rows that break several rules show this: bum comes with an empty e-mail and
    // passwords that differ, yet the banned word is what is reported. Likewise short and other are
    // both too short at 5 characters, but the mismatch comes first.
    const Case cases[] = {
        {"a banned word fails before the length", "xDAMNx", "a@b.c", good, good, "#onlineInvalidUsernameHeader",
         "#onlineInvalidUsernameBanned"},
        {"a banned word in a name too short", "bum", "", "", "x", "#onlineInvalidUsernameHeader",
         "#onlineInvalidUsernameBanned"},
        {"an exact-only word inside a longer name passes", "bumble", "a@b.c", good, good, "", ""},
        {"2 characters", "ab", "a@b.c", good, good, "#onlineInvalidUsernameHeader", "#onlineUsernameLengthError"},
        {"3 characters", "abc", "a@b.c", good, good, "", ""},
        {"24 characters", std::string(24, 'a'), "a@b.c", good, good, "", ""},
        {"25 characters", std::string(25, 'a'), "a@b.c", good, good, "#onlineInvalidUsernameHeader",
         "#onlineUsernameLengthError"},
        {"an e-mail with @ and no full stop", "Ann", "ann@example", good, good, "#onlineInvalidEmailHeader",
         "#onlineInvalidEmail"},
        {"an e-mail without @", "Ann", "ann.example.org", good, good, "#onlineInvalidEmailHeader",
         "#onlineInvalidEmail"},
        {"a mismatch before the length", "Ann", "a@b.c", "short", "other", "#onlinePasswordMismatchHeader",
         "#onlinePasswordMismatch"},
        {"a mismatch by letter case", "Ann", "a@b.c", good, "abcdef1!", "#onlinePasswordMismatchHeader",
         "#onlinePasswordMismatch"},
        {"7 characters", "Ann", "a@b.c", "Abcde1!", "Abcde1!", "#onlinePasswordTooShortHeader",
         "#onlinePasswordLengthError"},
        {"21 characters", "Ann", "a@b.c", "Abcdefghijklmnopqr1!x", "Abcdefghijklmnopqr1!x",
         "#onlinePasswordTooLongHeader", "#onlinePasswordLengthError"},
        {"20 characters", "Ann", "a@b.c", "Abcdefghijklmnopqr1!", "Abcdefghijklmnopqr1!", "", ""},
        {"no special character", "Ann", "a@b.c", "Abcdefg1", "Abcdefg1", "#onlineInvalidPasswordHeader",
         "#onlineInvalidPasswordNotSecure"},
        {"no digit", "Ann", "a@b.c", "Abcdefg!", "Abcdefg!", "#onlineInvalidPasswordHeader",
         "#onlineInvalidPasswordNotSecure"},
        {"a space", "Ann", "a@b.c", "Abcdef1 ", "Abcdef1 ", "#onlineInvalidPasswordHeader",
         "#onlineInvalidPasswordChar"},
        {"an @", "Ann", "a@b.c", "Abcdef1@", "Abcdef1@", "#onlineInvalidPasswordHeader", "#onlineInvalidPasswordChar"},
        // The scan stops at the bad character even when the password would also lack a digit.
        {"a bad character before the missing digit", "Ann", "a@b.c", "Abc+defgh", "Abc+defgh",
         "#onlineInvalidPasswordHeader", "#onlineInvalidPasswordChar"},
        {"letters of another script count", "Ann", "a@b.c", "Жжжжжж1!", "Жжжжжж1!", "", ""},
        {"every one of the twelve characters", "Ann", "a@b.c", "a1!#$%^&*()_-.", "a1!#$%^&*()_-.", "", ""},
    };
    const QOVA::BannedWords words = Banned();
    for (const Case& c : cases) {
        const auto problem = OnlineSignInMenuUI::CheckRegistration(words, c.username, c.email, c.password, c.confirm);
        if (std::string(c.header).empty()) {
            EXPECT_FALSE(problem.has_value()) << c.what << ": " << (problem ? problem->TextKey : "");
            continue;
        }
        // Ends the test before the next lines read a problem that is not there.
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_EQ(problem->HeaderKey, c.header) << c.what;
        EXPECT_EQ(problem->TextKey, c.text) << c.what;
    }
}

TEST(OnlineRegistrationRules, LengthsCountSixteenBitUnits) {
    EXPECT_EQ(OnlineSignInMenuUI::TextLength("abc"), 3);
    // Two Cyrillic letters take 4 bytes in UTF-8 but count as 2, so the length is not the byte
    // count. By this measure the six letters, digit and exclamation mark in the table are 8 long
    // and just pass.
    EXPECT_EQ(OnlineSignInMenuUI::TextLength("Жж"), 2);
    // A character beyond the basic plane counts twice, so 2 of them make a 4-long name.
    EXPECT_EQ(OnlineSignInMenuUI::TextLength("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), 4);
}

TEST(OnlineRegistrationRules, LengthMessagesNameTheBounds) {
    // The messages need the shipped texts, while the checks above compare keys and do without
    // them.
    QOVATest::UseShippedTexts();
    const QOVA::BannedWords words = Banned();
    const auto name = OnlineSignInMenuUI::CheckRegistration(words, "ab", "a@b.c", "x", "x");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->Text(), "User names are 3 to 24 characters long.");
    // The confirmation repeats the single character on purpose: a mismatch would be reported
    // before the length was looked at.
    const auto password = OnlineSignInMenuUI::CheckRegistration(words, "Ann", "a@b.c", "x", "x");
    ASSERT_TRUE(password);
    EXPECT_EQ(password->Text(), "Passwords are 8 to 20 characters long.");
    // The strings are shared by the whole process, so they are taken out again for the tests that
    // follow.
    QOVA::Model::GameText::SetStrings(nullptr);
}
