/*
 * Checks the two steps that text from another player passes through: PeerText::Plain drops
 * control, bidi and separator characters and broken byte sequences and limits the length, then
 * TextMarkup puts the result into a sentence as a literal stretch. Tags survive the first step as
 * ordinary characters, so it is the second step that keeps them from acting as markup. Both are
 * plain text functions, so the tests need no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "online/PeerText.h"
#include "platform/TextMarkup.h"

using QOVA::PeerText;

namespace PeerTextTests {

TEST(PeerText, ControlsBidiAndSeparatorsAreDroppedAndTheCutNeverSplitsATagOrACharacter) {
    // The limit counts characters, not bytes: two four-byte characters fit a max of 2. With a max
    // of 6, "abc<size=400>x" would end as "abc<si", so the cut moves back to "abc".
    struct Case {
        const char* name;
        std::string sent;
        std::size_t max;
        std::string kept;
    } cases[] = {
        {"plain", "Robin", 32, "Robin"},
        {"tags are kept as characters", "<b>Bo</b>", 32, "<b>Bo</b>"},
        {"right-to-left override", "Ann\u202Eeiv", 32, "Anneiv"},
        {"bidi marks and isolates", "\u200EA\u200F\u2066B\u2069\u061C", 32, "AB"},
        {"next line and separators", "A\u0085B\u2028C\u2029D", 32, "ABCD"},
        {"C0 and C1 controls",
         "A\tB\nC\x7F"
         "D\u009B",
         32, "ABCD"},
        {"cut inside a tag goes back before it", "abc<size=400>x", 6, "abc"},
        {"cut after a closed tag stays", "<b>abc", 4, "<b>a"},
        {"a cut at the very end keeps all", "ab<i>", 5, "ab<i>"},
        {"cut on a character boundary", "\u00E9\u00E9\u00E9", 2, "\u00E9\u00E9"},
        {"four-byte characters count once", "\U0001F600\U0001F600x", 2, "\U0001F600\U0001F600"},
        {"broken sequences are dropped",
         "a\xC3"
         "b\xE2\x82"
         "c\xF0\x9F\x98",
         32, "abc"},
        {"overlong forms and surrogates are dropped",
         "a\xC0\xAF"
         "b\xED\xA0\x80"
         "c\xF4\x90\x80\x80",
         32, "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(PeerText::Plain(c.sent, c.max), c.kept) << c.name;
}

// A name put into a sentence goes through the literal path, so its tags stay characters.
TEST(PeerText, ANamePutIntoASentenceIsALiteralStretch) {
    const std::string name = PeerText::Plain("<size=400>Sam</noparse><b>");
    const std::string sentence = Platform::TextMarkup::ReplaceWithLiteral("@name pays @name's half", "@name", name);
    EXPECT_EQ(sentence,
              Platform::TextMarkup::Literal(name) + " pays " + Platform::TextMarkup::Literal(name) + "'s half");
    EXPECT_EQ(Platform::TextMarkup::ReplaceWithLiteral("no symbol", "", "x"), "no symbol");
    // Inserted text is not searched again for the symbol, so a name equal to the symbol is not
    // replaced twice.
    EXPECT_EQ(Platform::TextMarkup::ReplaceWithLiteral("@a@a", "@a", "@a"), "@a@a");
}

} // namespace PeerTextTests
