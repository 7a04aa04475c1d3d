#include <gtest/gtest.h>

#include "core/spreadsheet/CSVHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "platform/ContentIndex.h"
#include "platform/MainQueue.h"
#include "platform/TextAssets.h"
#include "support/LogCapture.h"
#include "support/ShippedPack.h"

// The whole content pack's tables load the way the game loads them at start-up.
TEST(ContentTables, EveryConfiguredTableLoads) {
    QOVATest::LogCapture log;
    QOVA::SpreadsheetDatabase db;
    ASSERT_TRUE(QOVATest::LoadShippedPack(db)) << "the table database never finished loading";

    for (auto& line : log.Lines()) EXPECT_EQ(line.text.find("Could not load table"), std::string::npos) << line.text;
    EXPECT_EQ(log.Count("already exists"), 0);

    auto config = Platform::TextAssets::ReadNow("SpreadsheetConfig");
    ASSERT_TRUE(config) << "content/tables/SpreadsheetConfig.csv is missing";
    auto rows = QOVA::CSVHelper::LoadCSVFileAs2DArray(*config);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"name", "folder", "offline"}));
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].empty()) continue;
        const auto& name = rows[r][0];
        EXPECT_GE(rows[r].size(), 2u) << name << " has no folder cell";
        ASSERT_TRUE(db.DoesTableExist(name)) << name;
        auto table = db.GetTable(name);
        EXPECT_TRUE(table->IsValid()) << name << " has no rows";
        EXPECT_GE(table->Length(), 2) << name << " has only a header row";
    }
}

// Every file of the pack is reachable by its address: two files with one name would hide one of them.
TEST(ContentTables, AddressesAreUnique) {
    QOVATest::LogCapture log;
    Platform::ContentIndex::Rescan();
    EXPECT_FALSE(Platform::ContentIndex::Addresses().empty());
    for (auto& line : log.Lines()) ADD_FAILURE() << line.text;
}
