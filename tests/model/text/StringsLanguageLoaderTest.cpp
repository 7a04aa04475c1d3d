/*
 * Checks how CSV text becomes entries of a GameTextStrings table. A typical test makes a table for
 * one language, loads a small CSV text into it, then reads it back with GetString and GetSubject,
 * which give a null pointer where nothing was stored. The table's language decides what the third
 * column means: in English it overrides the text, in a translation it names the subject. The first
 * line of each CSV text is the header. The tests share no fixture, so each one builds its own
 * tables.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "model/text/StringsLanguageLoader.h"

using namespace QOVA::Model;

namespace StringsLanguageLoaderTests {

TEST(StringsLanguageLoaderTest, LanguageCodesAndFiles) {
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::French), "fr");
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::German), "de");
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::Italian), "it");
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::Spanish), "es");
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::English), "en");
    // A number cast to the enum falls back to "en" instead of failing.
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(static_cast<GameLanguage>(9)), "en");
    auto english = StringsLanguageLoader::GetFileNamesForLanguage(GameLanguage::English);
    // Stops the test here on a wrong size, before front() and back() could read an empty vector.
    // The checks on both ends also fix the order of the list.
    ASSERT_EQ(english.size(), 13u);
    EXPECT_EQ(english.front(), "en_CharacterData");
    EXPECT_EQ(english.back(), "en_ScoringProgression");
    // A translation can come as one file, where English is split over 13.
    EXPECT_EQ(StringsLanguageLoader::GetFileNamesForLanguage(GameLanguage::Italian),
              std::vector<std::string>{"it_all"});
}

TEST(StringsLanguageLoaderTest, EnglishColumns) {
    GameTextStrings strings(GameLanguage::English);
    // "#a" appears twice and the later row wins. The blank line is skipped, but the row ",,stop",
    // with neither key nor text, ends the reading, so "#f" never loads.
    StringsLanguageLoader::AddStringsFromFile(strings, "Key,Text,Override\n"
                                                       "#a,first\n"
                                                       "#b,first,second\n"
                                                       "#c\n"
                                                       "#d,first,\n"
                                                       "#a,again\n"
                                                       "\n"
                                                       "#e,\"one, two\"\n"
                                                       ",,stop\n"
                                                       "#f,after\n");
    EXPECT_EQ(*strings.GetString("#a"), "again");
    EXPECT_EQ(*strings.GetString("#b"), "second");
    // An English row with a key and no further cell stores the key as its text.
    EXPECT_EQ(*strings.GetString("#c"), "#c");
    // The comma at the end leaves an empty override, which does not replace "first".
    EXPECT_EQ(*strings.GetString("#d"), "first");
    EXPECT_EQ(*strings.GetString("#e"), "one, two");
    EXPECT_EQ(strings.GetString("#f"), nullptr);
    EXPECT_EQ(strings.GetString("Key"), nullptr);
    // "second" was used up as the override, so an English row gets no subject from its third cell.
    EXPECT_EQ(strings.GetSubject("#b"), nullptr);
}

TEST(StringsLanguageLoaderTest, TranslatedColumnsAndResourceKeys) {
    GameTextStrings strings(GameLanguage::German);
    // Maps a key as the file writes it to the key the entry is stored under. Keys that are not in
    // the map, such as "#a", stay as they are.
    StringsLanguageLoader::ResourceKeyMap map{{"Greeting Bob a", "res_123a"}};
    StringsLanguageLoader::AddStringsFromFile(strings,
                                              "Key,Text,Subject\n"
                                              "#a,Hallo\n"
                                              "#b,Willkommen,customers\n"
                                              "Greeting Bob a,Guten Tag,client\n"
                                              "#empty,\n"
                                              "#blank,,client\n",
                                              &map);
    EXPECT_EQ(*strings.GetString("#a"), "Hallo");
    EXPECT_EQ(strings.GetSubject("#a"), nullptr);
    EXPECT_EQ(*strings.GetSubject("#b"), "customers");
    EXPECT_EQ(*strings.GetString("res_123a"), "Guten Tag");
    EXPECT_EQ(*strings.GetSubject("res_123a"), "client");
    // The entry and its subject exist under "res_123a" only; the key written in the file finds
    // nothing.
    EXPECT_EQ(strings.GetString("Greeting Bob a"), nullptr);
    // A translated row without text stores nothing, even when it has a subject as "#blank" does.
    // English differs: there a bare key becomes its own text.
    EXPECT_EQ(strings.GetString("#empty"), nullptr);
    EXPECT_EQ(strings.GetString("#blank"), nullptr);
}

// A text that quotes someone is written with doubled quotes; the whole text is the row's, in English
// and in a translation, whether it was read at once or in two steps.
TEST(StringsLanguageLoaderTest, DoubledQuotesAreOneQuoteOfTheText) {
    // The outer quotes wrap the cell and each doubled quote inside stands for one. The three
    // quotes at the end are therefore one quote of the text followed by the end of the cell;
    // reading them wrongly would swallow the "#plain" row.
    const char* english = "Key,English\n"
                          "#ex,\"Tell the truth: \"\"That's my ex, @exFirstName.\"\"\"\n"
                          "#plain,after\n";
    GameTextStrings strings(GameLanguage::English);
    StringsLanguageLoader::AddStringsFromFile(strings, english);
    EXPECT_EQ(*strings.GetString("#ex"), "Tell the truth: \"That's my ex, @exFirstName.\"");
    EXPECT_EQ(*strings.GetString("#plain"), "after");

    // The subject after the quoted cell shows that the cell ends at the right quote: "client" must
    // not become part of the text.
    const std::string french = "Key,Text,Subject\n#ex,\"Dire la vérité : \"\"C'est mon ex.\"\"\",client\n";
    StringsLanguageLoader::FileRows rows;
    // The two-step way: ReadRows fills the rows, then AddRows takes them together with the same
    // text, so one named string serves both calls.
    StringsLanguageLoader::ReadRows(french, rows);
    GameTextStrings translated(GameLanguage::French);
    StringsLanguageLoader::AddRows(translated, french, rows);
    EXPECT_EQ(*translated.GetString("#ex"), "Dire la vérité : \"C'est mon ex.\"");
    EXPECT_EQ(*translated.GetSubject("#ex"), "client");
}

// Empty cells between commas: each row keeps its place, the rows after it still load.
TEST(StringsLanguageLoaderTest, EmptyCellsLoadAsTheirColumns) {
    GameTextStrings english(GameLanguage::English);
    // The place of an empty cell matters. "#m" has an empty third cell with another cell after it
    // and reads as "", while a row that ends right after the comma, like "#d,first," above, keeps
    // its text.
    StringsLanguageLoader::AddStringsFromFile(english, "Key,Text,Override\n"
                                                       "#k,,\n"
                                                       "#n,,,x\n"
                                                       "#m,first,,x\n"
                                                       "#o,,second\n"
                                                       ",lost,key\n"
                                                       "#after,fine\n");
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"#k", ""}, Case{"#n", ""}, Case{"#m", ""}, Case{"#o", "second"},
                          Case{"#after", "fine"}}) {
        const auto* text = english.GetString(c.key);
        // Ends the test before a null pointer is read, and names the key that failed.
        ASSERT_NE(text, nullptr) << c.key;
        EXPECT_EQ(*text, c.text) << c.key;
    }
    // The row ",lost,key" has text but no key. It is passed over without ending the reading, so
    // "#after" still loads.
    EXPECT_EQ(english.GetString(""), nullptr);

    GameTextStrings german(GameLanguage::German);
    // The same shapes in a translation: an empty text stores no entry at all, and the empty
    // subject of "#s" reads as no subject while its text is kept.
    StringsLanguageLoader::AddStringsFromFile(german, "Key,Text,Subject\n"
                                                      "#k,,\n"
                                                      "#n,,,x\n"
                                                      "#s,Text,,x\n"
                                                      "#after,gut\n");
    EXPECT_EQ(german.GetString("#k"), nullptr);
    EXPECT_EQ(german.GetString("#n"), nullptr);
    EXPECT_EQ(*german.GetString("#s"), "Text");
    EXPECT_EQ(german.GetSubject("#s"), nullptr);
    EXPECT_EQ(*german.GetString("#after"), "gut");
}

} // namespace StringsLanguageLoaderTests
