#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "model/characters/generation/GenerationTestSupport.h"
#include "support/LogCapture.h"
#include "tools/content/ClothesTool.h"
#include "tools/content/ToolFiles.h"
#include "tools/content/ToolSession.h"

using namespace QOVA;

namespace ClothesToolTests {

class ClothesToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        using GenerationTest::MakeTable;
        std::string male;
        for (auto& t : GenerationTest::TypeColumns) male += (male.empty() ? "m_" : ",m_") + t;
        db.Add(MakeTable("clothes_colour", {"key,name,hex," + male + "," + GenerationTest::TypeHeader,
                                            "c1,white,#FFFFFF," + GenerationTest::AllTypes(1) + "," +
                                                GenerationTest::AllTypes(1),
                                            "c2,black,#1A1A1A," + GenerationTest::AllTypes(1) + "," +
                                                GenerationTest::AllTypes(1)}));
        db.Add(MakeTable("hats", {"key,name," + GenerationTest::TypeHeader + ",Filename",
                                  "h1,none," + GenerationTest::AllTypes(0) + ",Nothing",
                                  "h2,cap," + GenerationTest::AllTypes(0) + ",Nothing"}));
    }
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", dir.Path()});
        out.str("");
        return Tools::ClothesTool::Run(args, out, session);
    }

    GenerationTest::FixtureDatabase db;
    QOVATest::TempDir dir;
    QOVATest::LogCapture log;
    std::ostringstream out;
    Tools::ToolSession session;
};

TEST_F(ClothesToolTest, CommandsEditTheCatalogueAndExportTheTables) {
    EXPECT_EQ(Run({"check", "hats", "2", "1"}), 0);
    EXPECT_NE(out.str().find("hats item 2: 1 options"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\n1,-1,-1\n"), std::string::npos) << out.str();
    EXPECT_EQ(Run({"show", "hats", "2"}), 0);
    EXPECT_NE(out.str().find("\"primary\""), std::string::npos) << out.str();
    // Custom combinations belong to the per-primary strategy.
    EXPECT_EQ(Run({"remove-custom", "hats", "2", "1", "-1", "-1"}), 2);
    EXPECT_EQ(Run({"strategy", "hats", "2", "PerPrimaryColor"}), 0);
    EXPECT_EQ(Run({"add-custom", "hats", "2", "1", "-1", "-1"}), 0);
    EXPECT_EQ(Run({"add-custom", "hats", "2", "2", "-1", "-1"}), 2); // not a primary colour
    EXPECT_EQ(Run({"add-custom", "hats", "2", "1", "-1", "-2"}), 2); // not a colour
    EXPECT_EQ(Run({"check", "hats", "2", "1", "--pool", "second"}), 0);
    EXPECT_EQ(Run({"uncheck", "hats", "2", "1", "--pool", "second"}), 0);
    EXPECT_EQ(Run({"export", "--out", "Tables", "--warnings", "Warnings"}), 0);
    std::string table;
    ASSERT_TRUE(Tools::ToolFiles::ReadText(dir.Path() + "/Tables/hats_clothes_colors.txt", table));
    EXPECT_EQ(table, "2,1,-1,-1\n");
    EXPECT_TRUE(std::filesystem::exists(dir.Path() + "/Tables/inner_clothes_clothes_colors.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/Warnings/clothes_tool_warnings.txt"));
}

TEST_F(ClothesToolTest, ALineThatDoesNotFitShowsTheUsage) {
    const std::vector<std::vector<std::string>> bad{
        {},
        {"check", "shoes", "1", "2"},
        {"check", "hats", "x", "2"},
        {"check", "hats", "2"},
        {"check", "hats", "3", "1"},  // the sheet has items 1 and 2
        {"check", "hats", "2", "3"},  // the colour table has two colours
        {"check", "hats", "2", "0"},
        {"add-custom", "hats", "2", "1", "4", "-1"},
        {"check", "hats", "2", "1", "--pool", "sideways"},
        {"strategy", "hats", "2", "1"},
        {"juggle", "hats", "2"},
        {"export", "--max", "many"},
        {"export", "--bogus"},
    };
    for (auto& args : bad) {
        EXPECT_EQ(Run(args), 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(out.str().find("usage: qova_clothes_tool"), std::string::npos);
    }
}

} // namespace ClothesToolTests
