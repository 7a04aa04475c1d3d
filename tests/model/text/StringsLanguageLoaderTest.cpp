#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "model/text/StringsLanguageLoader.h"

using namespace QOVA::Model;

namespace {

TEST(StringsLanguageLoaderTest, LanguageCodesAndFiles) {
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::French), "fr");
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::German), "de");
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::Italian), "it");
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::Spanish), "es");
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(GameLanguage::English), "en");
    EXPECT_EQ(StringsLanguageLoader::GetCodeForLanguage(static_cast<GameLanguage>(9)), "en");
    auto english = StringsLanguageLoader::GetFileNamesForLanguage(GameLanguage::English);
    ASSERT_EQ(english.size(), 13u);
    EXPECT_EQ(english.front(), "en_CharacterData");
    EXPECT_EQ(english.back(), "en_ScoringProgression");
    EXPECT_EQ(StringsLanguageLoader::GetFileNamesForLanguage(GameLanguage::Italian),
              std::vector<std::string>{"it_all"});
}

TEST(StringsLanguageLoaderTest, EnglishColumns) {
    GameTextStrings strings(GameLanguage::English);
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
    EXPECT_EQ(*strings.GetString("#c"), "#c");
    EXPECT_EQ(*strings.GetString("#d"), "first");
    EXPECT_EQ(*strings.GetString("#e"), "one, two");
    EXPECT_EQ(strings.GetString("#f"), nullptr);
    EXPECT_EQ(strings.GetString("Key"), nullptr);
    EXPECT_EQ(strings.GetSubject("#b"), nullptr);
}

TEST(StringsLanguageLoaderTest, TranslatedColumnsAndResourceKeys) {
    GameTextStrings strings(GameLanguage::German);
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
    EXPECT_EQ(strings.GetString("Greeting Bob a"), nullptr);
    EXPECT_EQ(strings.GetString("#empty"), nullptr);
    EXPECT_EQ(strings.GetString("#blank"), nullptr);
}

} // namespace
