/*
 * Exercises the character capture scene without its screen: making random characters, stepping
 * through their history, exporting and importing one as JSON, and writing a picture. The fixture
 * takes the shipped tables from its base and sets a new game state, and the tests then build a
 * scene over a folder of their choice. Results are read back from the scene's accessors, from the
 * files on disk and from the captured log. The picture test alone starts an engine, headless, and
 * it loads and clears the colour data itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "characters/ColorData.h"
#include "engine/Application.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/state/GameState.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"
#include "support/LogCapture.h"
#include "tools/content/CharacterCaptureScene.h"
#include "tools/content/ToolFiles.h"
#include "ToolScreenshot.h"

using namespace QOVA;
using Tools::CharacterCaptureScene;

namespace CaptureSceneTests {

class CaptureSceneTest : public GenerationTest::ShippedPackTest {
protected:
    void SetUp() override {
        GenerationTest::ShippedPackTest::SetUp();
        Model::GameState::Set(std::make_shared<Model::GameState>());
    }
    // Sorted, because a directory iterator gives its entries in no fixed order. It throws when the
    // folder does not exist.
    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // An imported character gets an id of its own, so two characters with the same data compare
    // equal only once "_id" is out of both trees.
    static Platform::DataTree WithoutId(const Model::Character& c) {
        auto tree = Platform::DataTreeSerializer::ToTree(c);
        tree.erase("_id");
        return tree;
    }

    QOVATest::TempDir dir;
    QOVATest::LogCapture log;
};

// Makes 51 characters, one more than the history holds: ids[0] falls off the front, ids[1] becomes
// the first entry and ids[50] ends at index 49.
TEST_F(CaptureSceneTest, TheHistoryKeepsTheLastFiftyCharacters) {
    CharacterCaptureScene scene(dir.Path());
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 51; ++i) {
        scene.RandomStereotypeClicked(Model::Stereotype::Glam);
        ids.push_back(scene.CurrentCharacter()->ID());
    }
    ASSERT_EQ(scene.History().size(), 50u);
    EXPECT_EQ(scene.HistoryIndex(), 49);
    EXPECT_EQ(scene.History().front()->ID(), ids[1]);
    EXPECT_EQ(scene.CurrentCharacter()->ID(), ids[50]);
    EXPECT_EQ(scene.CurrentCharacter()->Stereotype, Model::Stereotype::Glam);
    EXPECT_EQ(scene.IdLabel(), std::to_string(ids[50]));
    EXPECT_TRUE(log.Contains("Interest: "));
}

TEST_F(CaptureSceneTest, SteppingStopsAtBothEndsAndANewCharacterGoesLast) {
    CharacterCaptureScene scene(dir.Path());
    // With an empty history both steps must do nothing and leave no current character.
    scene.ScrollCharactersLeftClicked();
    scene.ScrollCharactersRightClicked();
    EXPECT_FALSE(scene.CurrentCharacter());
    for (int i = 0; i < 3; ++i) scene.RandomStereotypeClicked(Model::Stereotype::Edgy);
    auto third = scene.CurrentCharacter();
    scene.ScrollCharactersRightClicked();
    EXPECT_EQ(scene.CurrentCharacter(), third);
    // Three steps from index 2 go to 1, then 0, and the third stays at 0.
    scene.ScrollCharactersLeftClicked();
    scene.ScrollCharactersLeftClicked();
    scene.ScrollCharactersLeftClicked();
    EXPECT_EQ(scene.HistoryIndex(), 0);
    EXPECT_EQ(scene.CurrentCharacter(), scene.History()[0]);
    // Made while the first character is shown, the new one still goes to the end: the later
    // entries are kept, so the third stays at index 2 and the new one lands at 3.
    scene.RandomStereotypeClicked(Model::Stereotype::Arty);
    ASSERT_EQ(scene.History().size(), 4u);
    EXPECT_EQ(scene.HistoryIndex(), 3);
    EXPECT_EQ(scene.History()[2], third);
    EXPECT_EQ(scene.CurrentCharacter()->Stereotype, Model::Stereotype::Arty);
}

TEST_F(CaptureSceneTest, AnExportedCharacterComesBackWithANewIdAndTheSameData) {
    // The folder does not exist yet, so the first export that succeeds has to create the whole
    // path.
    CharacterCaptureScene scene(dir.Path() + "/not/yet/there");
    EXPECT_FALSE(scene.ExportButtonClicked()); // nothing made yet
    scene.RandomStereotypeClicked(Model::Stereotype::Geeky);
    auto original = scene.CurrentCharacter();
    ASSERT_TRUE(scene.ExportButtonClicked());
    // Both exports write the same plain file, the second over the first, and each adds a
    // time-stamped one. Two exports in quick succession must therefore still get different stamped
    // names.
    ASSERT_TRUE(scene.ExportButtonClicked());
    auto files = Files(scene.Folder());
    ASSERT_EQ(files.size(), 3u); // one plain export, two time-stamped
    EXPECT_EQ(std::count(files.begin(), files.end(), "character_capture_export.json"), 1);
    std::string text;
    ASSERT_TRUE(Tools::ToolFiles::ReadText(scene.Folder() + "/character_capture_export.json", text));
    Platform::DataTree saved;
    ASSERT_TRUE(Platform::DataTreeJson::Parse(text, saved).Succeeded());
    EXPECT_FALSE(saved.contains("_id"));
    EXPECT_TRUE(saved.contains("_firstName"));

    // The import reads the plain export and adds a new character to the history, which then holds
    // the original and the copy.
    ASSERT_TRUE(scene.ImportButtonClicked());
    auto imported = scene.CurrentCharacter();
    ASSERT_NE(imported, original);
    EXPECT_NE(imported->ID(), original->ID());
    EXPECT_EQ(imported->DisplayName(), original->DisplayName());
    EXPECT_EQ(WithoutId(*imported), WithoutId(*original));
    EXPECT_EQ(scene.History().size(), 2u);
}

TEST_F(CaptureSceneTest, AFileThatDoesNotMakeACharacterChangesNothing) {
    CharacterCaptureScene scene(dir.Path());
    EXPECT_FALSE(scene.ImportButtonClicked()); // missing
    scene.RandomStereotypeClicked(Model::Stereotype::Chic);
    auto shown = scene.CurrentCharacter();
    // Three ways to fail: text that is no JSON, JSON that is not an object, and an object whose
    // values have the wrong kind. None may touch the shown character or the history.
    for (const char* text : {"not json", "[1,2]", R"({"_firstName": 12, "Gender": "Sideways"})"}) {
        ASSERT_TRUE(Tools::ToolFiles::WriteText(dir.Path() + "/character_capture_export.json", text));
        EXPECT_FALSE(scene.ImportButtonClicked()) << text;
        EXPECT_EQ(scene.CurrentCharacter(), shown);
        EXPECT_EQ(scene.History().size(), 1u);
    }
    EXPECT_TRUE(log.Contains("Failed to load json file " + dir.Path() + "/character_capture_export.json."));
    // An id in the file is not taken over.
    ASSERT_TRUE(Tools::ToolFiles::WriteText(dir.Path() + "/character_capture_export.json", R"({"_id": 7})"));
    // Fields left out are no failure, unlike the wrong ones above: an object with only an id still
    // makes a character.
    ASSERT_TRUE(scene.ImportButtonClicked());
    EXPECT_NE(scene.CurrentCharacter()->ID(), 7);
}

// Dots and slashes drop out of both names, "../../Evil" giving "Evil" and "Na/me" giving "Name",
// and the number passed in ends the name unchanged.
TEST_F(CaptureSceneTest, TimeStampedNamesKeepOnlySafeCharacters) {
    auto character = Model::Character::Create(3);
    character->SetFirstName("../../Evil");
    character->SetLastName("Na/me");
    EXPECT_EQ(CharacterCaptureScene::TimeStampedName(*character, 5248), "Evil_Name_export_5248");
}

TEST_F(CaptureSceneTest, TheCaptureIsAPngOfTheWholeTarget) {
    ColorData::Clear();
    ColorData::Init();
    Engine::Application app;
    Engine::Application::Options options;
    options.headless = true;
    options.width = 64;
    options.height = 64;
    ASSERT_TRUE(app.Init(options));
    CharacterCaptureScene scene(std::string(QOVA_TEST_TMP) + "/screenshots/capture");
    // This folder is not a temporary one, so pictures from an earlier run are removed first.
    std::filesystem::remove_all(scene.Folder());
    // An empty path is how the scene reports that it wrote no picture.
    EXPECT_TRUE(scene.CaptureButtonClicked(app, 256).empty()); // nobody yet
    scene.RandomStereotypeClicked(Model::Stereotype::Vintage);
    auto path = scene.CaptureButtonClicked(app, 512);
    ASSERT_FALSE(path.empty());
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the time stamp open.
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind(
                  Tools::ToolFiles::SafeFileName(scene.CurrentCharacter()->DisplayName()) + "_export_", 0),
              0u);
    // The picture's contents are not examined here, only that the file is longer than 2000 bytes.
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    EXPECT_TRUE(ToolScreenshot("capture", [&](const std::string& shot) {
        return std::filesystem::copy_file(path, shot, std::filesystem::copy_options::overwrite_existing);
    }));
    EXPECT_TRUE(log.Contains("Captured character to " + path + "."));
    app.Shutdown();
    ColorData::Clear();
}

} // namespace CaptureSceneTests
