#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/TextRenderer.h"
#include "menus/MenuScreenSupport.h"
#include "menus/credits/CreditsGenerator.h"
#include "menus/credits/CreditsLayout.h"
#include "menus/credits/CreditsTable.h"
#include "model/text/GameText.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/TextMarkup.h"
#include "support/LogCapture.h"
#include "support/ShippedPack.h"
#include "ui/WidgetFixture.h"

using namespace QOVA;

namespace CreditsTableTests {

std::string Collapsed(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<CreditsRow> ShippedRows() {
    auto table = QOVATest::ShippedTables().GetTable(CreditsTable::TableName);
    return table ? CreditsTable::Read(*table) : std::vector<CreditsRow>{};
}

// What the game links, ships or draws from, the row that credits it, its notice and the Debian package
// whose copyright file the notice comes from.
struct Shipped {
    const char* package; // in scripts/packages.txt; empty when another package brings it
    const char* name;    // the row's first name
    const char* notice;
    const char* debian;
};
const Shipped Everything[] = {
    {"libsdl2-dev", "SDL2", "notice_SDL2", "libsdl2-2.0-0"},
    {"libsdl2-ttf-dev", "SDL2_ttf", "notice_SDL2_ttf", "libsdl2-ttf-2.0-0"},
    {"libsdl2-image-dev", "SDL2_image", "notice_SDL2_image", "libsdl2-image-2.0-0"},
    {"libsdl2-mixer-dev", "SDL2_mixer", "notice_SDL2_mixer", "libsdl2-mixer-2.0-0"},
    {"libvorbis-dev", "libvorbis", "notice_libvorbis", "libvorbis0a"},
    {"", "libogg", "notice_libogg", "libogg0"},
    {"libbox2d-dev", "Box2D", "notice_Box2D", "libbox2d2"},
    {"libpolyclipping-dev", "Clipper", "notice_Clipper", "libpolyclipping22"},
    {"nlohmann-json3-dev", "JSON for Modern C++", "notice_nlohmann_json", "nlohmann-json3-dev"},
    {"libtsl-ordered-map-dev", "tsl::ordered_map", "notice_ordered_map", "libtsl-ordered-map-dev"},
    {"libfmt-dev", "{fmt}", "notice_fmt", "libfmt9"},
    {"libimgui-dev", "Dear ImGui", "notice_DearImGui", "libimgui-dev"},
    {"libgoogle-perftools-dev", "gperftools", "notice_gperftools", "libtcmalloc-minimal4"},
    {"fonts-dejavu-core", "DejaVu Sans", "notice_DejaVu", "fonts-dejavu-core"},
    {"fonts-noto-color-emoji", "Noto Color Emoji", "notice_NotoColorEmoji", "fonts-noto-color-emoji"},
    {"", "FluidR3_GM", "notice_FluidR3_GM", "fluid-soundfont-gm"},
};
// Packages of the build and the tests that nothing of the game carries.
const std::set<std::string> BuildOnly{"libgtest-dev", "libgmock-dev", "libbenchmark-dev", "libclang-rt-14-dev"};

const CreditsRow* RowNamed(const std::vector<CreditsRow>& rows, const std::string& name) {
    for (const CreditsRow& row : rows)
        if (row.firstName == name) return &row;
    return nullptr;
}

// Every library the build links, every font and picture set the packages bring and the sound font of the
// music has its row, a licence named beside it and its notice in the pack; a package added to the list
// without its credit fails here.
TEST(CreditsTable, EveryShippedLibraryFontSoundFontAndPictureSetHasItsRowAndNotice) {
    const std::vector<CreditsRow> rows = ShippedRows();
    ASSERT_FALSE(rows.empty());
    std::set<std::string> credited;
    for (const Shipped& item : Everything) {
        SCOPED_TRACE(item.name);
        if (*item.package) credited.insert(item.package);
        const CreditsRow* row = RowNamed(rows, item.name);
        ASSERT_NE(row, nullptr) << "no row credits it";
        EXPECT_FALSE(row->subsection.empty()) << "what it is, in the player's language";
        EXPECT_NE(row->minorName.find("License"), std::string::npos) << "its licence by name";
        EXPECT_EQ(row->notice, item.notice);
        EXPECT_GT(CreditsTable::NoticeLines(item.notice).size(), 3u);
    }
    std::ifstream packages(std::string(QOVA_CONTENT_DIR) + "/../scripts/packages.txt");
    ASSERT_TRUE(packages) << "scripts/packages.txt";
    for (std::string line; std::getline(packages, line);) {
        const std::string package = line.substr(0, line.find_first_of(" #"));
        const bool carried = package.rfind("fonts-", 0) == 0 ||
                             (package.size() > 4 && package.compare(package.size() - 4, 4, "-dev") == 0);
        if (!carried || BuildOnly.count(package)) continue;
        EXPECT_TRUE(credited.count(package)) << package << " is not credited";
    }
    // The sound font the music is played on is the one credited.
    EXPECT_TRUE(Platform::ContentIndex::Contains("sounds/FluidR3_GM-LICENSE.txt"));
}

// The notices are the texts Debian ships with each package: every line of them is in its copyright file.
TEST(CreditsTable, EveryNoticeIsTheTextOfItsDebianCopyrightFile) {
    for (const Shipped& item : Everything) {
        SCOPED_TRACE(item.notice);
        const std::string copyright = ReadFile(std::string("/usr/share/doc/") + item.debian + "/copyright");
        if (copyright.empty()) GTEST_SKIP() << item.debian << " has no copyright file here";
        // Debian indents a licence a space and writes its blank lines as " ."
        const std::string source = Collapsed(copyright);
        for (std::string line : CreditsTable::NoticeLines(item.notice)) {
            if (Collapsed(line).empty()) continue;
            if (line.rfind("Copyright ", 0) == 0 && source.find(Collapsed(line)) == std::string::npos)
                line = line.substr(10); // a holder the copyright field lists without the word
            EXPECT_NE(source.find(Collapsed(line)), std::string::npos) << line;
        }
    }
}

TEST(CreditsTable, AMissingColumnOrNoticeIsLoggedAndReadAsEmpty) {
    Platform::ContentIndex::Rescan();
    SpreadsheetTable table;
    table.name = "credits";
    table.arrayData = {{"Section", "Subsection", "First Name", "Notice"},
                       {"#creditsSectionLibraries", "", "SDL2", "notice_SDL2"},
                       {"-", "", "Lost", "notice_Nowhere"}};
    QOVATest::LogCapture log;
    const std::vector<CreditsRow> rows = CreditsTable::Read(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].notice, "notice_SDL2");
    EXPECT_EQ(rows[1].notice, "") << "a notice the pack lacks is left out";
    EXPECT_EQ(log.Count("no column \"Surname\""), 1);
    EXPECT_EQ(log.Count("row 2, field \"Notice\""), 1);
}

class CreditsLayoutTest : public QOVATest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        MenuTest::UseShippedEnglish({"en_UIText"});
    }
    void TearDown() override {
        Model::GameText::SetStrings(nullptr);
        WidgetFixture::TearDown();
    }
    static void Each(Engine::Transform& root, const std::function<void(Engine::GameObject&)>& visit) {
        for (int i = 0; i < root.ChildCount(); ++i) {
            visit(*root.GetChild(i)->GetGameObject());
            Each(*root.GetChild(i), visit);
        }
    }
    static std::vector<std::string> Names(Engine::Transform& column) {
        std::vector<std::string> names;
        for (int i = 0; i < column.ChildCount(); ++i) {
            const std::string& name = column.GetChild(i)->GetGameObject()->Name();
            if (name.rfind("Name_", 0) == 0) names.push_back(name.substr(5));
        }
        return names;
    }
};

// The built credits show every row's name and the whole of its notice, each column kept within the
// town's sky and narrower than the gap to the next, so no line runs into another.
TEST_F(CreditsLayoutTest, TheBuiltCreditsShowEveryNameAndEveryNoticeLineInReadableColumns) {
    const std::vector<CreditsRow> rows = ShippedRows();
    Engine::GameObject* container = Engine::GameObject::Create("Credits");
    CreditsGenerator generator = CreditsLayout::Generator(container, 0);
    generator.Generate(rows);
    std::multiset<std::string> objects;
    Each(container->GetTransform(), [&](Engine::GameObject& object) { objects.insert(object.Name()); });
    for (const CreditsRow& row : rows) {
        EXPECT_TRUE(row.FullName().empty() || objects.count("Name_" + row.FullName())) << row.FullName();
        EXPECT_TRUE(row.subsection.empty() || objects.count("Subsection_" + Model::GameText::GetString(row.subsection)))
            << row.subsection;
        if (row.notice.empty()) continue;
        for (const std::string& line : CreditsTable::NoticeLines(row.notice)) {
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            EXPECT_TRUE(objects.count("Notice_" + line)) << row.notice << ": " << line;
        }
    }
    EXPECT_TRUE(objects.count("Name_SDL2 (zlib License)"));
    ASSERT_GT(generator.Columns().size(), 10u);
    for (Engine::GameObject* column : generator.Columns()) {
        Engine::Transform& lines = column->GetTransform();
        for (int i = 0; i < lines.ChildCount(); ++i) {
            Engine::GameObject* line = lines.GetChild(i)->GetGameObject();
            auto* text = line->GetComponent<Engine::TextRenderer>();
            ASSERT_NE(text, nullptr) << line->Name();
            const float top = line->GetTransform().LocalPosition().y;
            EXPECT_LE(top, CreditsLayout::TopY + 0.001f) << line->Name();
            EXPECT_GE(top - text->PreferredSize().y, CreditsLayout::LowestY - 0.1f) << line->Name();
            EXPECT_LT(text->PreferredSize().x, generator._columnSpacing - 0.2f) << line->Name();
        }
    }
}

// A section of twelve names in columns of five fills its column and two more; a name of only a minor
// name reads without a space before it; a logo section is set apart from the sections around it.
TEST_F(CreditsLayoutTest, NamesFillColumnsOfFiveAndLogoSectionsAreSetApart) {
    Engine::GameObject* container = Engine::GameObject::Create("Credits");
    CreditsGenerator generator;
    generator._container = container;
    generator._columnSpacing = 10;
    generator._graphicsSectionExtraXSpacing = 3;
    generator._productLogo =
        Engine::ShapeSprites::RoundedPanel("CreditsTestLogo", 8, 2, {1, 0.8f, 0.9f, 1}, {0.4f, 0.1f, 0.2f, 1});
    auto row = [](std::string section, std::string graphics, std::string first, std::string minor) {
        CreditsRow made;
        made.section = std::move(section);
        made.graphics = std::move(graphics);
        made.firstName = std::move(first);
        made.minorName = std::move(minor);
        return made;
    };
    std::vector<CreditsRow> rows{row("Cast", "", "", "")};
    for (int i = 0; i < 12; ++i) rows.push_back(row("-", "", "Name" + std::to_string(i), ""));
    rows.push_back(row("Logos", CreditsTable::ProductLogo, "", ""));
    rows.push_back(row("Extras", "", "", "Solo"));
    QOVATest::LogCapture log;
    generator.Generate(rows);
    const auto& columns = generator.Columns();
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(Names(columns[0]->GetTransform()).size(), 5u);
    EXPECT_EQ(Names(columns[1]->GetTransform()).size(), 5u);
    EXPECT_EQ(Names(columns[2]->GetTransform()).size(), 2u);
    EXPECT_EQ(columns[1]->Name(), "Column_1_Cast_cont");
    const float x2 = columns[2]->GetTransform().LocalPosition().x;
    EXPECT_FLOAT_EQ(columns[3]->GetTransform().LocalPosition().x, x2 + 10) << "no extra room before a logo section";
    EXPECT_FLOAT_EQ(columns[3]->GetTransform().LocalPosition().y, generator._graphicsSectionYOffset);
    EXPECT_NE(columns[3]->GetTransform().Find("QOVE_Logo"), nullptr);
    EXPECT_FLOAT_EQ(columns[4]->GetTransform().LocalPosition().x, x2 + 20 + 1.5f) << "half the extra room after it";
    EXPECT_EQ(Names(columns[4]->GetTransform()), (std::vector<std::string>{"Solo"}));
    EXPECT_EQ(log.Count("CreditsGenerator: Cleared all credits."), 1);
}

} // namespace CreditsTableTests
