#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "model/characters/generation/GenerationTable.h"

namespace QOVA {

namespace Model {
class Character;
}

// The rows of one appearance table that may replace a character's choice for one key, and the
// draws from them. Rows of one group count once: drawing the group's candidate gives a random
// row of the group and takes the whole group out.
class AppearanceChangeValues {
public:
    // Candidate rows split by how much the character's style likes them.
    struct Probabilities {
        std::vector<std::int32_t> Best;
        std::vector<std::int32_t> Medium;
        std::vector<std::int32_t> Worst;
    };

    AppearanceChangeValues() = default;
    explicit AppearanceChangeValues(std::string attributeToChange) : AttributeToChange(std::move(attributeToChange)) {}

    std::string AttributeToChange;
    std::int32_t CurrentIndex = -1;
    // Shuffled; draws take from the back.
    std::vector<std::int32_t> PossibleRows;
    bool UseGroups = false;
    Model::GenerationTable Table;
    // Every accepted row of each group, ascending.
    tsl::ordered_map<std::string, std::vector<std::int32_t>> GroupsDict;
    std::int32_t GroupColumnIndex = -1;

    // Draws one row (deterministic); -1 when none is left.
    std::int32_t GetOptionRowOrRandomGroupOption();

    // Sorts the candidates ascending and splits them by the cell of the character's style column:
    // 2 or more best, 1 medium, 0 worst; other cells are logged and dropped.
    Probabilities GetChangesWithProbabilities(const Model::Character& character);
};

} // namespace QOVA
