/*
 * Checks how a backend reply is unwrapped and how loosely typed JSON values are read out of it.
 * Text goes through SetJson, which yields the error flag, the status, the reason and, if the
 * payload is an object, parsed data. The JSONData readers then take a map pointer, a key and
 * usually a default, and turn the stored value into the wanted type or fall back. The tests need
 * no service and no clock, as each one works on literal text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "online/BackendCustomResponse.h"
#include "online/JSONData.h"
#include "online/ScriptedBackendClient.h"

using namespace QOVA;

namespace {

// Puts success and status first and gives the reason a default, while Envelope takes them in
// another order. A swapped argument could still compile, because bool and int convert to each
// other.
std::string Reply(bool success, int status, const std::string& data, int reason = 0) {
    return ScriptedBackendClient::Envelope(status, data, reason, success);
}

} // namespace

// A reply is free of errors only when it parses, has the envelope, reports success and carries
// status 200. The status and reason stay readable on a script error: 1010 with reason 3 gives both
// back. When the envelope cannot be read, both are 0, even for a top-level status of 200 or a
// status written as text.
TEST(EnvelopeTest, ErrorRules) {
    struct Case {
        const char* name;
        std::string text;
        bool hasErrors;
        int status;
        int reason;
    };
    const Case cases[] = {
        {"success", Reply(true, 200, R"({"a":1})"), false, 200, 0},
        {"success false", Reply(false, 200, ""), true, 200, 0},
        {"script error status", Reply(true, 1010, "", 3), true, 1010, 3},
        {"other status", Reply(true, 500, ""), true, 500, 0},
        {"unreadable text", "{not json", true, 0, 0},
        {"not an object", "[1,2]", true, 0, 0},
        {"no envelope", R"({"status":200})", true, 0, 0},
        {"status as text", R"({"data":{"success":true,"response":{"status":"200"}}})", true, 0, 0},
        {"unknown keys ignored", R"({"x":1,"data":{"y":2,"success":true,"response":{"status":200,"z":3}}})", false, 200,
         0},
    };
    // One response object serves all cases, so a value left from the case before would show: the
    // unreadable text follows a status of 500 and must read 0.
    BackendCustomResponse response;
    for (const Case& c : cases) {
        response.SetJson(c.text);
        EXPECT_EQ(response.HasErrors(), c.hasErrors) << c.name;
        EXPECT_EQ(response.Status(), c.status) << c.name;
        EXPECT_EQ(response.ErrorReasonCode(), c.reason) << c.name;
        // The raw text is kept as received, even when it could not be parsed.
        EXPECT_EQ(response.Json(), c.text) << c.name;
    }
}

TEST(EnvelopeTest, PayloadIsParsedAsAnObjectOnly) {
    BackendCustomResponse response;
    response.SetJson(Reply(true, 200, ""));
    EXPECT_FALSE(response.HasErrors());
    // An empty payload is no error. It gives a null data pointer, which the readers accept by
    // returning the default.
    EXPECT_EQ(response.Data(), nullptr);
    EXPECT_EQ(response.DataAsString(), "");
    EXPECT_EQ(JSONData::GetInt(response.Data(), "level", 1), 1);

    response.SetJson(Reply(true, 200, R"({"b":2,"a":1})"));
    ASSERT_NE(response.Data(), nullptr);
    EXPECT_EQ(response.Data()->begin().key(), "b"); // text order kept
    EXPECT_EQ(JSONData::GetInt(response.Data(), "a", 0), 1);

    // A payload that is not an object gives no data; the text itself still reads.
    response.SetJson(Reply(true, 200, R"(["x"])"));
    EXPECT_EQ(response.Data(), nullptr);
    EXPECT_EQ(response.DataAsString(), R"(["x"])");

    // Each reply starts from the reset values: nothing of the last one is left.
    response.SetJson(Reply(true, 200, R"({"a":1})"));
    ASSERT_NE(response.Data(), nullptr);
    response.SetJson("garbage");
    EXPECT_EQ(response.Data(), nullptr);
    EXPECT_TRUE(response.HasErrors());
    EXPECT_EQ(response.DataAsString(), "");
}

// Integers round halves to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
// Whole numbers in text are read with spaces around them, but "2.5" as text is refused. A null
// value reads as 0, while a missing key gives the default. 3000000000 is above the 32-bit limit of
// 2147483647, so only the 64-bit reader returns it.
TEST(EnvelopeTest, NumberReading) {
    const JSONValue map = JSONValue::parse(R"({
        "half2": 2.5, "half3": 3.5, "neg": -2.5, "frac": 2.6, "text7": "7", "spaced": " 12 ", "x": "x",
        "fracText": "2.5", "null": null, "yes": true, "no": false, "big": 3000000000, "huge": 1e300,
        "int": 42, "obj": {}, "arr": [1]
    })");
    struct Case {
        const char* key;
        std::int32_t intValue;
        std::int64_t longValue;
    };
    // The default is -1 for both.
    const Case cases[] = {
        {"half2", 2, 2},     {"half3", 4, 4},    {"neg", -2, -2}, {"frac", 3, 3},
        {"text7", 7, 7},     {"spaced", 12, 12}, {"x", -1, -1},   {"fracText", -1, -1},
        {"null", 0, 0},      {"yes", 1, 1},      {"no", 0, 0},    {"big", -1, 3000000000LL},
        {"huge", -1, -1},    {"int", 42, 42},    {"obj", -1, -1}, {"arr", -1, -1},
        {"missing", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JSONData::GetInt(&map, c.key, -1), c.intValue) << c.key;
        EXPECT_EQ(JSONData::GetLong(&map, c.key, -1), c.longValue) << c.key;
    }
    EXPECT_EQ(JSONData::GetInt(nullptr, "int", 9), 9);
    EXPECT_FLOAT_EQ(JSONData::GetFloat(&map, "half2", -1), 2.5f);
    // Fractions in text are fine for a float, unlike for the integer readers; 1e300 does not fit a
    // float and gives the default.
    EXPECT_FLOAT_EQ(JSONData::GetFloat(&map, "fracText", -1), 2.5f);
    EXPECT_FLOAT_EQ(JSONData::GetFloat(&map, "null", -1), 0.0f);
    EXPECT_FLOAT_EQ(JSONData::GetFloat(&map, "huge", -1), -1.0f);
    EXPECT_FLOAT_EQ(JSONData::GetFloat(&map, "x", -1), -1.0f);
}

// Text booleans ignore case and surrounding spaces, and a word that is neither true nor false
// gives the default, which is why "word" is read with both defaults. A number is true unless it is
// zero, so 0.5 counts as true instead of being cut to 0.
TEST(EnvelopeTest, BoolStringObjectAndListReading) {
    const JSONValue map = JSONValue::parse(R"({
        "t": "TRUE", "f": " false ", "word": "yes", "zero": 0, "half": 0.5, "null": null, "five": 5, "s": "hi",
        "o": {"k": 1}, "strings": ["a", "b"], "mixed": ["a", 1], "objects": [{}, {"a": 1}], "empty": []
    })");
    EXPECT_TRUE(JSONData::GetBool(&map, "t", false));
    EXPECT_FALSE(JSONData::GetBool(&map, "f", true));
    EXPECT_TRUE(JSONData::GetBool(&map, "word", true));
    EXPECT_FALSE(JSONData::GetBool(&map, "word", false));
    EXPECT_FALSE(JSONData::GetBool(&map, "zero", true));
    EXPECT_TRUE(JSONData::GetBool(&map, "half", false));
    EXPECT_FALSE(JSONData::GetBool(&map, "null", true));
    EXPECT_TRUE(JSONData::GetBool(&map, "five", false));

    // Strings are not converted: the number 5 gives the default, and so does null, which the
    // number readers turn into 0.
    EXPECT_EQ(JSONData::GetString(&map, "five", "def"), "def");
    EXPECT_EQ(JSONData::GetString(&map, "null", "def"), "def");
    EXPECT_EQ(JSONData::GetString(&map, "s", "def"), "hi");
    EXPECT_EQ(JSONData::GetString(nullptr, "s", "def"), "def");

    ASSERT_NE(JSONData::GetObject(&map, "o"), nullptr);
    EXPECT_EQ(JSONData::GetObject(&map, "s"), nullptr);
    EXPECT_EQ(JSONData::GetObject(nullptr, "o"), nullptr);

    // A list is taken whole or not at all: one number among the texts gives nullopt. An empty
    // array is a valid empty list and must stay distinct from that.
    EXPECT_EQ(JSONData::GetStringList(&map, "strings"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(JSONData::GetStringList(&map, "mixed"), std::nullopt);
    EXPECT_EQ(JSONData::GetStringList(&map, "objects"), std::nullopt);
    EXPECT_EQ(JSONData::GetStringList(&map, "empty"), std::vector<std::string>{});
    ASSERT_NE(JSONData::GetObjectList(&map, "objects"), nullptr);
    EXPECT_EQ(JSONData::GetObjectList(&map, "objects")->size(), 2u);
    EXPECT_EQ(JSONData::GetObjectList(&map, "strings"), nullptr);
    EXPECT_EQ(JSONData::GetObjectList(&map, "o"), nullptr);
}
