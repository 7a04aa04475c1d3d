#pragma once
// The shipped tables, colours and catalogue, and a headless window of the size a test asks for.
#include <gtest/gtest.h>

#include <string>

#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "engine/Application.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/characters/generation/GenerationTestSupport.h"

namespace RigTest {

class ShippedRigFixture : public GenerationTest::ShippedPackTest {
protected:
    explicit ShippedRigFixture(int width = 1280, int height = 720) : _width(width), _height(height) {}
    void SetUp() override {
        GenerationTest::ShippedPackTest::SetUp();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
        QOVA::CustomizationCatalogue::Instance().Forget();
        Engine::Application::Options options;
        options.headless = true;
        options.width = _width;
        options.height = _height;
        ASSERT_TRUE(app.Init(options));
    }
    void TearDown() override {
        app.Shutdown();
        QOVA::CustomizationCatalogue::Instance().Forget();
        QOVA::ColorData::Clear();
        GenerationTest::ShippedPackTest::TearDown();
    }

    // The row of a table whose "name" cell is the given text.
    static int Row(const std::string& table, const std::string& name) {
        auto t = QOVA::Model::GenerationTable::Get(table);
        const int column = t.ColumnIndex("name");
        for (int row = 1; row < t.Length(); ++row)
            if (t.Cell(row, column) == name) return row;
        ADD_FAILURE() << name << " is not a row of " << table;
        return 1;
    }
    // The catalogue's asset of a row (its "Filename" cell and the suffix).
    static QOVA::CustomizationDataPtr Data(const std::string& table, int row, const std::string& suffix = "") {
        auto t = QOVA::Model::GenerationTable::Get(table);
        auto name = t.Cell(row, t.ColumnIndex("Filename")) + suffix;
        QOVA::CustomizationDataPtr data;
        EXPECT_TRUE(QOVA::CustomizationCatalogue::Instance().TryGetCustomizationDataByAssetName(name, data)) << name;
        return data;
    }

    Engine::Application app;

private:
    int _width, _height;
};

} // namespace RigTest
