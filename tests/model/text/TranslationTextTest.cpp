/*
 * Checks the texts whose form depends on language, gender or a design table: gender symbols,
 * articles before occupations and interests, and the lettered variants of comments. A test first
 * registers its CSV tables, then sets the strings of a language, and then asks for the finished
 * text. The current strings, the symbol processors and the comment playlist are static, so the
 * fixture resets them before each test and the order of the calls within a test matters.
 */
#include <set>

#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "TextTestSupport.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/TranslationText.h"

using namespace QOVA::Model;

namespace TranslationTextTests {

class TranslationTextTest : public QOVATest::TextTestBase {
protected:
    // The base reset does not name the playlist, so it is cleared here; otherwise the variants
    // used up by one test could change what the next one gets.
    void SetUp() override {
        TextTestBase::SetUp();
        BelvyCommentPlaylist::Clear();
    }
};

TEST_F(TranslationTextTest, GenderSymbolsFollowTheLanguage) {
    // One column per gender. "@g_in" has an empty male cell and no cell at all for n.
    QOVATest::RegisterCsvTable("de_gender_symbols", "symbol,m,f,n\n@g_er,er,sie,xier\n@g_in,,in\n");
    QOVATest::RegisterCsvTable("fr_gender_symbols", "symbol,m,f,n\n@g_il,il,elle,iel\n");
    auto client = MakeCharacter(Gender::NonBinary);
    // The lambda holds its own shared pointer, which keeps the character alive as long as the
    // lookup.
    Lookups().Client = [client] { return client; };
    ApplyLookups();

    SetTranslation(GameLanguage::German, {{"#line", "@g_er ist Künstler@g_in"}});
    EXPECT_EQ(TranslationText::GenderSymbols().size(), 2u);
    // "@g_er" gives "er" and "@g_in" gives nothing, so the line is "er ist Künstler"; its first
    // letter is then made a capital.
    EXPECT_EQ(GameText::GetStringAndReplaceSymbolsWithGender("#line", Gender::Male), "Er ist Künstler");
    EXPECT_EQ(GameText::GetStringAndReplaceSymbolsWithGender("#line", Gender::Female), "Sie ist Künstlerin");
    // A missing cell counts as the empty text.
    EXPECT_EQ(GameText::GetStringAndReplaceSymbolsWithGender("#line", Gender::NonBinary), "Xier ist Künstler");
    GameText::SubjectGender = Gender::Male;
    // The bracket picks the subject for this one symbol: the client is non-binary, so "xier"
    // appears although SubjectGender is Male, and SubjectGender is the same afterwards.
    EXPECT_EQ(GameText::ReplaceSymbols("ok, @g_er[:client] kommt"), "ok, xier kommt");
    EXPECT_EQ(GameText::SubjectGender, Gender::Male);

    // Changing language drops the old symbols.
    SetTranslation(GameLanguage::French, {});
    EXPECT_FALSE(GameText::HasSymbolProcessor("@g_er"));
    EXPECT_TRUE(GameText::HasSymbolProcessor("@g_il"));
    SetEnglish({});
    EXPECT_FALSE(GameText::HasSymbolProcessor("@g_il"));
    EXPECT_TRUE(TranslationText::GenderSymbols().empty());
    // In English the bracket is ordinary text.
    GameText::AddSymbolProcessor("@x", [](std::string& b, std::size_t i) { b.insert(i, "X"); });
    // The processor puts "X" where "@x" stood and the bracket after it remains.
    EXPECT_EQ(GameText::ReplaceSymbols("so @x[:client] b"), "so X[:client] b");
}

TEST_F(TranslationTextTest, MissingGenderTableRegistersNothing) {
    // No es_gender_symbols table is registered here. The language is still set, with an empty
    // symbol list and a line in the log.
    SetTranslation(GameLanguage::Spanish, {});
    EXPECT_TRUE(TranslationText::GenderSymbols().empty());
    EXPECT_TRUE(log.Contains("Tried to retrieve a spreadsheet table named es_gender_symbols"));
}

TEST_F(TranslationTextTest, OccupationArticleInEnglishOnly) {
    // Three cases: "#job1" has an article, "#job2" has a row without one, and "#job3" has no row.
    QOVATest::RegisterCsvTable("occupations", "key,Success,article\n#job1,2,an\n#job2,1\n");
    SetEnglish({{"#job1", "architect"}, {"#job2", "baker"}, {"#job3", "chef"}});
    std::string buffer = "I am !";
    // Index 5 is the place just before "!", so article, space and name go in there and the rest of
    // the buffer moves back.
    TranslationText::ReplaceOccupationInDialogue(GameLanguage::English, buffer, 5, "#job1");
    EXPECT_EQ(buffer, "I am an architect!");
    buffer = "";
    TranslationText::ReplaceOccupationInDialogue(GameLanguage::English, buffer, 0, "#job3");
    EXPECT_EQ(buffer, "chef");
    SetTranslation(GameLanguage::French, {{"#job1", "architecte"}});
    buffer = "";
    // English is still passed, but the strings in use are now French, and the "an" from the table
    // is left out. The argument alone does not bring the article.
    TranslationText::ReplaceOccupationInDialogue(GameLanguage::English, buffer, 0, "#job1");
    EXPECT_EQ(buffer, "architecte");
}

TEST_F(TranslationTextTest, InterestArticles) {
    // The three rows cover a plain article, one that ends in an apostrophe, and none.
    QOVATest::RegisterCsvTable("it_InterestsOccupations", "key,article,name\n#i1,la\n#i2,l'\n#i3\n");
    SetTranslation(GameLanguage::Italian, {{"#i1", "lettura"}, {"#i2", "arrampicata"}, {"#i3", "cucina"}});
    EXPECT_EQ(TranslationText::GetInterestString(GameLanguage::Italian, "#i1", Gender::Male, true), "la lettura");
    // An article is joined with a space, as in "la lettura", unless it ends in an apostrophe.
    EXPECT_EQ(TranslationText::GetInterestString(GameLanguage::Italian, "#i2", Gender::Male, true), "l'arrampicata");
    EXPECT_EQ(TranslationText::GetInterestString(GameLanguage::Italian, "#i3", Gender::Male, true), "cucina");
    EXPECT_EQ(TranslationText::GetInterestString(GameLanguage::Italian, "#i1", Gender::Male, false), "lettura");

    // Spanish texts carry the article themselves, so it is taken off when not wanted. "losa"
    // merely begins with the same letters and "la" has no word after it, so both stay whole.
    SetTranslation(GameLanguage::Spanish, {{"#s1", "los libros"}, {"#s2", "losa"}, {"#s3", "el la"}, {"#s4", "la"}});
    EXPECT_EQ(TranslationText::GetInterestString(GameLanguage::Spanish, "#s1", Gender::Female, false), "libros");
    EXPECT_EQ(TranslationText::GetInterestString(GameLanguage::Spanish, "#s1", Gender::Female, true), "los libros");
    EXPECT_EQ(TranslationText::GetInterestString(GameLanguage::Spanish, "#s2", Gender::Female, false), "losa");
    EXPECT_EQ(TranslationText::GetInterestString(GameLanguage::Spanish, "#s4", Gender::Female, false), "la");
    // The gender passed to the calls stays behind as SubjectGender.
    EXPECT_EQ(GameText::SubjectGender, Gender::Female);

    SetEnglish({{"#e1", "reading"}});
    std::string buffer = "likes ";
    // Index 6 is the end of "likes ", so the text is appended. English adds no article even when
    // one is asked for.
    TranslationText::ReplaceInterestString(GameLanguage::English, buffer, 6, "#e1", Gender::Male, true);
    EXPECT_EQ(buffer, "likes reading");
}

TEST_F(TranslationTextTest, InterestExpandsInsideTheOuterText) {
    QOVATest::RegisterCsvTable("fr_gender_symbols", "symbol,m,f,n\n@g_e,,e,·e\n");
    SetTranslation(GameLanguage::French, {{"#i1", "passionné@g_e de lecture"}, {"#line", "@Hobby, vraiment."}});
    // The processor inserts a text that itself holds a symbol. "passionné@g_e" is resolved with
    // the female gender passed here, giving "passionnée", and the capital comes from its place at
    // the start of the outer line.
    GameText::AddSymbolProcessor("@Hobby", [](std::string& b, std::size_t i) {
        TranslationText::ReplaceInterestString(GameLanguage::French, b, i, "#i1", Gender::Female, true);
    });
    EXPECT_EQ(GameText::GetStringAndReplaceSymbols("#line"), "Passionnée de lecture, vraiment.");
}

TEST_F(TranslationTextTest, CommentsCycleThroughEveryVariant) {
    std::set<std::string> seen;
    // Six calls must give six different letters, a to f, so no variant may repeat before all have
    // been used.
    for (int i = 0; i < 6; ++i) seen.insert(BelvyCommentPlaylist::GetComment("#belvy_map"));
    EXPECT_EQ(seen, (std::set<std::string>{"#belvy_mapa", "#belvy_mapb", "#belvy_mapc", "#belvy_mapd", "#belvy_mape",
                                           "#belvy_mapf"}));
    std::string seventh = BelvyCommentPlaylist::GetComment("#belvy_map");
    EXPECT_TRUE(seen.count(seventh));
}

TEST_F(TranslationTextTest, TranslatedCommentsUseTheTableCount) {
    // The last column sets the number of variants: "#few" has 3, "#none" has no cell and falls
    // back to six, and "#zero" has 0 and gives just the variant "a".
    QOVATest::RegisterCsvTable("belvy_comments", "key,Probability,belvyface,Translation Variants (Number)\n"
                                                 "#few,1/1,happy,3\n#none,1/1,happy\n#zero,1/1,happy,0\n");
    SetTranslation(GameLanguage::German, {});
    std::set<std::string> few;
    // Twice as many calls as variants, so a letter beyond "c" would have the chance to show up.
    for (int i = 0; i < 6; ++i) few.insert(BelvyCommentPlaylist::GetComment("#few"));
    EXPECT_EQ(few, (std::set<std::string>{"#fewa", "#fewb", "#fewc"}));
    EXPECT_TRUE(log.Contains("Num variants 3"));
    std::set<std::string> all;
    for (int i = 0; i < 6; ++i) all.insert(BelvyCommentPlaylist::GetComment("#none"));
    EXPECT_EQ(all.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BelvyCommentPlaylist::GetComment("#zero"), "#zeroa");
    // English ignores the table.
    SetEnglish({});
    // Drops what the German calls left for "#few", so the count below comes from English alone.
    BelvyCommentPlaylist::Clear();
    std::set<std::string> english;
    for (int i = 0; i < 6; ++i) english.insert(BelvyCommentPlaylist::GetComment("#few"));
    EXPECT_EQ(english.size(), 6u);
}

} // namespace TranslationTextTests
