#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AuthoringScreenFixture.h"
#include "characters/UICharacter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/serialization/DataTreeJson.h"
#include "support/screen/ScreenCheck.h"
#include "tools/content/CharacterClothesCreatorSceneRoot.h"

using QOVA::Tools::CharacterClothesCreatorSceneRoot;
using Mode = QOVA::Tools::CharacterClothesCreatorScene::SelectionMode;
namespace fs = std::filesystem;

namespace ClothesCreatorScreenTests {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ClothesCreatorScreenTest : public AuthoringTest::AuthoringScreenFixture {
protected:
    CharacterClothesCreatorSceneRoot* Open() {
        CharacterClothesCreatorSceneRoot::Register();
        LoadScene(CharacterClothesCreatorSceneRoot::SceneName);
        auto* object = Engine::GameObject::Find(CharacterClothesCreatorSceneRoot::SceneName);
        screen = object ? object->GetComponent<CharacterClothesCreatorSceneRoot>() : nullptr;
        return screen;
    }
    // The screen closed, as a scene change closes it.
    void Close() {
        Engine::Destroy(Engine::GameObject::Find(CharacterClothesCreatorSceneRoot::SceneName));
        app.RunFrame();
        screen = nullptr;
    }
    fs::path Catalogue(const std::string& sheet) const {
        return fs::path(dir.Path()) / "_Project/OfflineData/CharacterClothes" / (sheet + "_catalog_data.json");
    }
    // The catalogue file as the command-line tool would read it.
    Platform::DataTree ReadBack(const std::string& sheet) const {
        Platform::DataTree tree;
        EXPECT_TRUE(Platform::DataTreeJson::Parse(ReadFile(Catalogue(sheet)), tree).Succeeded()) << sheet;
        return tree;
    }
    static bool HasPrimary(const Platform::DataTree& record, int item, int colour) {
        auto* entry = record.find_value("Item_" + std::to_string(item));
        auto* primary = entry && entry->is_object() ? entry->find_value("primary") : nullptr;
        auto* c = primary && primary->is_object() ? primary->find_value(std::to_string(colour)) : nullptr;
        return c && c->is_object() && c->find_value("value") && c->find_value("value")->get<int>() == colour;
    }
    QOVA::Tools::CharacterClothesCreatorColorButton* Swatch(int row) const {
        for (auto* s : screen->Swatches())
            if (s->ColorIndex() == row) return s;
        return nullptr;
    }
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
    CharacterClothesCreatorSceneRoot* screen = nullptr;
};

TEST_F(ClothesCreatorScreenTest, ASwatchChoosesThePrimaryColourAndTheCatalogueOnDiskHoldsIt) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Selected(), "SheetList");
    EXPECT_TRUE(screen->Refusal().empty()) << screen->Refusal();
    EXPECT_EQ(screen->SheetList()->options.size(), 7u);
    const int rows = QOVA::Model::GenerationTable::Get("inner_clothes").Length();
    ASSERT_EQ(static_cast<int>(screen->ItemList()->options.size()), rows - 1);
    EXPECT_EQ(screen->ItemList()->options[0].text, "1 - shirt");
    EXPECT_EQ(ClothingValue("clothesInner"), 1); // the character wears the item
    EXPECT_EQ(static_cast<int>(screen->Swatches().size()),
              QOVA::Model::GenerationTable::Get("clothes_colour").Length() - 1);

    // A click checks the colour, dresses the item in it and saves it.
    Click("Swatch 27");
    ASSERT_NE(Swatch(27), nullptr);
    EXPECT_TRUE(Swatch(27)->Checked());
    EXPECT_EQ(ClothingValue("clothesInnerColor"), 27);
    EXPECT_EQ(screen->LastColorIndex(), 27);
    EXPECT_TRUE(HasPrimary(ReadBack("inner_clothes"), 1, 27));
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
    EXPECT_TRUE(HasPrimary(ReadBack("inner_clothes"), 1, 9));
}

} // namespace ClothesCreatorScreenTests
