#pragma once
#include <cstdint>

#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/GenerationTable.h"

namespace QOVA::Model {

// Cells of the matchmaking tables that must hold whole numbers.
struct TableCells {
    // A cell that is not a whole number is reported and counts as 0; so does a missing one.
    static std::int32_t Int(const GenerationTable& table, std::int32_t row, std::int32_t column) {
        const std::string& cell = table.Cell(row, column);
        std::int32_t value = 0;
        if (cell.empty() || !VXToolbox::StringToolbox::TryParseInt(cell, value, true)) return 0;
        return value;
    }
};

} // namespace QOVA::Model
