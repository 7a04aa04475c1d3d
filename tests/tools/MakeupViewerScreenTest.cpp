#include <gtest/gtest.h>

#include "AuthoringScreenFixture.h"
#include "characters/UICharacter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "model/characters/generation/GenerationTable.h"
#include "shell/PlayableSceneData.h"
#include "support/screen/ScreenCheck.h"
#include "tools/content/MakeupViewerSceneRoot.h"
#include "tools/content/ToolPicture.h"
#include "tools/dev/DevScenes.h"

using QOVA::Tools::MakeupViewerSceneRoot;
using Kind = MakeupViewerSceneRoot::ListKind;

namespace MakeupViewerScreenTests {

int Feature(const QOVA::Model::CharacterAppearance& a, const std::string& key) {
    std::int32_t v = -1;
    return a.TryGetFeature(key, v) ? v : -1;
}

class MakeupViewerScreenTest : public AuthoringTest::AuthoringScreenFixture {
protected:
    MakeupViewerSceneRoot* Open() {
        MakeupViewerSceneRoot::Register();
        LoadScene(MakeupViewerSceneRoot::SceneName);
        auto* object = Engine::GameObject::Find(MakeupViewerSceneRoot::SceneName);
        return object ? object->GetComponent<MakeupViewerSceneRoot>() : nullptr;
    }
    static int Rows(const std::string& table) { return QOVA::Model::GenerationTable::Get(table).Length(); }
    // Every preview shows its colour row's name and a face mirrored from its own rig.
    void ExpectLabelledPreviews(MakeupViewerSceneRoot* screen, const std::string& table) {
        auto items = screen->PreviewItems();
        ASSERT_EQ(static_cast<int>(items.size()), Rows(table) - 1) << table;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->colorRow, static_cast<int>(i) + 1);
            EXPECT_NE(items[i]->Caption()->Text().find(QOVA::Tools::ToolPicture::RowName(table, items[i]->colorRow)),
                      std::string::npos);
            EXPECT_EQ(items[i]->Rig()->Character(), screen->Viewer().Character());
        }
    }
    // Opens the focused list with Enter, moves down `steps` entries and picks with Enter.
    void PickWithKeys(int steps) {
        Key(SDLK_RETURN);
        for (int i = 0; i < steps; ++i) Key(SDLK_DOWN);
        Key(SDLK_RETURN);
    }
};

TEST_F(MakeupViewerScreenTest, OneLabelledFacePerColourThatFreezesIntoAStill) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Selected(), "SkinColourList"); // the screen opens on its first list
    EXPECT_EQ(static_cast<int>(screen->Dropdown(Kind::Skin)->options.size()), Rows("skin_colour") - 1);
    EXPECT_EQ(screen->Dropdown(Kind::Type)->options.size(), 3u);
    ExpectLabelledPreviews(screen, "blush_colour");
    // Item 1 is "none": the next one shows the colours.
    Click("MakeupItemNext");
    auto items = screen->PreviewItems();
    ASSERT_FALSE(items.empty());
    EXPECT_FALSE(items[0]->Frozen());
    for (auto& preview : screen->Viewer().Previews()) EXPECT_EQ(Feature(*preview.appearance, "blush"), 2);
    Settle();
    for (auto* item : screen->PreviewItems()) {
        EXPECT_TRUE(item->Frozen());
        EXPECT_FALSE(item->Mirror()->Enabled());
        EXPECT_FALSE(item->Rig()->GetGameObject()->ActiveInHierarchy());
    }
    QOVATest::Screen::Shot("tools_makeup_viewer_blush");
}

TEST_F(MakeupViewerScreenTest, EachListFollowsTheKeysAndTheStepButtons) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Skin: Enter opens the list, two down and Enter pick the third skin colour.
    PickWithKeys(2);
    EXPECT_EQ(screen->Dropdown(Kind::Skin)->Value(), 2);
    for (auto& preview : screen->Viewer().Previews()) EXPECT_EQ(Feature(*preview.appearance, "skinColor"), 3);

    // The step buttons, by mouse: back from the first item wraps to the last.
    Click("MakeupItemPrevious");
    const int items = static_cast<int>(screen->Dropdown(Kind::Item)->options.size());
    EXPECT_EQ(screen->Dropdown(Kind::Item)->Value(), items - 1);
    for (auto& preview : screen->Viewer().Previews()) EXPECT_EQ(Feature(*preview.appearance, "blush"), items);
    Click("HeavinessNext");
    EXPECT_EQ(screen->Dropdown(Kind::Heaviness)->Value(), 1);
    for (auto& preview : screen->Viewer().Previews()) EXPECT_EQ(Feature(*preview.appearance, "makeupHeavy"), 2);

    // The type list by keys: eyeshadow has its own items and colours.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(screen->Dropdown(Kind::Type)->GetGameObject());
    PickWithKeys(1);
    EXPECT_EQ(screen->Dropdown(Kind::Type)->Value(), 1);
    EXPECT_EQ(static_cast<int>(screen->Dropdown(Kind::Item)->options.size()), Rows("eyeshadow") - 1);
    ExpectLabelledPreviews(screen, "eyeshadow_colour");
    Click("MakeupItemNext");
    Settle();
    QOVATest::Screen::Shot("tools_makeup_viewer_eyeshadow");

    // Lipstick hides the item and heaviness lists; its first face has no lipstick.
    Click("MakeupTypeNext");
    EXPECT_EQ(screen->Dropdown(Kind::Type)->Value(), 2);
    EXPECT_FALSE(screen->ListGroup(Kind::Item)->ActiveSelf());
    EXPECT_FALSE(screen->ListGroup(Kind::Heaviness)->ActiveSelf());
    EXPECT_TRUE(screen->ListGroup(Kind::Skin)->ActiveSelf());
    ExpectLabelledPreviews(screen, "lipstick_colour");
    EXPECT_EQ(Feature(*screen->Viewer().Previews()[0].appearance, "lipstickColor"), -1);
    EXPECT_EQ(Feature(*screen->Viewer().Previews()[1].appearance, "makeupHeavy"), 2); // the hidden list still counts
    Settle();
    QOVATest::Screen::Shot("tools_makeup_viewer_lipstick");
}

TEST_F(MakeupViewerScreenTest, WithoutTheTablesTheScreenSaysSoAndShowsNoFaces) {
    UsePack(false);
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->PreviewItems().empty());
    EXPECT_TRUE(screen->Dropdown(Kind::Skin)->options.empty());
    Click("SkinColourNext"); // nothing to step through: nothing breaks
    EXPECT_TRUE(screen->PreviewItems().empty());
}

TEST(AuthoringScenesTest, OnlyADeveloperBuildOffersThem) {
    QOVA::Tools::DevScenes::Register();
    const auto offered = QOVA::Tools::DevScenes::OfferedSceneNames();
    const bool listed = std::find(offered.begin(), offered.end(), MakeupViewerSceneRoot::SceneName) != offered.end();
    const bool registered = QOVA::PlayableSceneData::Find("Dev/MakeupViewerScene") != nullptr;
    EXPECT_EQ(listed, QOVA::Tools::DevScenes::AuthoringScenesOffered());
    EXPECT_EQ(registered, QOVA::Tools::DevScenes::AuthoringScenesOffered());
#ifdef QOVA_DEV_TOOLS
    EXPECT_TRUE(QOVA::Tools::DevScenes::AuthoringScenesOffered());
#else
    EXPECT_FALSE(QOVA::Tools::DevScenes::AuthoringScenesOffered());
#endif
    // What a developer build adds: a scene set per screen, opened by --start-scene or the overlay.
    QOVA::Tools::DevScenes::RegisterAuthoringScenes();
    for (const auto& name : QOVA::Tools::DevScenes::AuthoringSceneNames())
        EXPECT_NE(QOVA::PlayableSceneData::Find(QOVA::Tools::DevScenes::SetName(name)), nullptr) << name;
}

} // namespace MakeupViewerScreenTests
