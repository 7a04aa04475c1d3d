#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace QOVA::Model {

// The colour combinations of the clothing items as integer rows, converted once at start-up
// so that the generators do not parse table cells for every draw.
class ColorData {
public:
    using Row = std::vector<std::int32_t>;
    using Table = std::vector<Row>;

    // The seven colour-combination tables this cache converts.
    static const std::vector<std::string>& ClothesColorTableNames();

    // Converts the seven tables of the table database (again, when called again). Each row
    // is kept in table order, the header row included, one integer per cell.
    static void Init();
    // Converts one table (again, when called again); a table the database does not know is
    // logged and kept as an empty array.
    static void ConvertClothesColorSpreadsheetToIntArray(const std::string& tableName);

    // The converted rows of a colour-combination table; a name that was not converted logs
    // "Failed to get ClothesColorDataArray for " + name and gives an empty array.
    static const Table& GetClothesColorDataArray(const std::string& tableName);
};

} // namespace QOVA::Model
