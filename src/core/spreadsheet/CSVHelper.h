#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace QOVA {

// The game's CSV dialect (design tables and language files): lines end at "\n", "\r" or "\r\n";
// reading stops at the first line that begins with ",,"; a field opened by a double quote runs
// to the next double quote (there is no escape); a line's last empty field is dropped.
class CSVHelper {
public:
    using Row = std::vector<std::string>;

    // Every row of the text split into fields. Without split only the rows are made, without cells.
    static std::vector<Row> LoadCSVFileAs2DArray(std::string_view text, bool split = true);
    static Row SplitCsvLineFast(std::string_view line);
    // Appends the line's fields to the row (the row is not cleared).
    static void SplitCsvLineFast(std::string_view line, Row& fields);
    // A looser splitter: values in single or double quotes with backslash escapes, white space
    // around values stripped, no empty last value.
    static Row SplitCsvLine(std::string_view line);

    // Cells joined by commas, a cell holding a comma wrapped in double quotes; rows joined by
    // line feeds, none after the last.
    static std::string Write2DArrayToString(const std::vector<Row>& rows);
    static bool Write2DArrayToCSVFile(const std::string& filename, const std::vector<Row>& rows);
};

} // namespace QOVA
