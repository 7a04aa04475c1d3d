/*
 * Pins down how CSV text is split, read and written, mostly through tables of inputs and expected
 * fields. Each sample line goes through the fast splitter as whole strings and again as views of
 * its first fields, and the two must agree. Whole texts then go through the line reader, and
 * finally rows are written out, read back and compared. One rule shows up in all of these: a
 * single empty field at the end of a line is dropped, so a row can come back shorter than it was
 * written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>

#include "core/spreadsheet/CSVHelper.h"
#include "support/LogCapture.h"

using QOVA::CSVHelper;
using Row = std::vector<std::string>;

TEST(CSVHelper, SplittingOneLine) {
    struct Case {
        const char* line;
        Row fields;
    };
    // At the end, "a," gives one field and "a,," gives two. At the start, ",a" and ",,a" both give
    // one empty field before the a. An empty line has no fields at all. A quote opens a quoted
    // field only where the field begins, and text right after a closing quote becomes a field of
    // its own.
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,,b,,", {"a", "", "b", ""}},
        {"a,", {"a"}},
        {"a,,", {"a", ""}},
        {",a", {"", "a"}},
        {",,a", {"", "a"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"x,y\"", {"x,y"}},
        {"\",lead\"", {",lead"}},
        {" a , b ", {" a ", " b "}},
        {"", {}},
        {"\"unclosed,rest", {"unclosed,rest"}},
        {"say \"hi\"", {"say \"hi\""}}, // a quote inside a field is text
        // Fields around and past sixteen bytes, where the search changes its way.
        {"abcdefg,h", {"abcdefg", "h"}},
        {"abcdefgh,i", {"abcdefgh", "i"}},
        {"abcdefghi,j,klmnopqrstu,v", {"abcdefghi", "j", "klmnopqrstu", "v"}},
        {"abcdefghijklmnop,q", {"abcdefghijklmnop", "q"}},
        {"abcdefghijklmnopq,r", {"abcdefghijklmnopq", "r"}},
        {"abcdefghijklmnopqrstuvwxyz0123456789", {"abcdefghijklmnopqrstuvwxyz0123456789"}},
        {"\"a long quoted field, with a comma past sixteen\",end", {"a long quoted field, with a comma past sixteen", "end"}},
        {"x,abcdefghijklmnopqrstuvwxyz,", {"x", "abcdefghijklmnopqrstuvwxyz"}},
        // A doubled quote inside a quoted field is one quote of its text, wherever it stands.
        {"#k,\"Tell the truth: \"\"That's my ex, Sam.\"\"\"", {"#k", "Tell the truth: \"That's my ex, Sam.\""}},
        {"\"a \"\"b\"\" c\",d", {"a \"b\" c", "d"}},
        {"\"\"\"\"", {"\""}},
        {"\"\",x", {"", "x"}},
        {"a,\"\"b", {"a", "", "b"}},
        {"\"a long field past sixteen bytes \"\"quoted\"\", with a comma\",z",
         {"a long field past sixteen bytes \"quoted\", with a comma", "z"}},
        {"\"unclosed \"\"pair", {"unclosed \"pair"}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(CSVHelper::SplitCsvLineFast(c.line), c.fields) << c.line;
        // The first fields alone, as views: the same fields, a doubled one marked to be unescaped.
        for (std::size_t max : {1u, 2u, 3u}) {
            std::string_view first[3];
            unsigned doubled = 0;
            // Bit i of doubled belongs to first[i]. The views show the line as written, so a
            // marked field must be unescaped before it is compared. For the first "#k" line with
            // max 2, bit 1 must be set, because the second field still holds its doubled quotes.
            const std::size_t count = CSVHelper::SplitFirstFields(c.line, first, max, doubled);
            // A line may have fewer fields than asked for: "a," with max 3 gives 1. Stopping on a
            // wrong count keeps the loop below inside both arrays.
            ASSERT_EQ(count, std::min(max, c.fields.size())) << c.line;
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ((doubled >> i) & 1u ? CSVHelper::UnescapeQuotes(first[i]) : std::string(first[i]), c.fields[i])
                    << c.line << " field " << i;
        }
    }
}

// Views into the line keep a doubled quote as written; the pair marks the line and unescapes to one.
TEST(CSVHelper, ViewsKeepDoubledQuotesAsWritten) {
    // The line is a named string because the views point into it and must not outlive it.
    const std::string line = "#k,\"Say \"\"hi\"\", then go\",x";
    CSVHelper::RowView views;
    CSVHelper::SplitCsvLineFast(line, views);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[1], "Say \"\"hi\"\", then go");
    EXPECT_EQ(CSVHelper::UnescapeQuotes(views[1]), "Say \"hi\", then go");
    EXPECT_EQ(views[2], "x");
    EXPECT_TRUE(CSVHelper::HasDoubledQuote(line));
    // This line has four quotes, but no two stand side by side, so nothing in it needs unescaping.
    EXPECT_FALSE(CSVHelper::HasDoubledQuote("a,\"b\",say \"hi\""));
}

TEST(CSVHelper, ReadingLines) {
    struct Case {
        const char* text;
        std::vector<Row> rows;
    };
    // Among the expected rows, {} means no row and {{}} one blank row. A line break closes its
    // line, so one at the end of the text adds no row, and "\r\n" counts as a single break. A line
    // that starts with two commas ends the reading: it and everything after it are dropped, while
    // ",a" is an ordinary row.
    const Case cases[] = {
        {"k,v\na,1\nb,2", {{"k", "v"}, {"a", "1"}, {"b", "2"}}},
        {"k,v\r\na,1\r\n", {{"k", "v"}, {"a", "1"}}},
        {"k\ra\rb", {{"k"}, {"a"}, {"b"}}},
        {"k\n\na", {{"k"}, {}, {"a"}}},
        {"k,v\na,1\n,,ignored\nb,2", {{"k", "v"}, {"a", "1"}}},
        {",,x\na,b", {}},
        {"", {}},
        {"\n", {{}}},
        {",a\nb", {{"", "a"}, {"b"}}},
        // lines longer than eight bytes, ending at different places of an eight-byte step
        {"key,value,more\r\nlonger line,x\rthe third line\n0123456,789abcdef\r\n\r\n",
         {{"key", "value", "more"}, {"longer line", "x"}, {"the third line"}, {"0123456", "789abcdef"}, {}}},
        // one "\r" anywhere makes every line end at either
        {"k,v\nlonger line than eight\nb\r", {{"k", "v"}, {"longer line than eight"}, {"b"}}},
        {"a first long line\nsecond long line", {{"a first long line"}, {"second long line"}}},
    };
    for (auto& c : cases) EXPECT_EQ(CSVHelper::LoadCSVFileAs2DArray(c.text), c.rows) << c.text;
    // With false the reader still returns one row for each line, here 2, but leaves the fields
    // out.
    auto counted = CSVHelper::LoadCSVFileAs2DArray("a,b\nc,d\n", false);
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_TRUE(counted[0].empty());
}

TEST(CSVHelper, TheLooseSplitter) {
    // Unlike the fast splitter, this one trims the spaces around fields, accepts single quotes and
    // reads a backslash before a quote as an escape.
    EXPECT_EQ(CSVHelper::SplitCsvLine(" a , 'b,c' ,\"d\\\"e\""), (Row{"a", "b,c", "d\"e"}));
    EXPECT_EQ(CSVHelper::SplitCsvLine("a,,b,"), (Row{"a", "", "b"}));
}

TEST(CSVHelper, WritingRoundTripsThroughTheReader) {
    std::vector<Row> rows{{"key", "text"}, {"a", "one, two"}, {"b", ""}, {"c", "\"Hi,\" she said"}};
    auto text = CSVHelper::Write2DArrayToString(rows);
    // Quotes are added only to the fields with a comma or quote in them, and inner quotes are
    // doubled. Rows are joined by "\n" with none after the last one.
    EXPECT_EQ(text, "key,text\na,\"one, two\"\nb,\nc,\"\"\"Hi,\"\" she said\"");
    auto back = CSVHelper::LoadCSVFileAs2DArray(text);
    EXPECT_EQ(back[1], rows[1]);
    EXPECT_EQ(back[2], (Row{"b"})); // the last empty field is dropped on reading
    EXPECT_EQ(back[3], rows[3]);

    QOVATest::TempDir dir;
    auto path = dir.Path() + "/out.csv";
    ASSERT_TRUE(CSVHelper::Write2DArrayToCSVFile(path, rows));
    std::ifstream in(path);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), text);
    // The capture starts after the successful write, so the single error counted below comes from
    // the failing one.
    QOVATest::LogCapture log;
    // Missing folders aren't created for the caller; the write returns false.
    EXPECT_FALSE(CSVHelper::Write2DArrayToCSVFile(dir.Path() + "/missing/dir/out.csv", rows));
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 1u);
}
