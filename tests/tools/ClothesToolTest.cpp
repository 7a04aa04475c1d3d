/*
 * Drives the clothes tool as a command line and checks exit codes, printed text and the files left
 * on disk. Run adds the temporary data folder to each command, and since edits are stored there, a
 * later command builds on the earlier ones. The codes are 0 for success, 1 for a catalogue that
 * cannot be parsed and 2 for a line that does not fit. A last test calls the entry points of four
 * content tools with a pack path that does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "model/characters/generation/GenerationTestSupport.h"
#include "support/LogCapture.h"
#include "platform/DataFolder.h"
#include "tools/content/CaptureTool.h"
#include "tools/content/ClothesTool.h"
#include "tools/content/MakeupViewerTool.h"
#include "tools/content/ShowcaseTool.h"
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
        // The hats score 0 for every type, so no colour is required of them. This is what lets the
        // export below finish without a warnings file.
        db.Add(MakeTable("hats", {"key,name," + GenerationTest::TypeHeader + ",Filename",
                                  "h1,none," + GenerationTest::AllTypes(0) + ",Nothing",
                                  "h2,cap," + GenerationTest::AllTypes(0) + ",Nothing"}));
    }
    // Takes its arguments by value, so putting the folder option in front leaves the caller's list
    // alone. The output is emptied first, so a text check sees the latest command and not an
    // earlier one.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", dir.Path()});
        out.str("");
        return Tools::ClothesTool::Run(args, out, session);
    }

    GenerationTest::FixtureDatabase db;
    QOVATest::TempDir dir;
    QOVATest::LogCapture log;
    std::ostringstream out;
    // One session serves all commands of a test, as if they were typed one after another.
    Tools::ToolSession session;
};

TEST_F(ClothesToolTest, CommandsEditTheCatalogueAndExportTheTables) {
    EXPECT_EQ(Run({"check", "hats", "2", "1"}), 0);
    EXPECT_NE(out.str().find("hats item 2: 1 options"), std::string::npos) << out.str();
    // A lone primary colour gives one triple, with -1 for the second and overlay slots.
    EXPECT_NE(out.str().find("\n1,-1,-1\n"), std::string::npos) << out.str();
    EXPECT_EQ(Run({"show", "hats", "2"}), 0);
    EXPECT_NE(out.str().find("\"primary\""), std::string::npos) << out.str();
    // Custom combinations belong to the per-primary strategy.
    EXPECT_EQ(Run({"remove-custom", "hats", "2", "1", "-1", "-1"}), 2);
    EXPECT_EQ(Run({"strategy", "hats", "2", "PerPrimaryColor"}), 0);
    EXPECT_EQ(Run({"add-custom", "hats", "2", "1", "-1", "-1"}), 0);
    // Colour 2 exists in the table but was not checked as a primary for this item. In the next
    // line -2 fails because -1 is the one negative value allowed, as the mark for an empty slot.
    EXPECT_EQ(Run({"add-custom", "hats", "2", "2", "-1", "-1"}), 2); // not a primary colour
    EXPECT_EQ(Run({"add-custom", "hats", "2", "1", "-1", "-2"}), 2); // not a colour
    EXPECT_EQ(Run({"check", "hats", "2", "1", "--pool", "second"}), 0);
    // Takes the second colour out again, so the table exported below holds the plain triple.
    EXPECT_EQ(Run({"uncheck", "hats", "2", "1", "--pool", "second"}), 0);
    EXPECT_EQ(Run({"export", "--out", "Tables", "--warnings", "Warnings"}), 0);
    std::string table;
    ASSERT_TRUE(Tools::ToolFiles::ReadText(dir.Path() + "/Tables/hats_clothes_colors.txt", table));
    // Item 2, primary 1 and two empty slots. The custom triple added above equals this line, and
    // it appears once.
    EXPECT_EQ(table, "2,1,-1,-1\n");
    // The fixture has no inner_clothes table and nothing was saved for that sheet, yet its file is
    // written.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() + "/Tables/inner_clothes_clothes_colors.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/Warnings/clothes_tool_warnings.txt"));
}

TEST_F(ClothesToolTest, ALineThatDoesNotFitShowsTheUsage) {
    // The lines fail for different reasons: no command at all, an unknown sheet, command, pool or
    // flag, a missing or non-numeric value, and numbers outside the tables. Numbering starts at 1,
    // so colour 0 is refused just like 3. The empty list reaches the tool as the data folder
    // option alone.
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
        // The empty case has no first word, so the message must not index into it.
        EXPECT_EQ(Run(args), 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(out.str().find("usage: qova_clothes_tool"), std::string::npos);
    }
}

TEST_F(ClothesToolTest, ACatalogueThatDoesNotParseStopsEditsAndTheExportAndKeepsEveryFile) {
    // A good edit and export come first, so there is a real table on disk that a failed run could
    // damage.
    ASSERT_EQ(Run({"check", "hats", "2", "1"}), 0);
    ASSERT_EQ(Run({"export", "--out", "Tables", "--warnings", "Warnings"}), 0);
    const std::string catalogue = dir.Path() + "/_Project/OfflineData/CharacterClothes/hats_catalog_data.json";
    const std::string table = dir.Path() + "/Tables/hats_clothes_colors.txt";
    // The JSON is cut off in the middle of an object, so it cannot parse. The session has already
    // worked with the good version, so the failures below also show that the file is read again.
    ASSERT_TRUE(Tools::ToolFiles::WriteText(catalogue, "{\"Item_2\": {\"primary\""));
    std::string before;
    ASSERT_TRUE(Tools::ToolFiles::ReadText(table, before));
    // The check command asks for colour 2, which is not in the catalogue yet, so a mistaken save
    // would change the text. Likewise, an export that took the broken file for an empty one would
    // blank the hats table.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", "hats", "2", "2"}, {"show", "hats", "2"},
          {"export", "--out", "Tables", "--warnings", "Warnings"}}) {
        EXPECT_EQ(Run(args), 1) << args[0];
        EXPECT_NE(out.str().find("does not read"), std::string::npos) << out.str();
        std::string text;
        ASSERT_TRUE(Tools::ToolFiles::ReadText(catalogue, text));
        EXPECT_EQ(text, "{\"Item_2\": {\"primary\"") << args[0];
        ASSERT_TRUE(Tools::ToolFiles::ReadText(table, text));
        EXPECT_EQ(text, before) << args[0];
    }
}

// Each tool, pointed at a pack that is not there, says so, exits non-zero and writes nothing.
TEST(ContentToolsWithoutAPack, EveryToolStopsAndLeavesItsFilesAsTheyWere) {
    QOVATest::TempDir dir;
    QOVATest::LogCapture log;
    // Restores the pack path in its destructor, so this also happens when an ASSERT leaves the
    // test early. Otherwise later tests in the same process would look for their content in the
    // missing folder.
    struct KeepPack {
        std::string path = Platform::DataFolder::ContentPath();
        ~KeepPack() { Platform::DataFolder::SetContentPath(path); }
    } keepPack; // the tools name their pack for the whole process
    const std::string missing = dir.Path() + "/no_such_pack";
    const std::string kept = "kept as it was";
    // The arguments and the file belong together: the file is the path that these arguments make
    // the tool write to, so a change to one needs the same change in the other.
    struct Case {
        const char* tool;
        int (*main)(const std::vector<std::string>&);
        std::vector<std::string> args;
        std::string file; // a good file the tool would write
    };
    const std::string out = dir.Path() + "/out";
    const Case cases[] = {
        {"clothes", Tools::ClothesTool::Main, {"export", "--data-dir", out, "--out", "Tables"}, out + "/Tables/hats_clothes_colors.txt"},
        {"capture", Tools::CaptureTool::Main, {"random", "--folder", out, "--no-picture"}, out + "/character_capture_export.json"},
        {"showcase", Tools::ShowcaseTool::Main, {"--out", out + "/showcase.png"}, out + "/showcase.png"},
        {"make-up", Tools::MakeupViewerTool::Main, {"--out", out + "/makeup.png"}, out + "/makeup.png"}};
    for (const auto& c : cases) {
        // The planted text is not a valid table, JSON or image. That does not matter, because the
        // check is that the bytes stay the same.
        ASSERT_TRUE(Tools::ToolFiles::WriteText(c.file, kept));
        auto args = c.args;
        args.insert(args.end(), {"--content", missing});
        // Without this, the message logged by the previous tool would satisfy the check for the
        // next one.
        log.Clear();
        EXPECT_NE(c.main(args), 0) << c.tool;
        EXPECT_TRUE(log.Contains("no_such_pack was not found")) << c.tool;
        std::string text;
        ASSERT_TRUE(Tools::ToolFiles::ReadText(c.file, text));
        EXPECT_EQ(text, kept) << c.tool;
    }
}

} // namespace ClothesToolTests
