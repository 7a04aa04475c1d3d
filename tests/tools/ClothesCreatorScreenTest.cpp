/*
 * Drives the clothes creator screen with clicks and keys over the shipped tables. An edit has to
 * show up in three places that must agree: the controls, the clothing values of the character on
 * screen, and the catalogue file. Open loads the scene and keeps its root in `screen`, which the
 * helpers read, so a test opens the screen before using them. Files are read back straight after a
 * click, because the screen saves as it goes. Other tests cover previews, export, and what happens
 * when a catalogue or the tables can't be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AuthoringScreenFixture.h"
#include "characters/UICharacter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/serialization/DataTreeJson.h"
#include "support/screen/ScreenCheck.h"
#include "tools/content/CharacterClothesCreatorSceneRoot.h"
#include "tools/content/ToolPicture.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include <fmt/format.h>

using QOVA::Tools::CharacterClothesCreatorSceneRoot;
using Mode = QOVA::Tools::CharacterClothesCreatorScene::SelectionMode;
namespace fs = std::filesystem;

namespace ClothesCreatorScreenTests {

// Read as binary, so that a comparison sees the exact bytes. A file that can't be opened gives an
// empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ClothesCreatorScreenTest : public AuthoringTest::AuthoringScreenFixture {
protected:
    // The scene has to be registered before it can be loaded by name. Returns null when its root
    // object is not found, which the tests assert on first.
    CharacterClothesCreatorSceneRoot* Open() {
        CharacterClothesCreatorSceneRoot::Register();
        LoadScene(CharacterClothesCreatorSceneRoot::SceneName);
        auto* object = Engine::GameObject::Find(CharacterClothesCreatorSceneRoot::SceneName);
        screen = object ? object->GetComponent<CharacterClothesCreatorSceneRoot>() : nullptr;
        return screen;
    }
    // The screen closed, as a scene change closes it.
    void Close() {
        // The frame after Destroy lets the removal take effect, so a test that reads files next
        // sees what closing left on disk. `screen` is cleared because its object is gone.
        Engine::Destroy(Engine::GameObject::Find(CharacterClothesCreatorSceneRoot::SceneName));
        app.RunFrame();
        screen = nullptr;
    }
    // Spelled out here instead of asked of the scene, as one test needs the path before any screen
    // is open.
    fs::path Catalogue(const std::string& sheet) const {
        return fs::path(dir.Path()) / "_Project/OfflineData/CharacterClothes" / (sheet + "_catalog_data.json");
    }
    // The catalogue file as the command-line tool would read it.
    Platform::DataTree ReadBack(const std::string& sheet) const {
        Platform::DataTree tree;
        EXPECT_TRUE(Platform::DataTreeJson::Parse(ReadFile(Catalogue(sheet)), tree).Succeeded()) << sheet;
        return tree;
    }
    // True only for the full shape, such as {"Item_1": {"primary": {"27": {"value": 27}}}} for
    // item 1 and colour 27. A missing step or one of the wrong kind gives false, so it can also be
    // used to show that a colour is absent.
    static bool HasPrimary(const Platform::DataTree& record, int item, int colour) {
        auto* entry = record.find_value("Item_" + std::to_string(item));
        auto* primary = entry && entry->is_object() ? entry->find_value("primary") : nullptr;
        auto* c = primary && primary->is_object() ? primary->find_value(std::to_string(colour)) : nullptr;
        return c && c->is_object() && c->find_value("value") && c->find_value("value")->get<int>() == colour;
    }
    // Finds the swatch by its row in the colour table, not by its position on screen, and gives
    // null when no swatch has that row.
    QOVA::Tools::CharacterClothesCreatorColorButton* Swatch(int row) const {
        for (auto* s : screen->Swatches())
            if (s->ColorIndex() == row) return s;
        return nullptr;
    }
    // Gives -1 for a slot the character has no entry for.
    int ClothingValue(const std::string& key) const {
        auto& clothing = screen->Character()->Appearance.Clothing;
        auto it = clothing.find(key);
        return it == clothing.end() ? -1 : it->second;
    }
    // Opens the focused list with Enter, moves `steps` entries down and picks with Enter.
    void PickWithKeys(int steps) {
        Key(SDLK_RETURN);
        for (int i = 0; i < steps; ++i) Key(SDLK_DOWN);
        Key(SDLK_RETURN);
    }
    // Belongs to the loaded scene; it is valid from Open until Close.
    CharacterClothesCreatorSceneRoot* screen = nullptr;
};

TEST_F(ClothesCreatorScreenTest, ASwatchChoosesThePrimaryColourAndTheCatalogueOnDiskHoldsIt) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Selected(), "SheetList");
    EXPECT_TRUE(screen->Refusal().empty()) << screen->Refusal();
    EXPECT_EQ(screen->SheetList()->options.size(), 7u);
    // The length counts the header row, so the list has one entry fewer than the table has rows,
    // and entry 0 is row 1. Entry rows - 2 is therefore the last row, rows - 1.
    const int rows = QOVA::Model::GenerationTable::Get("inner_clothes").Length();
    ASSERT_EQ(static_cast<int>(screen->ItemList()->options.size()), rows - 1);
    EXPECT_EQ(screen->ItemList()->options[0].text, "1 - shirt");
    EXPECT_EQ(ClothingValue("clothesInner"), 1); // the character wears the item
    EXPECT_EQ(static_cast<int>(screen->Swatches().size()),
              QOVA::Model::GenerationTable::Get("clothes_colour").Length() - 1);
    EXPECT_FALSE(fs::exists(Catalogue("inner_clothes"))); // opening writes nothing
    // Back from the first item wraps to the last, and back again.
    Click("ItemPrevious");
    EXPECT_EQ(screen->ItemList()->Value(), rows - 2);
    EXPECT_EQ(screen->Catalogue().CurrentItemRow(), rows - 1);
    Click("ItemNext");
    EXPECT_EQ(screen->Catalogue().CurrentItemRow(), 1);
    // The long item list opens on screen and scrolls with the keys down to an item far below.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(screen->ItemList()->GetGameObject());
    Key(SDLK_RETURN);
    ASSERT_TRUE(screen->ItemList()->IsExpanded());
    auto* listRect = Engine::UI::RectTransform::Of(screen->ItemList()->List());
    EXPECT_LT(listRect->SizeDelta().y, 1080 - 174); // it ends above the bottom of the screen
    // Taken before scrolling: the list's frame stays put while the entries move inside it.
    const auto open = listRect->ScreenRect();
    for (int i = 0; i < 30; ++i) Key(SDLK_DOWN);
    const auto entry = Engine::UI::RectTransform::Of(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject())->ScreenRect();
    // The focused entry has to lie within the frame, give or take one unit.
    EXPECT_GE(entry.yMin(), open.yMin() - 1);
    EXPECT_LE(entry.yMax(), open.yMax() + 1);
    Key(SDLK_RETURN);
    // Thirty steps down from entry 0 reach entry 30, which is row 31.
    EXPECT_EQ(screen->Catalogue().CurrentItemRow(), 31);
    // Setting the value from code changes the item just as a pick by the player does.
    screen->ItemList()->SetValue(0); // back to the shirt for what follows
    EXPECT_EQ(screen->Catalogue().CurrentItemRow(), 1);

    // A click checks the colour, dresses the item in it and saves it.
    Click("Swatch 27");
    ASSERT_NE(Swatch(27), nullptr);
    EXPECT_TRUE(Swatch(27)->Checked());
    EXPECT_EQ(ClothingValue("clothesInnerColor"), 27);
    EXPECT_EQ(screen->LastColorIndex(), 27);
    EXPECT_TRUE(HasPrimary(ReadBack("inner_clothes"), 1, 27));
    // A second primary stays checked, so the removal of 27 below can be seen to leave 9 alone.
    Click("Swatch 9");
    app.RunFrames(2);
    QOVATest::Screen::Shot("tools_clothes_creator");
    // A second click takes it out again.
    Click("Swatch 27");
    EXPECT_FALSE(Swatch(27)->Checked());
    auto record = ReadBack("inner_clothes");
    EXPECT_FALSE(HasPrimary(record, 1, 27));
    EXPECT_TRUE(HasPrimary(record, 1, 9));

    // The next sheet, chosen by keys: the list is the first control.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(screen->SheetList()->GetGameObject());
    PickWithKeys(1);
    EXPECT_EQ(screen->Catalogue().CurrentSheet(), "outer_clothes");
    EXPECT_EQ(ClothingValue("clothesOuter"), 1);
    EXPECT_FALSE(Swatch(9)->Checked()); // another sheet's record
    // Changing the sheet must leave the first sheet's file as it was.
    EXPECT_TRUE(HasPrimary(ReadBack("inner_clothes"), 1, 9));
}

// The type columns of a colour row: women's ("edgy" ..) or men's ("m_edgy" ..).
int ColourValue(int row, int gender, int type) {
    // Gender 0 takes the women's headers and any other value the men's. `type` is an index into
    // those headers, and the column is looked up by name, so the order of columns in the table
    // does not matter.
    auto colours = QOVA::Model::GenerationTable::Get("clothes_colour");
    const auto& headers = gender == 0 ? QOVA::Model::AppearanceSheetsStrings::femaleGenderTypeHeaders
                                      : QOVA::Model::AppearanceSheetsStrings::maleGenderTypeHeaders;
    return QOVA::Model::IntCell(colours, row, colours.ColumnIndex(headers[static_cast<std::size_t>(type)]));
}

TEST_F(ClothesCreatorScreenTest, PoolsMakeOptionsThatThePreviewsWearAndTheCountsFollow) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(screen->Catalogue().CurrentItemHasSecondColor()); // the shirt takes a second colour
    // The order of the clicks is the order of the options: the previews below expect 27 before 9.
    const std::vector<int> primaries{27, 9};
    for (int c : primaries) Click("Swatch " + std::to_string(c));
    // Without a second pool there is no option yet: every type the shirt suits is red.
    EXPECT_EQ(screen->TotalLabel()->Text(), "Total number of options = 0");
    EXPECT_EQ(screen->CountLabel(0, 0)->GetColor(), Platform::Color(1, 0, 0, 1));

    Click("Edit second colour pool");
    EXPECT_EQ(screen->Mode(), Mode::SecondColorPool);
    // Two primaries with two second colours make the four options counted below.
    for (int c : {1, 2}) Click("Swatch " + std::to_string(c));
    EXPECT_EQ(ClothingValue("clothesInnerColor2"), 2); // the pool's colour is tried on the second slot
    Click("Back");
    EXPECT_EQ(screen->Mode(), Mode::PrimaryColor);
    EXPECT_EQ(screen->TotalLabel()->Text(), "Total number of options = 4");
    for (int t = 0; t < 10; ++t)
        for (int g = 0; g < 2; ++g) {
            // Counts the primaries that suit this type and gender. Each makes two options, one per
            // second colour, so if both suit, the label reads 4 with (2) after it, and if one
            // does, 2 with (1).
            int withType = 0;
            for (int c : primaries) withType += ColourValue(c, g, t) > 0 ? 1 : 0;
            EXPECT_EQ(screen->CountLabel(g, t)->Text(), fmt::format("{0} <size=70%>({1})</size>", 2 * withType, withType))
                << "type " << t << " gender " << g;
        }

    Click("All options");
    auto previews = screen->PreviewItems();
    ASSERT_EQ(previews.size(), 4u);
    // The primary is the outer step and the second colour the inner one, in the order they were
    // clicked.
    const std::vector<std::pair<int, int>> expected{{27, 1}, {27, 2}, {9, 1}, {9, 2}};
    for (std::size_t i = 0; i < previews.size(); ++i) {
        EXPECT_EQ(previews[i]->option.color1, expected[i].first);
        EXPECT_EQ(previews[i]->option.color2, expected[i].second);
        EXPECT_NE(previews[i]->Caption()->Text().find(QOVA::Tools::ToolPicture::RowName("clothes_colour", expected[i].first)),
                  std::string::npos);
        EXPECT_FALSE(previews[i]->removeButton); // pool options are not removed one by one
    }
    Settle();
    for (auto* p : screen->PreviewItems()) EXPECT_TRUE(p->Frozen());
    QOVATest::Screen::Shot("tools_clothes_creator_previews");

    // For the current type only the options whose primary colour suits it for men or women.
    Click("For this type");
    // Type 0 is the current one when the screen opens. A primary that suits it for either gender
    // brings both of its options, so the result is 0, 2 or 4.
    int suiting = 0;
    for (int c : primaries) suiting += (ColourValue(c, 0, 0) != 0 || ColourValue(c, 1, 0) != 0) ? 2 : 0;
    EXPECT_EQ(static_cast<int>(screen->PreviewItems().size()), suiting);
    // Going back to the character removes the previews and does not merely hide them.
    Click("Character");
    EXPECT_FALSE(screen->PreviewsShown());
    EXPECT_TRUE(screen->PreviewItems().empty());

    // The pool itself is saved with the item, not only the options made from it.
    auto record = ReadBack("inner_clothes");
    auto* second = record["Item_1"].find_value("secondary");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->size(), 2u);
}

TEST_F(ClothesCreatorScreenTest, AChosenRecommendationLeavesTheListAndComesBackWhenUnchecked) {
    ASSERT_NE(Open(), nullptr);
    auto recommendations = screen->Recommendations();
    ASSERT_FALSE(recommendations.empty());
    // Kept as a number, because choosing the recommendation takes its button out of the list.
    const int colour = recommendations.front()->ColorIndex();
    Click(recommendations.front()->GetGameObject());
    EXPECT_TRUE(HasPrimary(ReadBack("inner_clothes"), 1, colour));
    EXPECT_TRUE(Swatch(colour)->Checked());
    // Asks for the list anew on each call, since every choice changes it.
    auto hasColour = [&] {
        for (auto* r : screen->Recommendations())
            if (r->ColorIndex() == colour) return true;
        return false;
    };
    EXPECT_FALSE(hasColour());
    Click("Swatch " + std::to_string(colour));
    EXPECT_FALSE(HasPrimary(ReadBack("inner_clothes"), 1, colour));
    EXPECT_TRUE(hasColour());
    // The keys walk down the list, which scrolls to keep the focus in sight.
    auto list = screen->Recommendations();
    ASSERT_GT(list.size(), 9u);
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(list[0]->GetGameObject());
    for (int i = 0; i < 9; ++i) Key(SDLK_DOWN);
    EXPECT_EQ(Selected(), list[9]->GetGameObject()->Name());
    // The focused entry has to be inside the scroll area, with one unit of tolerance. Without
    // scrolling it would lie below the area.
    const auto item = Engine::UI::RectTransform::Of(list[9]->GetGameObject())->ScreenRect();
    const auto area = Engine::UI::RectTransform::Of(Engine::GameObject::Find("Recommendations"))->ScreenRect();
    EXPECT_GE(item.yMin(), area.yMin() - 1);
    EXPECT_LE(item.yMax(), area.yMax() + 1);
    // For the current type, with a new character of another type.
    Click("Random Glam");
    Click("Current type");
    EXPECT_EQ(screen->CurrentStereotype(), QOVA::Model::Stereotype::Glam);
    // Index 7 is the Glam column in both sets of headers. A positive value for women or for men is
    // enough for a colour to be recommended.
    for (auto* r : screen->Recommendations())
        EXPECT_GT(std::max(ColourValue(r->ColorIndex(), 0, 7), ColourValue(r->ColorIndex(), 1, 7)), 0);
}

TEST_F(ClothesCreatorScreenTest, CustomCombinationsAreBuiltWithTheSwatchesAndRemovedFromTheirPreview) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(screen->Catalogue().CurrentItemHasSecondColor());
    ASSERT_FALSE(screen->Catalogue().CurrentItemHasOverlayColor());
    // The strategy that follows the pool takes the options from combinations made for each primary
    // colour, so one has to be checked before anything is built.
    Click("StrategyNext");
    EXPECT_EQ(screen->Catalogue().CurrentStrategy(), QOVA::Tools::CharacterClothesCreatorScene::AdditionalColorsStrategy::PerPrimaryColor);
    Click("Swatch 27");
    Click("Add custom colours");
    EXPECT_EQ(screen->Mode(), Mode::BuildSecondColor);
    // Held on to, so that the pulse can also be checked to stop after Confirm.
    auto* secondLine = Engine::GameObject::Find("SecondColourLine");
    EXPECT_TRUE(Engine::Tweens::IsTweening(secondLine)); // the line being edited pulses
    Tap(*keyboard->Key("c")); // no overlay to switch to
    EXPECT_EQ(screen->Mode(), Mode::BuildSecondColor);
    app.RunFrames(2);
    QOVATest::Screen::Shot("tools_clothes_creator_custom");
    // While a combination is being built, a swatch only tries the colour on the second slot.
    // Nothing is added until Confirm.
    Click("Swatch 5");
    EXPECT_FALSE(Swatch(5)->Checked()); // building never checks a swatch
    EXPECT_EQ(ClothingValue("clothesInnerColor2"), 5);
    Click("Confirm");
    EXPECT_EQ(screen->Mode(), Mode::PrimaryColor);
    EXPECT_FALSE(Engine::Tweens::IsTweening(secondLine));
    // Kept in a variable because `custom` refers into it, and ReadBack returns a temporary tree.
    auto record = ReadBack("inner_clothes");
    auto& custom = record["Item_1"]["primary"]["27"]["custom"];
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0]["2"].get<int>(), 5);
    // A colour the item does not take is left out of the file and not stored as -1. Read back, it
    // becomes the -1 of the option {27, 5, -1} below.
    EXPECT_FALSE(custom[0].contains("O"));

    Click("All options");
    ASSERT_EQ(screen->PreviewItems().size(), 1u);
    auto* preview = screen->PreviewItems()[0];
    EXPECT_EQ(preview->option, (QOVA::Tools::CharacterClothesCreatorScene::ThreeColorData{27, 5, -1}));
    // Unlike a pool option, a custom one stands for a single stored combination, so it can be
    // removed from its preview.
    ASSERT_TRUE(preview->removeButton);
    Click(preview->removeButton->GetGameObject());
    EXPECT_TRUE(screen->PreviewItems().empty());
    // Only the combination goes. The primary colour 27 keeps its entry, now with an empty list.
    EXPECT_TRUE(ReadBack("inner_clothes")["Item_1"]["primary"]["27"]["custom"].empty());
}

TEST_F(ClothesCreatorScreenTest, TheExportButtonWritesTheTablesAndStopsTheEditing) {
    ASSERT_NE(Open(), nullptr);
    Click("SheetNext");
    Click("SheetNext");
    Click("SheetNext"); // hats
    ASSERT_EQ(screen->Catalogue().CurrentSheet(), "hats");
    // The first item with one colour only: a chosen colour is an option at once.
    for (int i = 0; i < 20 && screen->Catalogue().CurrentItemHasAdditionalColors(); ++i) Click("ItemNext");
    ASSERT_FALSE(screen->Catalogue().CurrentItemHasAdditionalColors());
    const int row = screen->Catalogue().CurrentItemRow();
    Click("Swatch 12");
    Click("Export");
    const auto table = fs::path(dir.Path()) / "ExportedClothesColors" / "hats_clothes_colors.txt";
    ASSERT_TRUE(fs::exists(table));
    // A line holds the item row, the primary, the second and the overlay colour, with -1 for the
    // two this hat lacks: "2,12,-1,-1" for row 2.
    EXPECT_NE(ReadFile(table).find(fmt::format("{0},12,-1,-1", row)), std::string::npos) << ReadFile(table);
    EXPECT_NE(screen->StatusLabel()->Text().find("Exported"), std::string::npos);
    // Nothing more is edited until the screen is opened again.
    Click("Swatch 13");
    EXPECT_FALSE(HasPrimary(ReadBack("hats"), row, 13));
}

TEST_F(ClothesCreatorScreenTest, ACatalogueThatDoesNotReadIsNeverWrittenOver) {
    // No screen has run yet, so the folder is made by hand.
    fs::create_directories(Catalogue("inner_clothes").parent_path());
    // Cut off in the middle of an object. The block around the stream below closes it, so the text
    // is on disk before the screen opens.
    const std::string broken = "{\"Item_1\": {\"primary\": {\"27\": ";
    { std::ofstream(Catalogue("inner_clothes")) << broken; }
    ASSERT_NE(Open(), nullptr);
    EXPECT_NE(screen->Refusal().find("does not read"), std::string::npos);
    EXPECT_NE(screen->StatusLabel()->Text().find("does not read"), std::string::npos);
    Click("Swatch 9");
    EXPECT_FALSE(Swatch(9)->Checked());
    QOVATest::Screen::Shot("tools_clothes_creator_refusal");
    // The export is refused as well, and does not even create its folder.
    Click("Export");
    EXPECT_FALSE(fs::exists(fs::path(dir.Path()) / "ExportedClothesColors"));
    Click("SheetNext"); // leaving the sheet saves nothing over it
    Click("Swatch 9");
    // The refusal belongs to the sheet with the damaged file. The next sheet can be edited and
    // saved as usual.
    EXPECT_TRUE(screen->Refusal().empty());
    Close();
    // Checked after changing sheet and after closing, the two moments at which a save could have
    // replaced the file.
    EXPECT_EQ(ReadFile(Catalogue("inner_clothes")), broken);
    EXPECT_TRUE(HasPrimary(ReadBack("outer_clothes"), 1, 9));
}

TEST_F(ClothesCreatorScreenTest, FabricRowsComeAsPalettesOfFourAndTheRestAsSingleSwatches) {
    // The shipped colour table names no kinds: rows 3 to 10 become two fabric groups here.
    auto shipped = pack->GetTable("clothes_colour");
    ASSERT_NE(shipped, nullptr);
    // A copy, so the shipped table stays unchanged and can be registered again afterwards.
    auto fabrics = std::make_shared<QOVA::SpreadsheetTable>(*shipped);
    // Adds a "type" column: its header in row 0, "Fabric" in rows 3 to 10 and "Plain" elsewhere.
    // Eight fabric rows make two palettes of four, 3 to 6 and 7 to 10.
    for (std::size_t row = 0; row < fabrics->arrayData.size(); ++row)
        fabrics->arrayData[row].push_back(row == 0 ? "type" : row >= 3 && row <= 10 ? "Fabric" : "Plain");
    pack->RegisterTable(fabrics);
    // The shipped table goes back however the test ends; the other tests share the pack.
    struct PutBack {
        QOVA::SpreadsheetDatabase* pack;
        std::shared_ptr<QOVA::SpreadsheetTable> table;
        ~PutBack() { pack->RegisterTable(table); }
    } putBack{pack, shipped};
    // Run again after the table was replaced, because SetUp had already filled the caches and the
    // colour data from the shipped one.
    UsePack(true);
    ASSERT_NE(Open(), nullptr);
    const int rows = QOVA::Model::GenerationTable::Get("clothes_colour").Length();
    // Grouping must not lose or repeat a colour: the four buttons of a palette count as swatches
    // like the single ones.
    EXPECT_EQ(static_cast<int>(screen->Swatches().size()), rows - 1);
    // Within a palette the rows run pale, mid, muted, dark, so the one that starts at 7 has its
    // dark colour in row 10.
    for (int first : {3, 7}) {
        auto* group = Engine::GameObject::Find("Palette " + std::to_string(first));
        ASSERT_NE(group, nullptr) << first;
        auto* palette = group->GetComponent<QOVA::Tools::CharacterClothesCreatorColorPalette>();
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(palette->_paleColorButton->ColorIndex(), first);
        EXPECT_EQ(palette->_midColorButton->ColorIndex(), first + 1);
        EXPECT_EQ(palette->_mutedColorButton->ColorIndex(), first + 2);
        EXPECT_EQ(palette->_darkColorButton->ColorIndex(), first + 3);
    }
    // Row 11 is plain, so it must not start a third palette.
    EXPECT_EQ(Engine::GameObject::Find("Palette 11"), nullptr);
    // Row 8 is the second of its group, the mid button of the palette at 7. A swatch in a palette
    // is checked and saved like a single one.
    Click("Swatch 8");
    EXPECT_TRUE(Engine::GameObject::Find("Palette 7")
                    ->GetComponent<QOVA::Tools::CharacterClothesCreatorColorPalette>()
                    ->_midColorButton->Checked());
    EXPECT_TRUE(HasPrimary(ReadBack("inner_clothes"), 1, 8));
    // Closed before `putBack` goes out of scope, so the table does not change under an open
    // screen.
    Close();
}

TEST_F(ClothesCreatorScreenTest, WithoutTheDesignTablesNothingIsReadOrWritten) {
    // The empty database goes in before the screen opens, so it never sees the shipped tables.
    UsePack(false);
    ASSERT_NE(Open(), nullptr);
    EXPECT_NE(screen->Refusal().find("is not loaded"), std::string::npos);
    EXPECT_TRUE(screen->Swatches().empty());
    // Tries the actions that could read or write something: changing sheet, making a character,
    // exporting and, at the end, closing. The data folder has to stay empty through all of them.
    Click("SheetNext");
    Click("Random Edgy");
    Click("Export");
    Close();
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

} // namespace ClothesCreatorScreenTests
