#pragma once
// Helpers of the appearance tests: people wearing given rows, small tables written in the test,
// and the rows a search proposes.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/AppearanceChangeValues.h"
#include "characters/CharacterAppearanceChanger.h"
#include "characters/ColorData.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/Character.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "support/LogCapture.h"

namespace ChangerTest {

using Rows = std::set<std::int32_t>;
using RowMap = std::map<std::string, std::int32_t>;

inline std::shared_ptr<QOVA::Model::Character>
Person(QOVA::Model::Gender gender, const RowMap& clothing = {{"clothesInner", 1}}, const RowMap& features = {}) {
    auto c = QOVA::Model::Character::Create(1);
    c->Gender = gender;
    for (auto& [key, row] : clothing) c->Appearance.Clothing[key] = row;
    for (auto& [key, row] : features) c->Appearance.Features[key] = row;
    return c;
}

// The candidate rows, in no order.
inline Rows Offered(const QOVA::AppearanceChangeValues& values) {
    return Rows(values.PossibleRows.begin(), values.PossibleRows.end());
}

// Every row a draw can give: the candidates and every row of their groups.
inline Rows Reachable(const QOVA::AppearanceChangeValues& values) {
    Rows rows = Offered(values);
    for (auto& [group, list] : values.GroupsDict) rows.insert(list.begin(), list.end());
    return rows;
}

inline QOVA::AppearanceChangeValues Search(const QOVA::Model::Character& c, const std::string& key,
                                           bool force = false) {
    return QOVA::CharacterAppearanceChanger::GetAppearanceChangeValues(c, key, force);
}

// Tests over tables written in the test; the colour cache starts empty.
class FixtureTest : public ::testing::Test {
protected:
    void SetUp() override {
        QOVA::ColorData::Clear();
        VXToolbox::RandomToolbox::ResetSeed(11, 0);
    }
    void TearDown() override { QOVA::ColorData::Clear(); }

    void Add(const std::string& name, const std::vector<std::string>& lines) {
        db.Add(GenerationTest::MakeTable(name, lines));
    }

    GenerationTest::FixtureDatabase db;
    QOVATest::LogCapture log;
};

// Tests over the shipped content pack, loaded once per suite.
class ShippedPackTest : public GenerationTest::ShippedPackTest {
protected:
    void SetUp() override {
        GenerationTest::ShippedPackTest::SetUp();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
    }
    void TearDown() override {
        QOVA::ColorData::Clear();
        GenerationTest::ShippedPackTest::TearDown();
    }

    QOVATest::LogCapture log;
};

} // namespace ChangerTest
