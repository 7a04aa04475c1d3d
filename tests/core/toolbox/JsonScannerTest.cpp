/*
 * Uses nlohmann::json as the reference for JsonScanner: both read the same texts, and their events
 * or verdicts must agree. Recorder turns each SAX call into a line of text, and ViewRecorder
 * passes the same events to an inner Recorder while insisting that strings and keys arrive as
 * views. The remaining tests cover a handler that stops the scan, very deep nesting, and the
 * pull-style Reader with strings around its short-string limit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/toolbox/JsonScanner.h"

using VXToolbox::JsonScanner;

namespace {

using PlainJson = nlohmann::json;

// Every event as a line of text, numbers with their kind, so two readers can be compared exactly.
class Recorder final : public nlohmann::json_sax<PlainJson> {
public:
    std::vector<std::string> events;
    // Counted from zero. The default -1 matches no event, so the recorder accepts everything.
    int stopAt = -1; // answer false on this event

    bool null() override { return Note("null"); }
    bool boolean(bool v) override { return Note(v ? "true" : "false"); }
    bool number_integer(number_integer_t v) override { return Note("int " + std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Note("unsigned " + std::to_string(v)); }
    // Records both the parsed value and the source text passed with it, so a difference in either
    // rounding or spelling shows up.
    bool number_float(number_float_t v, const string_t& s) override {
        return Note("float " + PlainJson(v).dump() + " " + s);
    }
    bool string(string_t& v) override { return Note("string " + v); }
    bool binary(binary_t&) override { return Note("binary"); }
    // The size argument is dropped here and in start_array, so the two readers may announce
    // different sizes without failing the comparison.
    bool start_object(std::size_t) override { return Note("{"); }
    bool key(string_t& v) override { return Note("key " + v); }
    bool end_object() override { return Note("}"); }
    bool start_array(std::size_t) override { return Note("["); }
    bool end_array() override { return Note("]"); }
    // Errors leave no event; the verdict of the scan carries them.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Note(std::string event) {
        events.push_back(std::move(event));
        // The event is stored before the answer is given, so the one that stops the scan is still
        // in the list.
        return static_cast<int>(events.size()) - 1 != stopAt;
    }
};

// The same events through the view calls, which take the place of string and key when present.
class ViewRecorder final : public nlohmann::json_sax<PlainJson> {
public:
    // Held as a member because Recorder is final. Sharing its formatting makes the two event lists
    // directly comparable.
    Recorder inner;

    bool null() override { return inner.null(); }
    bool boolean(bool v) override { return inner.boolean(v); }
    bool number_integer(number_integer_t v) override { return inner.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return inner.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override { return inner.number_float(v, s); }
    // Answers false as well as failing the test, so the scan ends at the first string that takes
    // the wrong route.
    bool string(string_t&) override { return Wrong(); }
    bool binary(binary_t& v) override { return inner.binary(v); }
    bool start_object(std::size_t n) override { return inner.start_object(n); }
    bool key(string_t&) override { return Wrong(); }
    bool end_object() override { return inner.end_object(); }
    bool start_array(std::size_t n) override { return inner.start_array(n); }
    bool end_array() override { return inner.end_array(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    // Not part of the json_sax interface, so it can be reached only by code that knows the
    // handler's concrete type. The copy is needed because Recorder takes a mutable std::string.
    bool string_text(std::string_view v) {
        std::string text(v);
        return inner.string(text);
    }
    bool key_text(std::string_view v) {
        std::string text(v);
        return inner.key(text);
    }

private:
    bool Wrong() {
        ADD_FAILURE() << "a string reached the handler without a view";
        return false;
    }
};

} // namespace

TEST(JsonScanner, HandsOnWhatTheLibraryHandsOnAndRefusesWhatItRefuses) {
    // The numbers sit on the limits of the integer types: 18446744073709551615 is the largest
    // unsigned value and one more becomes a float, as does one below -9223372036854775808. "-0"
    // and "0" also differ, as signed and unsigned events. Some literals are split after a hex
    // escape because the escape would otherwise swallow the digits that follow it.
    const std::string valid[] = {
        R"({"a":[1,-2,0,-0,3.5,1e2,2E-3,18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809,
           9999999999999999999,-9999999999999999999,-9223372036854775807,10000000000000000000,-0.0]})",
        R"( [ "", "plain", "esc \" \\ \/ \b \f \n \r \t", "\u00e9\u20AC\ud83d\ude00\u0000x" ] )",
        "[\"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80 \x7F\"]",
        R"({"k":{},"l":[],"m":[[{}]],"t":true,"f":false,"n":null})",
        "\n\t\r 42 \n",
        R"("top")",
        R"({"dup":1,"dup":2})",
        // Runs longer than eight bytes, ended by each kind of byte that stops a plain run.
        R"(["0123456789abcdefghij","0123456\\789","01234567\"89","012345678\n9","0123456789012345\u00e9"])",
        "[\"01234567\xC3\xA9"
        "89abcdef\",\"\xE2\x82\xAC"
        "0123456789\"]",
    };
    // Covers misplaced commas, malformed numbers and literals, broken escapes, lone surrogates,
    // raw control bytes, bad UTF-8, text after the end and unclosed values. The UTF-8 cases
    // include an overlong form, an encoded surrogate and a code point above U+10FFFF. The long
    // strings put the bad byte after a plain run, and 1e400 is well formed but too large for a
    // double.
    const std::string invalid[] = {
        "",
        " ",
        "[1,]",
        "{\"a\":1,}",
        "[1 2]",
        "{\"a\" 1}",
        "{1:2}",
        "[01]",
        "[-01]",
        "[00]",
        "[1.]",
        "[.5]",
        "[+1]",
        "[-]",
        "[1e]",
        "[1e+]",
        "[tru]",
        "[nul]",
        "[True]",
        "[\"a]",
        "[\"\\x\"]",
        "[\"\\u12\"]",
        "[\"\\ud83d\"]",
        "[\"\\ude00\"]",
        "[\"\\ud83d\\u0041\"]",
        "[\"\x01\"]",
        "[\"\xC3\x28\"]",
        "[\"\xC0\xAF\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xE2\x82\"]",
        "[\"0123456789abcdef\x01\"]",
        "[\"0123456789abcdef\xC3\x28\"]",
        "[\"0123456789abcdef",
        "[1] 2",
        "[1]]",
        "{\"a\":1}}",
        "[",
        "{",
        "[1e400]",
        "NaN",
    };
    for (const auto& text : valid) {
        SCOPED_TRACE(text);
        // Fresh recorders for each text, since events pile up across scans.
        Recorder library, scanner;
        ViewRecorder viewer;
        // Checks the table itself first: a text the library refuses would give no reference to
        // compare with.
        ASSERT_TRUE(PlainJson::sax_parse(text, &library));
        EXPECT_EQ(JsonScanner::Scan(text, scanner), JsonScanner::Result::Done);
        EXPECT_EQ(scanner.events, library.events);
        EXPECT_EQ(JsonScanner::Scan(text, viewer), JsonScanner::Result::Done);
        EXPECT_EQ(viewer.inner.events, library.events);
    }
    for (const auto& text : invalid) {
        SCOPED_TRACE(text);
        Recorder library, scanner;
        ViewRecorder viewer;
        // Only the refusal is compared here. The events sent before the error may differ between
        // the readers.
        EXPECT_FALSE(PlainJson::sax_parse(text, &library));
        EXPECT_EQ(JsonScanner::Scan(text, scanner), JsonScanner::Result::Invalid);
        EXPECT_EQ(JsonScanner::Scan(text, viewer), JsonScanner::Result::Invalid);
    }
}

TEST(JsonScanner, AHandlerThatAnswersFalseStopsTheScan) {
    Recorder scanner;
    // Event 2 is the "1" after two opening brackets. The scan must report Stopped, not Invalid,
    // and send nothing further, not even the closing bracket.
    scanner.stopAt = 2;
    EXPECT_EQ(JsonScanner::Scan(R"([[1],[2]])", scanner), JsonScanner::Result::Stopped);
    EXPECT_EQ(scanner.events, (std::vector<std::string>{"[", "[", "unsigned 1"}));
    // Deep text is walked without recursion.
    Recorder deep;
    // At 100000 levels, a reader that used a call frame for each one could exhaust the stack.
    // Every bracket gives one event, hence 200000.
    std::string text = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(JsonScanner::Scan(text, deep), JsonScanner::Result::Done);
    EXPECT_EQ(deep.events.size(), 200000u);
}

// The pull reader's strings, short ones taken at once and the rest read in full, are what the library
// reads, and it refuses what the library refuses, at every length around the quick path's reach.
TEST(JsonScannerReader, StringsOfEveryShapeReadAsTheLibraryReadsThem) {
    // These go between quotes as raw JSON source, so "\\n" would be an escape while "\n" is a bare
    // line feed, which JSON forbids. Some bodies are therefore meant to be refused.
    std::vector<std::string> bodies = {"", "a", "plain", "caf\xC3\xA9", "tab\\there", "quote\\\"d", "\\u00e9t\xC3\xA9",
                                       "line\nfeed", "bad\xFF", "back\\\\slash"};
    // Each length is tried with a plain ending, an escape, a two-byte character and a forbidden
    // control byte, so the special byte falls just before, at and after a 16-byte boundary.
    for (size_t length : {14u, 15u, 16u, 17u, 30u}) {
        for (const char* tail : {"", "\\n", "\xC3\xA9", "\x01"}) bodies.push_back(std::string(length, 'x') + tail);
    }
    for (const auto& body : bodies) {
        const std::string text = "\"" + body + "\"";
        // With exceptions turned off, a text the library refuses comes back as a discarded value,
        // which serves as the expected verdict.
        const PlainJson expected = PlainJson::parse(text, nullptr, false);
        JsonScanner::Reader reader(text);
        std::string_view got;
        // AtEnd makes sure the closing quote was the last thing read, so a string that ended early
        // does not pass.
        const bool ok = reader.String(got) && reader.AtEnd();
        ASSERT_EQ(ok, !expected.is_discarded()) << text;
        if (ok) {
            // The view is copied while both the text and the reader are still alive.
            EXPECT_EQ(std::string(got), expected.get<std::string>()) << text;
        }
    }
}
