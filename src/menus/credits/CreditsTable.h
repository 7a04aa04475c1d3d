#pragma once
#include <string>
#include <vector>

namespace QOVA {

class SpreadsheetTable;

// One line of the credits as the table "credits" gives it. "Notice" names a text of the content pack
// (a licence notice) shown in full under the row's name.
struct CreditsRow {
    std::string section, graphics, subsection, firstName, surname, minorName, notice;

    // First name, surname and minor name, each after a space when something precedes it.
    std::string FullName() const;
};

class CreditsTable {
public:
    static constexpr const char* TableName = "credits";
    static constexpr const char* SectionColumn = "Section";
    static constexpr const char* GraphicsColumn = "Graphics required?";
    static constexpr const char* SubsectionColumn = "Subsection";
    static constexpr const char* FirstNameColumn = "First Name";
    static constexpr const char* SurnameColumn = "Surname";
    static constexpr const char* MinorNameColumn = "Minor Name";
    static constexpr const char* NoticeColumn = "Notice";
    static constexpr const char* ProductLogo = "QOVE Logo";
    static constexpr const char* MakerLogo = "Orva Nel Logo";

    // The rows below the header, in order. A missing column is logged with the table and the column
    // and read as empty; a notice that names no text of the pack is logged with its row and dropped.
    static std::vector<CreditsRow> Read(const SpreadsheetTable& table);
    // The loaded table of that name (none loaded: no rows, logged by the database).
    static std::vector<CreditsRow> Load();
    // The notice's lines as the file writes them, trailing blank lines dropped; empty when missing.
    static std::vector<std::string> NoticeLines(const std::string& address);
    // A cell as the player reads it: a "#key" in the player's language, any other text as written.
    static std::string Shown(const std::string& cell);
};

} // namespace QOVA
