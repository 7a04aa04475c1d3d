/*
 * Turns the credits spreadsheet into rows of trimmed text and supplies the text that is finally
 * shown. Load fetches the table and hands it to Read, which finds the columns by header name and
 * checks each notice against the content pack. Keys starting with '#' stay untranslated in the
 * rows; FullName resolves them through Shown when it is called.
 */
#include "menus/credits/CreditsTable.h"

#include <sstream>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "model/text/GameText.h"
#include "platform/ContentIndex.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace QOVA {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text made up of blanks alone ends here, so the second search below is sure to find a
    // character.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::string CreditsRow::FullName() const {
    std::string name;
    for (const std::string* part : {&firstName, &surname, &minorName}) {
        const std::string shown = CreditsTable::Shown(*part);
        // Empty parts are skipped before the space is added: "A", "" and "C" give "A C" with a
        // single space.
        if (shown.empty()) continue;
        if (!name.empty()) name += ' ';
        name += shown;
    }
    return Trimmed(name);
}

std::vector<CreditsRow> CreditsTable::Read(const SpreadsheetTable& table) {
    std::vector<CreditsRow> rows;
    if (table.Length() < 1) return rows;
    struct Column {
        const char* name;
        // A pointer to member ties each header name to the field it fills, so a new column needs
        // one more entry in the array below.
        std::string CreditsRow::*field;
        int index = -1;
    };
    Column columns[] = {{SectionColumn, &CreditsRow::section},       {GraphicsColumn, &CreditsRow::graphics},
                        {SubsectionColumn, &CreditsRow::subsection}, {FirstNameColumn, &CreditsRow::firstName},
                        {SurnameColumn, &CreditsRow::surname},       {MinorNameColumn, &CreditsRow::minorName},
                        {NoticeColumn, &CreditsRow::notice}};
    for (Column& column : columns) {
        column.index = table.GetColumnIndexByName(column.name);
        if (column.index < 0)
            Platform::Log::Warning(std::string("Credits table ") + table.name + ": no column \"" + column.name +
                                   "\"; read as empty.");
    }
    // Row 0 is the header, so reading starts at 1. A row shorter than the header leaves its
    // remaining fields empty.
    for (int i = 1; i < table.Length(); ++i) {
        const std::vector<std::string>& cells = table.Item(i);
        CreditsRow row;
        for (const Column& column : columns)
            if (column.index >= 0 && static_cast<size_t>(column.index) < cells.size())
                row.*column.field = Trimmed(cells[static_cast<size_t>(column.index)]);
        if (!row.notice.empty() && !Platform::ContentIndex::Contains(row.notice)) {
            Platform::Log::Warning("Credits table " + table.name + ", row " + std::to_string(i) + ", field \"" +
                                   NoticeColumn + "\": no text \"" + row.notice + "\" in the content pack; left out.");
            row.notice.clear();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CreditsRow> CreditsTable::Load() {
    auto table = SpreadsheetDatabase::Instance().GetTable(TableName);
    return table ? Read(*table) : std::vector<CreditsRow>{};
}

std::vector<std::string> CreditsTable::NoticeLines(const std::string& address) {
    std::vector<std::string> lines;
    const auto text = Platform::TextAssets::ReadNow(address);
    if (!text) {
        Platform::Log::Warning("Credits: the notice \"" + address + "\" could not be read.");
        return lines;
    }
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // getline splits at '\n' alone, so a file with "\r\n" endings leaves a '\r' to remove.
        // Blank lines inside the notice are kept: "A\r\n\r\nB\r\n\r\n" becomes "A", "" and "B".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && Trimmed(lines.back()).empty()) lines.pop_back();
    return lines;
}

std::string CreditsTable::Shown(const std::string& cell) {
    // The '#' must be the very first character; Read has already trimmed its cells, so a leading
    // blank does not hide a key.
    if (!cell.empty() && cell[0] == '#') return Model::GameText::GetString(cell);
    return cell;
}

} // namespace QOVA
