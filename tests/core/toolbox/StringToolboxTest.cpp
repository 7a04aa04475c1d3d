/*
 * Text parsing and text editing helpers are run against tables of inputs, mostly in the form of a
 * case struct and one loop. The Try parsers report failure through their return value and log just
 * when asked, while the Parse forms throw FormatException with a fixed message. The editing half
 * covers word, list and sentence handling, including letters that take more than one UTF-8 byte.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "core/toolbox/StringToolbox.h"
#include "support/LogCapture.h"

using VXToolbox::FormatException;
using VXToolbox::StringToolbox;

TEST(StringToolboxParse, IntegerCases) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Commas between digits are dropped, but a leading one fails. Parentheses negate, so (5) is
    // -5, and they cannot be combined with a minus sign. Fractions and exponents pass when the
    // final value is whole: 1.5e1 is 15 and 100e-2 is 1, while 1e-1 is 0.1 and fails. The bytes C2
    // A4 are the UTF-8 currency sign; that literal is split because a hex escape would otherwise
    // take in the digits 12 as well.
    const Case cases[] = {
        {"1,000", true, 1000},
        {" 42 ", true, 42},
        {"(5)", true, -5},
        {"2.0", true, 2},
        {"2.5", false, 0},
        {"-7", true, -7},
        {"7-", true, -7},
        {"+3", true, 3},
        {"1e3", true, 1000},
        {"1.5e1", true, 15},
        {"1,234,567", true, 1234567},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"\xC2\xA4"
         "12",
         true, 12},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"1 000", false, 0},
        {",5", false, 0},
        {"(-5)", false, 0},
        {"(5", false, 0},
        {"--5", false, 0},
        {"5e", false, 0},
        {"0.000", true, 0},
        {".", false, 0},
        {"\t9\n", true, 9},
        {"1e-1", false, 0},
        {"100e-2", true, 1},
        // Plain digits, the common cell, at the edges of their quick reading.
        {"0", true, 0},
        {"-0", true, 0},
        {"007", true, 7},
        {"999999999", true, 999999999},
        {"-999999999", true, -999999999},
        {"1000000000", true, 1000000000},
        {"-", false, 0},
        {"-a", false, 0},
        {"9x", false, 0},
        {"12 ", true, 12},
    };
    for (auto& c : cases) {
        // No case expects -999, so a parser that reports success without writing its result is
        // caught. What a failed parse leaves in value is not checked.
        int value = -999;
        EXPECT_EQ(StringToolbox::TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(StringToolboxParse, ParseThrowsFormatErrorsWithTheirMessages) {
    try {
        StringToolbox::ParseInt("2.5");
        // FAIL ends the test at once, so a call that returns normally cannot slip past the catch
        // block.
        FAIL() << "no throw";
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), "Trying to parse string as int failed.");
    }
    // Turns a call into the text of its FormatException. The fallback text equals none of the
    // expected messages, so a call that does not throw fails the comparison, and an exception of
    // another type escapes to the test runner.
    auto message = [](auto fn) {
        try {
            fn();
        } catch (const FormatException& e) {
            return std::string(e.what());
        }
        return std::string("no throw");
    };
    EXPECT_EQ(message([] { StringToolbox::ParseFloat("x"); }), "Trying to parse string as float failed.");
    EXPECT_EQ(message([] { StringToolbox::ParseDouble("1..2"); }), "Trying to parse string as double failed.");
    EXPECT_EQ(message([] { StringToolbox::ParseBool("yes"); }), "Trying to parse string as bool failed.");
    EXPECT_EQ(StringToolbox::ParseInt("1,000"), 1000);
}

TEST(StringToolboxParse, ErrorOnFailLogsTheText) {
    QOVATest::LogCapture log;
    int value = 0;
    EXPECT_FALSE(StringToolbox::TryParseInt("abc", value));
    // A failed parse is silent by default; the third argument turns on the error line, which
    // quotes the input.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(StringToolbox::TryParseInt("abc", value, true));
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error), (std::vector<std::string>{"Failed to parse abc as int"}));
}

TEST(StringToolboxParse, RealNumbersIgnoreTheMachineLocale) {
    // A locale with a decimal comma must not change how tables read.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // The comma stays a group separator under the German locale, so 2,5 reads as 25 and not 2.5.
    // The two ends of the range differ: 1e-400 is too small for a double and is accepted as 0, but
    // 1e400 is too large and is refused.
    const Case cases[] = {
        {"2.5", true, 2.5},   {"1,000.25", true, 1000.25}, {"(1.5)", true, -1.5}, {"-.5", true, -0.5},
        {"3e2", true, 300.0}, {" 0.1 ", true, 0.1},        {"2,5", true, 25.0},   {"1.2.3", false, 0},
        {"", false, 0},       {"1e-400", true, 0.0},       {"1e400", false, 0},
    };
    for (auto& c : cases) {
        double d = -1;
        EXPECT_EQ(StringToolbox::TryParseDouble(c.text, d), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(d, c.value) << c.text;
        }
        float f = -1;
        // The same table holds for float, since its accepted values all lie within float range.
        EXPECT_EQ(StringToolbox::TryParseFloat(c.text, f), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(f, static_cast<float>(c.value)) << c.text;
        }
    }
    float f = 0;
    // 1e39 fits in a double but exceeds the largest float, about 3.4e38, so the limit has to be
    // that of the target type.
    EXPECT_FALSE(StringToolbox::TryParseFloat("1e39", f));
    EXPECT_TRUE(StringToolbox::TryParseFloat("NaN", f));
    // NaN compares unequal to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(f));
    // The locale belongs to the whole process; without this line later tests would run with the
    // decimal comma.
    std::setlocale(LC_ALL, "C");
}

TEST(StringToolboxParse, Bools) {
    bool b = false;
    EXPECT_TRUE(StringToolbox::TryParseBool("  TRUE ", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(StringToolbox::TryParseBool("false", b));
    EXPECT_FALSE(b);
    // Only the two words count, in any letter case and with outer spaces trimmed; numbers are not
    // read as bools.
    EXPECT_FALSE(StringToolbox::TryParseBool("1", b));
    EXPECT_FALSE(StringToolbox::TryParseBool("", b));
}

TEST(StringToolbox, Ordinals) {
    // The last two digits decide before the last one: 11, 12, 13 and 111 take th, although 21
    // takes st and 102 takes nd. Zero and negative numbers take th too.
    const std::pair<int, const char*> cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"},   {12, "12th"},   {13, "13th"}, {21, "21st"},
                                                 {102, "102nd"}, {111, "111th"}, {-1, "-1th"}, {0, "0th"}};
    for (auto& [n, text] : cases) EXPECT_EQ(StringToolbox::GetNumberAsOrdinal(n), text);
}

TEST(StringToolbox, WordsAndComparisons) {
    // The word goes only when a space and more text follow it. So losa keeps its start, la on its
    // own is not emptied, and a text shorter than the word is left as it is.
    EXPECT_EQ(StringToolbox::RemoveFirstWordIfMatch("los libros", "los"), "libros");
    EXPECT_EQ(StringToolbox::RemoveFirstWordIfMatch("losa", "los"), "losa");
    EXPECT_EQ(StringToolbox::RemoveFirstWordIfMatch("la", "la"), "la");
    EXPECT_EQ(StringToolbox::RemoveFirstWordIfMatch("te", "los"), "te");

    std::string empty;
    EXPECT_TRUE(StringToolbox::Compare(nullptr, nullptr));
    // Compare takes pointers in order to tell a missing string from an empty one.
    EXPECT_FALSE(StringToolbox::Compare(nullptr, &empty));
    EXPECT_TRUE(StringToolbox::Compare(&empty, &empty));

    // Three characters from index 1 are "ell" in both texts. From index 3 of hello and jello only
    // "lo" is left, so a request for three fails even though the tails agree. A length of 0
    // matches whatever the texts are.
    EXPECT_TRUE(StringToolbox::CompareSubstrings("hello", 1, "jell", 1, 3));
    EXPECT_FALSE(StringToolbox::CompareSubstrings("hello", 3, "jello", 3, 3));
    EXPECT_TRUE(StringToolbox::CompareSubstrings("a", 0, "b", 0, 0));

    // Pieces are trimmed, and the gap between two commas stays as an empty piece, so positions are
    // kept.
    EXPECT_EQ(StringToolbox::GetArrayFromCommaSeperatedString(" a, b ,,c"),
              (std::vector<std::string>{"a", "b", "", "c"}));

    EXPECT_TRUE(StringToolbox::DelimitedStringContains("red|Green|blue", "|", "Green"));
    // The delimiter is matched without regard to case: xx splits at XX.
    EXPECT_TRUE(StringToolbox::DelimitedStringContains("redXXgreen", "xx", "green"));
    // Whole segments only: a segment is not found inside a longer value, nor an empty segment everywhere.
    EXPECT_FALSE(StringToolbox::DelimitedStringContains("red|Green", "|", "Greenish"));
    EXPECT_FALSE(StringToolbox::DelimitedStringContains("red||blue", "|", "green"));
    EXPECT_FALSE(StringToolbox::DelimitedStringContains("", "|", ""));

    std::vector<std::string> list{"a", "b", "b", "c", "b"};
    // Index 2 lies in the run of b at 1 and 2, and both go. The b at index 4 is cut off from that
    // run by c and stays.
    StringToolbox::RemoveAllContiguousStringsFromListThatMatchIndex(list, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c", "b"}));
}

TEST(StringToolbox, LetterCase) {
    // é and œ are two bytes each in UTF-8, so changing just the first byte would damage the text.
    EXPECT_EQ(StringToolbox::UpperCaseFirst("élan vital"), "Élan vital");
    EXPECT_EQ(StringToolbox::LowerCaseFirst("Hello"), "hello");
    EXPECT_EQ(StringToolbox::UpperCaseFirst("œuvre"), "Œuvre");
    // A digit counts as upper case, and leading punctuation is passed over until something
    // decides. Text with neither a letter nor a digit gives false.
    EXPECT_TRUE(StringToolbox::IsUpperCaseFirst("4 cats"));
    EXPECT_FALSE(StringToolbox::IsUpperCaseFirst("...hello"));
    EXPECT_TRUE(StringToolbox::IsUpperCaseFirst("\"Hello"));
    EXPECT_FALSE(StringToolbox::IsUpperCaseFirst("?!"));
    EXPECT_FALSE(StringToolbox::IsUpperCaseFirst(""));
    EXPECT_TRUE(StringToolbox::CharIsVowel('U'));
    EXPECT_FALSE(StringToolbox::CharIsVowel('y'));
}

TEST(StringToolbox, CheckSentences) {
    // A capital is due at the start and after a full stop, question mark or exclamation mark, but
    // an ellipsis does not end a sentence. Tags in square or angle brackets are stepped over
    // unchanged, so the first letter of their content is raised. A sentence that opens with @ or a
    // single quote is left alone, and in the @ case the capital does not move on to the next word.
    const std::pair<const char*, const char*> cases[] = {
        {"hello. how are you? fine!", "Hello. How are you? Fine!"},
        {"¿qué tal? bien.", "¿Qué tal? Bien."},
        {"wait... what", "Wait... what"},
        {"ok. [b]great[/b] stuff", "Ok. [b]Great[/b] stuff"},
        {"ok. <color=red>nice</color>", "Ok. <color=red>Nice</color>"},
        {"hi. @name is here", "Hi. @name is here"},
        {"hi. 'quoted", "Hi. 'quoted"},
        {"done.", "Done."},
        {"é. à", "É. À"},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(StringToolbox::CheckSentences(in), out) << in;
}

TEST(StringToolbox, ReplaceAllReplacesEachOccurrenceOnce) {
    struct Case {
        const char* text;
        const char* part;
        const char* with;
        const char* expected;
    };
    // An empty part would match at any position, so the last case requires the text to come back
    // untouched.
    for (Case c : {Case{"happyPlayer_happyPlayer", "happyPlayer", "happy", "happy_happy"},
                   // The replacement is not searched again, so a part inside it cannot loop.
                   Case{"a_a", "a", "aa", "aa_aa"}, Case{"_speech_speech", "_speech", "", ""},
                   Case{"nothing", "x", "y", "nothing"}, Case{"keep", "", "y", "keep"}}) {
        std::string text = c.text;
        StringToolbox::ReplaceAll(text, c.part, c.with);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.part;
    }
}
