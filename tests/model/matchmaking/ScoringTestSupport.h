#pragma once
// Small characters and tables for the scoring and matching tests.
#include <memory>
#include <string>

#include "model/characters/Character.h"
#include "model/characters/generation/GenerationTestSupport.h"

namespace MatchmakingTest {

inline std::shared_ptr<QOVA::Model::Character> Person(QOVA::Model::Stereotype stereotype,
                                                      QOVA::Model::Gender gender = QOVA::Model::Gender::Female,
                                                      std::int32_t id = 1) {
    auto c = QOVA::Model::Character::Create(id);
    c->Stereotype = stereotype;
    c->Gender = gender;
    c->AddPersonalityData();
    return c;
}

// A table whose stereotype columns (plain, "_scores" and "m_..._scores") all hold the given
// values per data row, so every judge reads the same numbers.
inline std::shared_ptr<QOVA::SpreadsheetTable> TypeTable(const std::string& name, const std::vector<int>& values) {
    using GenerationTest::TypeColumns;
    std::vector<std::string> columns;
    for (auto& t : TypeColumns) {
        columns.push_back(t);
        columns.push_back(t + "_scores");
        columns.push_back("m_" + t + "_scores");
    }
    std::string header = "key";
    for (auto& c : columns) header += "," + c;
    std::vector<std::string> lines{header};
    for (size_t r = 0; r < values.size(); ++r) {
        std::string line = name + "_row" + std::to_string(r + 1);
        for (size_t c = 0; c < columns.size(); ++c) line += "," + std::to_string(values[r]);
        lines.push_back(line);
    }
    return GenerationTest::MakeTable(name, lines, columns);
}

} // namespace MatchmakingTest
