#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/characters/generation/GenerationTable.h"

namespace QOVA::Model {

// The tag words of one row of a tag table, viewed in place. A row whose first cell is empty
// (or a row outside the table) has no tags; empty cells after the first are not tags.
class GenerationTags {
public:
    GenerationTags() = default;
    static GenerationTags FromRow(const GenerationTable& table, std::int32_t row) {
        GenerationTags tags;
        tags._cells = &table.Row(row);
        return tags;
    }

    bool Empty() const { return !_cells || _cells->empty() || (*_cells)[0].empty(); }

    bool Contains(std::string_view tag) const {
        if (Empty() || tag.empty()) return false;
        for (auto& cell : *_cells)
            if (cell == tag) return true;
        return false;
    }

    bool SharesAny(const GenerationTags& other) const {
        if (Empty()) return false;
        for (auto& cell : *_cells)
            if (other.Contains(cell)) return true;
        return false;
    }

    // The tag words in row order (empty cells included; Contains skips them).
    const std::vector<std::string>& Cells() const {
        static const std::vector<std::string> none;
        return Empty() ? none : *_cells;
    }

private:
    const std::vector<std::string>* _cells = nullptr;
};

} // namespace QOVA::Model
