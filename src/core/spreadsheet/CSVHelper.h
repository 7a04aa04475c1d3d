#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace QOVA {

// The game's CSV dialect (design tables and language files): lines end at "\n", "\r" or "\r\n";
// reading stops at the first line that begins with ",,"; a field opened by a double quote runs
// to the next single double quote, and a doubled quote inside it stands for one quote; a line's
// last empty field is dropped.
class CSVHelper {
public:
    using Row = std::vector<std::string>;
    // Fields as views into the text, for readers that keep only some of them.
    using RowView = std::vector<std::string_view>;

    // Calls onLine(line) for every line of the text, up to the first line that begins with ",,".
    template <typename OnLine>
    static void ForEachLine(std::string_view text, OnLine&& onLine) {
        // Most texts end their lines with "\n" alone: the library's search for one byte is then the quickest.
        const bool returns = text.find('\r') != std::string_view::npos;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = returns ? FindLineEnd(text, pos) : text.find('\n', pos);
            size_t lineEnd = end == std::string_view::npos ? text.size() : end;
            std::string_view line = text.substr(pos, lineEnd - pos);
            if (line.size() >= 2 && line[0] == ',' && line[1] == ',') break;
            onLine(line);
            if (end == std::string_view::npos) break;
            pos = end + 1;
            if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        }
    }

    // Every row of the text split into fields. Without split only the rows are made, without cells.
    static std::vector<Row> LoadCSVFileAs2DArray(std::string_view text, bool split = true);
    static Row SplitCsvLineFast(std::string_view line);
    // Appends the line's fields to the row (the row is not cleared).
    static void SplitCsvLineFast(std::string_view line, Row& fields);
    // As views into the line: a quoted field holding a doubled quote is given as written, with the
    // pair (UnescapeQuotes gives its text).
    static void SplitCsvLineFast(std::string_view line, RowView& fields);
    // The line's first fields as SplitCsvLineFast gives them as views, up to max of them: a quoted field
    // holding a doubled quote is given as written and its bit (1 << index) set in doubled. Returns how many.
    static std::size_t SplitFirstFields(std::string_view line, std::string_view* fields, std::size_t max,
                                        unsigned& doubled);
    // Whether the line holds a doubled quote anywhere (views of its fields may need unescaping).
    static bool HasDoubledQuote(std::string_view line);
    // The text of a quoted field written with doubled quotes.
    static std::string UnescapeQuotes(std::string_view raw);
    // A looser splitter: values in single or double quotes with backslash escapes, white space
    // around values stripped, no empty last value.
    static Row SplitCsvLine(std::string_view line);

    // Cells joined by commas, a cell holding a comma or beginning with a quote wrapped in double
    // quotes (its quotes doubled); rows joined by line feeds, none after the last.
    static std::string Write2DArrayToString(const std::vector<Row>& rows);
    static bool Write2DArrayToCSVFile(const std::string& filename, const std::vector<Row>& rows);

private:
    // The next line end ('\n' or '\r') at or after from, or npos.
    static size_t FindLineEnd(std::string_view s, size_t from);
};

} // namespace QOVA
