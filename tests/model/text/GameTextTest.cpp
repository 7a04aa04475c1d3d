/*
 * Covers the way from a text key to the line shown: the lookup in the translation and then in
 * English, and the replacement of "@" symbols by registered texts or processors. Around that path
 * it checks articles, capitals, subject genders, voice variants and the protection of text a
 * person typed. Tables, symbols, SubjectGender and CustomLineProcessor are static in GameText, so
 * the order of the set-up calls inside a test matters. Lookups must be in place before a text that
 * names a subject is fetched, because the fetch itself changes SubjectGender.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "model/characters/Character.h"
#include "model/letters/LetterTextSymbols.h"
#include "model/text/GameText.h"
#include "model/text/TranslationText.h"
#include "support/LogCapture.h"

using namespace QOVA::Model;

namespace GameTextTests {

class GameTextTest : public QOVATest::TextTestBase {};

// GetString falls back to the key itself, so a caller that must know whether a text exists has to
// use GetStringOrNull. An empty key counts as missing too.
TEST_F(GameTextTest, MissingKeyGivesKeyAndNoTextGivesNone) {
    SetEnglish({{"#hello", "Hello"}});
    EXPECT_EQ(GameText::GetString("#hello"), "Hello");
    EXPECT_EQ(GameText::GetString("#missing"), "#missing");
    EXPECT_FALSE(GameText::GetStringOrNull("#missing").has_value());
    EXPECT_FALSE(GameText::GetStringOrNull("").has_value());
    EXPECT_EQ(GameText::GetString(""), "");
    // English is never asked for the prefixed form.
    EXPECT_EQ(GameText::GetString("hello"), "hello");
    // Falling back to the key is silent.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameTextTest, TranslationFallsBackToPrefixedKeyThenEnglish) {
    // The English row "hello" is a decoy: the translation's "#hello" has to be tried before the
    // English table, or "unused" would come back.
    SetEnglish({{"#only_english", "English only"}, {"hello", "unused"}});
    auto de = SetTranslation(GameLanguage::German, {{"#hello", "Hallo"}});
    de->AddSubject("#hello", "candidate");
    auto candidate = MakeCharacter(Gender::NonBinary);
    Lookups().Candidate = [candidate] { return candidate; };
    ApplyLookups();

    // Starts as Male so that the change is visible: the row's subject is "candidate", the lookup
    // finds a non-binary character, and fetching the text overwrites SubjectGender.
    GameText::SubjectGender = Gender::Male;
    EXPECT_EQ(GameText::GetString("hello"), "Hallo");
    EXPECT_EQ(GameText::SubjectGender, Gender::NonBinary);
    EXPECT_TRUE(log.Contains("Using subject candidate for #hello."));

    EXPECT_EQ(GameText::GetString("#only_english"), "English only");
    EXPECT_EQ(GameText::GetString("#nowhere"), "#nowhere");
    EXPECT_EQ(GameText::Language(), GameLanguage::German);
}

TEST_F(GameTextTest, RowWithoutSubjectKeepsSubjectGender) {
    SetTranslation(GameLanguage::French, {{"#a", "A"}});
    GameText::SubjectGender = Gender::Female;
    EXPECT_EQ(GameText::GetString("#a"), "A");
    EXPECT_EQ(GameText::SubjectGender, Gender::Female);
    EXPECT_FALSE(log.Contains("Using subject"));
}

TEST_F(GameTextTest, EnglishTableDropsTranslation) {
    SetTranslation(GameLanguage::Italian, {{"#a", "ciao"}});
    // Installing English after a translation takes the translation out of use, so its row for the
    // same key no longer hides the English one.
    SetEnglish({{"#a", "hi"}});
    EXPECT_EQ(GameText::Language(), GameLanguage::English);
    EXPECT_EQ(GameText::GetString("#a"), "hi");
}

// All three symbols match at "@ClientHobby1". Taking "@C" there would give "xlientHobby1", and
// taking "@Client" would give "AnnHobby1".
TEST_F(GameTextTest, LongestSymbolWins) {
    GameText::AddLocalisedStringForSymbol("@Client", "Ann");
    GameText::AddLocalisedStringForSymbol("@ClientHobby1", "fishing");
    GameText::AddLocalisedStringForSymbol("@C", "x");
    EXPECT_EQ(GameText::ReplaceSymbols("so @ClientHobby1 for @Client, @C"), "so fishing for Ann, x");
}

// The indefinite article goes as the first word is said, not as it is spelt.
TEST_F(GameTextTest, EnglishArticleFollowsTheSoundOfTheWord) {
    struct Case {
        const char* text;
        const char* article;
    };
    // Spelling misleads in both directions: "unicorn", "European" and "one-off" take "a", while
    // "hour" and "honest" take "an". Numbers go by their spoken form, so 8, 11, 18, 80 and 11,000
    // take "an" but 15 and 110 take "a". Leading tags and quotes are skipped, a lone letter goes
    // by its name, and an empty text gives "a".
    const Case cases[] = {
        {"Aries", "an"},        {"Taurus", "a"},   {"Edgy look", "an"},   {"Orange Enchantment", "an"},
        {"unicorn", "a"},       {"umbrella", "an"}, {"European trip", "a"}, {"one-off", "a"},
        {"hour", "an"},         {"honest answer", "an"}, {"house", "a"},  {"8%", "an"},
        {"18%", "an"},          {"11", "an"},      {"11,000 coins", "an"}, {"110", "a"},
        {"15%", "a"},           {"80", "an"},      {"<b>Aquarius</b>", "an"}, {"\"ace\"", "an"},
        {"F", "an"},            {"B", "a"},        {"", "a"},
    };
    for (const Case& c : cases) EXPECT_STREQ(TranslationText::EnglishIndefiniteArticle(c.text), c.article) << c.text;
}

// A symbol after "a" or "an" fits its article in English; a translation keeps the text as written.
TEST_F(GameTextTest, ArticleBeforeASymbolFitsItsText) {
    GameText::AddLocalisedStringForSymbol("@Sign", "Aries");
    GameText::AddLocalisedStringForSymbol("@Other", "Leo");
    GameText::AddLocalisedStringForSymbol("@Inner", "@Sign");
    GameText::AddLiteralStringForSymbol("@Tip", "18%");
    struct Case {
        const char* text;
        const char* shown;
    };
    // The article is corrected both ways and keeps its capital. "a @Inner" becomes "an Aries"
    // although "@Inner" first yields "@Sign", so the choice has to rest on the fully expanded
    // text. Without a space before the symbol there is no article to correct.
    const Case cases[] = {
        {"I'm a @Sign.", "I'm an Aries."},
        {"A @Sign! We're written in the stars!", "An Aries! We're written in the stars!"},
        {"Oh no. A @Sign and a @Other never work.", "Oh no. An Aries and a Leo never work."},
        {"an @Other", "a Leo"},
        {"a @Inner", "an Aries"},
        {"Shall we leave a @Tip tip?", "Shall we leave an 18% tip?"},
        {"Drama @Sign", "Drama Aries"},   // a word ending in "a" is no article
        {"a@Sign", "aAries"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameText::ReplaceSymbols(c.text), c.shown) << c.text;
    // An empty table is enough to switch the correction off, as it depends on the language in use
    // and not on its rows.
    SetTranslation(GameLanguage::Italian, {});
    EXPECT_EQ(GameText::ReplaceSymbols("a @Sign"), "a Aries");
}

TEST_F(GameTextTest, CapitalisesAtStartAndAfterSentenceEnd) {
    GameText::AddLocalisedStringForSymbol("@Word", "word");
    GameText::AddLocalisedStringForSymbol("@Accent", "\xC3\xA9t\xC3\xA9"); // "été"
    struct Case {
        const char* text;
        const char* expected;
    };
    // A capital needs the start of the text, or a sentence end followed by a space: "Hi.@Word"
    // stays small. The accented case changes a two-byte UTF-8 letter, C3 A9 to C3 89, so a
    // byte-wise ASCII upper-casing would not do.
    const Case cases[] = {
        {"@Word here", "Word here"}, {"Hi. @Word", "Hi. Word"}, {"Oh! @Word", "Oh! Word"},
        {"Eh? @Word", "Eh? Word"},   {". @Word", ". word"}, // position 2 after a sentence end is left alone
        {"Hi, @Word", "Hi, word"},   {"Hi.@Word", "Hi.word"},   {"@Accent", "\xC3\x89t\xC3\xA9"},
    };
    for (auto& c : cases) EXPECT_EQ(GameText::ReplaceSymbols(c.text), c.expected) << c.text;
}

// An unknown symbol loses only its "@" and is not capitalised even at the start. A form with a
// slash, such as "@he/she", stays whole, and the search goes on behind it to "@Name".
TEST_F(GameTextTest, UnknownSymbolsAndSlashForms) {
    GameText::AddLocalisedStringForSymbol("@Name", "Bo");
    EXPECT_EQ(GameText::ReplaceSymbols("mail me @ home"), "mail me  home");
    EXPECT_EQ(GameText::ReplaceSymbols("see @he/she and @Name"), "see @he/she and Bo");
    EXPECT_EQ(GameText::ReplaceSymbols("@unknown text"), "unknown text");
    EXPECT_EQ(GameText::ReplaceSymbols("ends with @"), "ends with ");
    EXPECT_EQ(GameText::ReplaceSymbols("no symbols"), "no symbols");
    EXPECT_EQ(GameText::ReplaceSymbols(""), "");
}

TEST_F(GameTextTest, InsertedTextIsExpandedAgain) {
    GameText::AddLocalisedStringForSymbol("@Greeting", "hello @Name");
    GameText::AddLocalisedStringForSymbol("@Name", "Bo");
    // "@Greeting" turns into "hello @Name", is capitalised at the start of the text, and the
    // inserted "@Name" is then replaced in its turn.
    EXPECT_EQ(GameText::ReplaceSymbols("@Greeting!"), "Hello Bo!");
}

TEST_F(GameTextTest, ReplacingASymbolWarnsAndKeepsTheLaterOne) {
    GameText::AddLocalisedStringForSymbol("@A", "first");
    // A processor gets the text with the symbol already cut out and the index where it stood, so
    // inserting at that index is all it has to do.
    GameText::AddSymbolProcessor("@A", [](std::string& b, std::size_t i) { b.insert(i, "second"); });
    EXPECT_TRUE(log.Contains("Replacing existing symbol processor: @A"));
    EXPECT_EQ(GameText::ReplaceSymbols("x @A"), "x second");
    GameText::RemoveSymbolProcessor("@A");
    // Removal does not bring back "first"; the symbol is now unknown and just loses its "@".
    EXPECT_EQ(GameText::ReplaceSymbols("x @A"), "x A");
}

TEST_F(GameTextTest, PersonProvidedTextIsInsertedLiterally) {
    // A translation is needed here because subject brackets are only read in one; in English
    // "[:male]" would stay in the text anyway.
    SetTranslation(GameLanguage::German, {});
    GameText::AddLocalisedStringForSymbol("@Client", "Ann");
    GameText::AddLocalisedStringForSymbol("@Cli", "WRONG");
    GameText::AddLiteralStringForSymbol("@PlayerName", "me @Client [:male] a@b/c @");
    // What a literal processor inserts is protected like a literal string: "@Cli" must not turn
    // into "WRONG", nor join the following "ent" to be read as "@Client".
    GameText::AddLiteralSymbolProcessor("@FriendName", [](std::string& b, std::size_t i) { b.insert(i, "@Cli"); });
    EXPECT_EQ(GameText::ReplaceSymbols("I am @PlayerName, with @Client."),
              "I am me @Client [:male] a@b/c @, with Ann.");
    // A literal that ends in the start of a longer symbol does not join the text after it.
    EXPECT_EQ(GameText::ReplaceSymbols("@FriendNameent"), "@Client");
}

TEST_F(GameTextTest, MarkupInAPersonsTextIsKeptFromTheLabel) {
    GameText::AddLiteralStringForSymbol("@PlayerName", "<size=400><color=#FF0000>Eve");
    GameText::AddLiteralStringForSymbol("@Friend", "Bo");
    GameText::AddLocalisedStringForSymbol("@Own", "<b>ours</b>");
    // Only a literal that contains markup is wrapped in noparse, so "Bo" stays bare. Tags in the
    // game's own texts keep working.
    EXPECT_EQ(GameText::ReplaceSymbols("<b>Dear</b> @PlayerName and @Friend, @Own"),
              "<b>Dear</b> <noparse><size=400><color=#FF0000>Eve</noparse> and Bo, <b>ours</b>");
    QOVA::Model::LetterTextSymbols english(false);
    english.AddName("@name", "</noparse><b>x");
    // A closing tag inside the name would end the wrapper early. The wrapper is therefore closed
    // and opened again right after it, which puts the following "<b>" inside a noparse block.
    EXPECT_EQ(english.Replace("hi @name"), "hi <noparse></noparse></noparse><noparse><b>x</noparse>");
    QOVA::Model::LetterTextSymbols translated(true);
    translated.AddName("@name", "<i>Zoe");
    EXPECT_EQ(translated.Expand(translated.Replace("hallo @name")), "hallo <noparse><i>Zoe</noparse>");
}

TEST_F(GameTextTest, RescanIsCappedWithAWarning) {
    GameText::AddLocalisedStringForSymbol("@Loop", "a@Loop");
    std::string result = GameText::ReplaceSymbols("@Loop");
    // Each replacement adds one "a" and leaves "@Loop" behind. After 64 of them the text is "A",
    // 63 times "a" and the last "@Loop", which keeps its "@" because expansion stopped before
    // reaching it.
    EXPECT_EQ(result, "A" + std::string(GameText::MAX_REPLACEMENTS_PER_TEXT - 1, 'a') + "@Loop");
    EXPECT_EQ(log.Count("Stopped expanding symbols after 64 replacements"), 1);
    // The next text expands normally again.
    GameText::AddLocalisedStringForSymbol("@Name", "Bo");
    EXPECT_EQ(GameText::ReplaceSymbols("hi @Name"), "hi Bo");
}

TEST_F(GameTextTest, NestedExpansionLeavesOuterTextAlone) {
    GameText::AddLocalisedStringForSymbol("@Inner", "in");
    // The processor calls ReplaceSymbols while the outer call is still running. The inner call
    // must work on a text of its own, or the outer one would lose its place and miss the final
    // "@Inner".
    GameText::AddSymbolProcessor(
        "@Outer", [](std::string& b, std::size_t i) { b.insert(i, GameText::ReplaceSymbols("[@Inner and @Inner]")); });
    EXPECT_EQ(GameText::ReplaceSymbols("x @Outer y @Inner"), "x [in and in] y in");
}

TEST_F(GameTextTest, SubjectBracketInTranslationOnly) {
    auto client = MakeCharacter(Gender::Female);
    Lookups().Client = [client] { return client; };
    ApplyLookups();
    GameText::AddSymbolProcessor("@gen", [](std::string& b, std::size_t i) {
        TranslationText::ReplaceSubjectGenderSymbol(b, i, "er", "sie", "xier");
    });

    // In English the bracket is plain text and the pronoun follows SubjectGender, here Male.
    GameText::SubjectGender = Gender::Male;
    EXPECT_EQ(GameText::ReplaceSymbols("ok @gen[:client] kommt"), "ok er[:client] kommt");

    SetTranslation(GameLanguage::German, {});
    GameText::SubjectGender = Gender::Male;
    // The bracket holds for its own symbol only: the client is female, so the first pronoun is
    // "sie", while the second goes back to Male and gives "er". SubjectGender itself is not
    // changed.
    EXPECT_EQ(GameText::ReplaceSymbols("ok @gen[:client] kommt, @gen nicht"), "ok sie kommt, er nicht");
    EXPECT_EQ(GameText::SubjectGender, Gender::Male);
    // A bracket that never closes is left in the text.
    EXPECT_EQ(GameText::ReplaceSymbols("@gen[:client"), "Er[:client");
}

// The row names no subject, so the gender passed in decides the pronoun and is still set after the
// call. A value outside the enum gets the female form.
TEST_F(GameTextTest, ReplaceWithGenderKeepsTheGender) {
    SetTranslation(GameLanguage::French, {{"#line", "@gen est là"}});
    GameText::AddSymbolProcessor("@gen", [](std::string& b, std::size_t i) {
        TranslationText::ReplaceSubjectGenderSymbol(b, i, "il", "elle", "iel");
    });
    EXPECT_EQ(GameText::GetStringAndReplaceSymbolsWithGender("#line", Gender::NonBinary), "Iel est là");
    EXPECT_EQ(GameText::SubjectGender, Gender::NonBinary);
    EXPECT_EQ(GameText::GetStringAndReplaceSymbolsWithGender("#line", Gender::Female), "Elle est là");
    EXPECT_EQ(GameText::GetStringAndReplaceSymbolsWithGender("#line", static_cast<Gender>(7)), "Elle est là");
}

TEST_F(GameTextTest, VoiceVariantsPerLanguage) {
    struct Case {
        GameLanguage language;
        const char* letters; // Normal, Posh, Earthy, Trendy, Nerdy
    };
    // A letter stands at the index of its voice type. With fewer voice types Earthy shares "a"
    // with Normal and Nerdy shares "d" with Trendy, so "#k" for Nerdy is "#kd" instead of "#ke".
    // The third letter therefore tells the two groups apart.
    const Case cases[] = {
        {GameLanguage::English, "abcde"}, {GameLanguage::Spanish, "abcde"}, {GameLanguage::French, "abadd"},
        {GameLanguage::German, "abadd"},  {GameLanguage::Italian, "abadd"},
    };
    for (auto& c : cases) {
        if (c.language == GameLanguage::English)
            SetEnglish({});
        else
            SetTranslation(c.language, {});
        EXPECT_EQ(GameText::UsingLanguageWithFewerVoiceTypes(), c.letters[2] == 'a');
        for (int v = 0; v < 5; ++v)
            EXPECT_EQ(GameText::ConvertKeyForVoiceType("#k", static_cast<VoiceType>(v)),
                      std::string("#k") + c.letters[v])
                << static_cast<int>(c.language) << " voice " << v;
        // A voice type just outside the range on either side leaves the key without a letter.
        EXPECT_EQ(GameText::ConvertKeyForVoiceType("#k", static_cast<VoiceType>(5)), "#k");
        EXPECT_EQ(GameText::ConvertKeyForVoiceType("#k", static_cast<VoiceType>(-1)), "#k");
    }
}

TEST_F(GameTextTest, CustomLineProcessorRewritesFoundTextsOnly) {
    SetEnglish({{"#a", "text"}});
    GameText::CustomLineProcessor = [](std::string& b) { b += "!"; };
    EXPECT_EQ(GameText::GetString("#a"), "text!");
    EXPECT_FALSE(GameText::GetStringOrNull("#none").has_value());
    GameText::CustomLineProcessor = nullptr;
    // The processor worked on a copy of the row: with it gone the text comes back without the "!".
    EXPECT_EQ(GameText::GetString("#a"), "text");
}

TEST_F(GameTextTest, CustomLineProcessorMayLookUpTexts) {
    SetEnglish({{"#a", "line"}, {"#suffix", " (der)"}});
    // The nested lookup must not run the processor again, or it would call itself without end. The
    // second lookup below gives the same line, so the processor is active again afterwards and
    // nothing has piled up in the table.
    GameText::CustomLineProcessor = [](std::string& b) { b += GameText::GetString("#suffix"); };
    EXPECT_EQ(GameText::GetString("#a"), "line (der)");
    EXPECT_EQ(GameText::GetString("#a"), "line (der)");
}

TEST_F(GameTextTest, HardcodedFormat) {
    EXPECT_EQ(GameText::Hardcoded("x"), "x");
    EXPECT_EQ(GameText::HardcodedFormat("{0} of {1}", 3, "ten"), "3 of ten");
    // Placeholders go by number and not by position, so a text may put its arguments in another
    // order.
    EXPECT_EQ(GameText::HardcodedFormat("{1}{0}", "a", "b"), "ba");
}

} // namespace GameTextTests
