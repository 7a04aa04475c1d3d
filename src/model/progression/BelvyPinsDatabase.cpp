/*
 * Turns rows of the pin and set tables into typed records. ReadPin and ReadSet each parse one row
 * and give nothing when a number in it is unreadable; ReadAll applies one of them to a whole
 * table. The public queries filter those lists, or go straight to one row when a single pin is
 * wanted. Callers get their own copies, so changing a record does not touch the tables.
 */
#include "model/progression/BelvyPinsDatabase.h"

#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/progression/ModelLog.h"
#include "model/progression/ProgressionTables.h"

namespace QOVA::Model {

namespace {

using ProgressionTables::Cell;
using ProgressionTables::EqualsIgnoreCase;

// A whole-number cell; a row with a bad one is left out, with a warning naming it.
bool ReadInt(const SpreadsheetTable& table, int row, const char* column, std::int32_t& value) {
    std::string cell = Cell(table, row, table.GetColumnIndexByName(column));
    if (VXToolbox::StringToolbox::TryParseInt(cell, value, false)) return true;
    // The first cell of the row serves as its name in the warning.
    ModelLog::Warning("[BelvyPinsDatabase] Row '" + Cell(table, row, 0) + "' of " + table.name + " has '" + cell +
                      "' under '" + column + "', which is not a whole number. The row is skipped.");
    return false;
}

// The name may differ in case and have blanks around it. Text that fits no rarity becomes Common
// without a warning, and the pin then costs 50 pearls.
BelvyPinRarity ReadRarity(const std::string& cell) {
    std::string_view name = VXToolbox::StringToolbox::Trim(cell);
    for (const auto& member : Platform::EnumInfo<BelvyPinRarity>::Members())
        if (EqualsIgnoreCase(member.name, name)) return static_cast<BelvyPinRarity>(member.value);
    return BelvyPinRarity::Common;
}

std::optional<BelvyPinData> ReadPin(const SpreadsheetTable& table, int row) {
    BelvyPinData pin;
    pin.PinID = Cell(table, row, 0);
    pin.PinName = Cell(table, row, table.GetColumnIndexByName("Badge Name"));
    pin.SpriteName = Cell(table, row, table.GetColumnIndexByName("Sprite Name"));
    pin.SetID = Cell(table, row, table.GetColumnIndexByName("Set"));
    // Stops at the first bad cell, so a row gives one warning at most. The text cells are not
    // checked and cannot cause a row to be skipped.
    if (!ReadInt(table, row, "Tier", pin.Tier) || !ReadInt(table, row, "Unlock Level", pin.UnlockLevel))
        return std::nullopt;
    // The "Cost" column holds the name of a rarity, not a number: "rare" becomes Rare, which
    // GetPearlCost prices at 300.
    pin.Rarity = ReadRarity(Cell(table, row, table.GetColumnIndexByName("Cost")));
    return pin;
}

std::optional<BelvyPinSetData> ReadSet(const SpreadsheetTable& table, int row) {
    BelvyPinSetData set;
    // These three are read by position, so moving the first columns of the table would mix them
    // up; the others are found by their header.
    set.LocSetID = Cell(table, row, 0);
    set.SetID = Cell(table, row, 1);
    set.SetName = Cell(table, row, 2);
    // "Tier 1" is the number of pins owned over all sets that opens this set, while "Tier 2" to
    // "Tier 4" fill the counts at indexes 0 to 2.
    if (!ReadInt(table, row, "Tier 1", set.GlobalPinsThreshold) ||
        !ReadInt(table, row, "Tier 2", set.TierUnlockCounts[0]) ||
        !ReadInt(table, row, "Tier 3", set.TierUnlockCounts[1]) ||
        !ReadInt(table, row, "Tier 4", set.TierUnlockCounts[2]))
        return std::nullopt;
    // Anything but "yes", in whatever case, leaves the set unavailable.
    set.IsAvailable = EqualsIgnoreCase(
        VXToolbox::StringToolbox::Trim(Cell(table, row, table.GetColumnIndexByName("Available?"))), "Yes");
    return set;
}

std::shared_ptr<SpreadsheetTable> PinsTable() { return ProgressionTables::Get(BelvyPinsDatabase::PinsTableName); }

// Every readable row of a table below its header; a warning when there is none.
template <typename Record>
std::vector<Record> ReadAll(const char* tableName, std::optional<Record> (*read)(const SpreadsheetTable&, int)) {
    auto tableRef = ProgressionTables::Get(tableName);
    const auto& table = *tableRef;
    std::vector<Record> records;
    // One row is just the header, so a table needs two before it has a record.
    if (table.Length() < 2) {
        ModelLog::Warning(std::string("[BelvyPinsDatabase] ") + tableName + " table is empty or missing.");
        return records;
    }
    for (int row = 1; row < table.Length(); ++row)
        if (auto record = read(table, row)) records.push_back(std::move(*record));
    return records;
}

} // namespace

std::vector<BelvyPinData> BelvyPinsDatabase::GetAllPins() { return ReadAll<BelvyPinData>(PinsTableName, ReadPin); }

std::vector<BelvyPinData> BelvyPinsDatabase::GetPinsForSet(const std::string& setID) {
    std::vector<BelvyPinData> pins;
    // The list returned by GetAllPins lives until the loop ends, so its pins can be moved out
    // instead of copied.
    for (auto& pin : GetAllPins())
        if (EqualsIgnoreCase(pin.SetID, setID)) pins.push_back(std::move(pin));
    return pins;
}

std::vector<BelvyPinData> BelvyPinsDatabase::GetPinsForSetAndTier(const std::string& setID, int tier) {
    std::vector<BelvyPinData> pins;
    for (auto& pin : GetPinsForSet(setID))
        if (pin.Tier == tier) pins.push_back(std::move(pin));
    return pins;
}

std::optional<BelvyPinData> BelvyPinsDatabase::GetPin(const std::string& pinID) {
    auto tableRef = PinsTable();
    auto row = tableRef->GetRowByKey(pinID, true);
    if (!row) return std::nullopt;
    // An ID that has a row still gives nothing if ReadPin rejects that row.
    return ReadPin(*tableRef, row->GetRowIndex());
}

std::optional<BelvyPinData> BelvyPinsDatabase::GetRandomPin() {
    auto tableRef = PinsTable();
    const auto& table = *tableRef;
    if (table.Length() < 2) return std::nullopt;
    // Starts at 1 to leave out the header. An unreadable row gives an empty result; there is no
    // second draw.
    return ReadPin(table, VXToolbox::RandomToolbox::Range(1, table.Length(), true));
}

std::vector<BelvyPinSetData> BelvyPinsDatabase::GetAllSets() {
    return ReadAll<BelvyPinSetData>(SetsTableName, ReadSet);
}

std::optional<BelvyPinSetData> BelvyPinsDatabase::GetSet(const std::string& setID) {
    // With a repeated ID the first readable row wins.
    for (auto& set : GetAllSets())
        if (set.SetID == setID) return set;
    return std::nullopt;
}

} // namespace QOVA::Model
