#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "model/text/GameTextStrings.h"

using namespace QOVA::Model;

namespace GameTextStringsTests {

// Many keys, some added again, against a plain map: the table grows many times over, and keys that
// share a slot or only a prefix stay apart.
TEST(GameTextStringsTest, LookupsMatchAPlainMapThroughGrowthAndReplacement) {
    GameTextStrings strings;
    std::map<std::string, std::string> expected;
    for (int i = 0; i < 5000; ++i) {
        std::string key = "#key" + std::to_string(i % 3700);
        std::string text = std::string(static_cast<size_t>(i % 40), 'x') + std::to_string(i);
        strings.AddString(key, text);
        expected[key] = text;
    }
    strings.AddString("", "empty key");
    expected[""] = "empty key";
    strings.AddString("#blank", "");
    expected["#blank"] = "";
    // A text longer than a storage block of its own.
    std::string longText(100000, 'L');
    strings.AddString("#long", longText);
    expected["#long"] = longText;

    EXPECT_EQ(strings.Count(), expected.size());
    for (const auto& [key, text] : expected) {
        const std::string_view* found = strings.GetString(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, text) << key;
    }
    for (const char* missing : {"#key", "#key3700", "#key12 ", "#lon", "#longer", "key1"})
        EXPECT_EQ(strings.GetString(missing), nullptr) << missing;
    EXPECT_EQ(strings.GetSubject("#key1"), nullptr);
}

TEST(GameTextStringsTest, SubjectsAreKeptApartFromTexts) {
    GameTextStrings strings(GameLanguage::French);
    EXPECT_EQ(strings.GetString("#a"), nullptr);
    EXPECT_EQ(strings.GetSubject("#a"), nullptr);
    strings.AddSubject("#a", "client");
    EXPECT_EQ(strings.GetString("#a"), nullptr);
    strings.AddString("#a", "Bonjour");
    strings.AddSubject("#a", "cliente");
    EXPECT_EQ(*strings.GetString("#a"), "Bonjour");
    EXPECT_EQ(*strings.GetSubject("#a"), "cliente");
    EXPECT_EQ(strings.Count(), 1u);
}

// The texts live in the object's own storage: a moved table keeps them, and the emptied one can be
// filled again without touching the other.
TEST(GameTextStringsTest, MovingKeepsTheTextsAndLeavesAnEmptyUsableTable) {
    GameTextStrings from(GameLanguage::German);
    for (int i = 0; i < 100; ++i) from.AddString("#k" + std::to_string(i), "text " + std::to_string(i));
    from.AddSubject("#k1", "kunde");
    GameTextStrings to(std::move(from));
    EXPECT_EQ(to.Language(), GameLanguage::German);
    ASSERT_EQ(to.Count(), 100u);
    EXPECT_EQ(*to.GetString("#k42"), "text 42");
    EXPECT_EQ(*to.GetSubject("#k1"), "kunde");

    EXPECT_EQ(from.Count(), 0u); // NOLINT(bugprone-use-after-move): a moved-from table is empty
    EXPECT_EQ(from.GetString("#k42"), nullptr);
    from.AddString("#k42", "again");
    EXPECT_EQ(*from.GetString("#k42"), "again");
    EXPECT_EQ(*to.GetString("#k42"), "text 42");

    GameTextStrings assigned;
    assigned = std::move(to);
    EXPECT_EQ(*assigned.GetString("#k99"), "text 99");
    EXPECT_EQ(to.GetString("#k99"), nullptr); // NOLINT(bugprone-use-after-move)
}

} // namespace GameTextStringsTests
