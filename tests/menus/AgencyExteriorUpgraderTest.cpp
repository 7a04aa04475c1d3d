/*
 * Tests how the building shows, records, previews, tints and hides its sections, using a small
 * model made of plain renderers. AddUpgrade and Upgrade record a look, while PreviewLevel shows
 * one without recording it. Hiding rules follow the recorded levels, so they must be undone when a
 * level is removed or everything is reset. The later tests follow the silhouette reveal, which
 * moves renderers to a separate layer while an image blinks and then gives them back their own
 * layers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "menus/exterior/AgencyExteriorStandAlone.h"
#include "menus/exterior/AgencyExteriorUpgrade.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "model/progression/AgencyProgression.h"
#include "ui/WidgetFixture.h"

using namespace QOVA;
using Engine::GameObject;
using Engine::SpriteRenderer;

namespace AgencyExteriorUpgraderTests {

// A building of three sections, each with two looks of one renderer and a wall renderer that every
// look shares; section 2's rule hides section 0's wall.
class AgencyExteriorUpgraderTest : public QOVATest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Keeps the layer's index, since the objects' layers are compared with it by number later.
        fading = Engine::Physics2D::DefineLayer(AgencyExteriorUpgrade::FadingSpritesLayerName);
        root = GameObject::Create("Building");
        // The building stays inactive while it is put together, so the upgrader wakes only when
        // its sections, looks and rule are in place.
        root->SetActive(false);
        upgrader = root->AddComponent<AgencyExteriorUpgrader>();
        GameObject* parent = GameObject::Create("Upgrades", &root->GetTransform());
        upgrader->_upgradesParent = parent;
        GameObject* imageObject = NewObject("Silhouette");
        image = imageObject->AddComponent<Engine::UI::RawImage>();
        image->SetColor({1, 1, 1, 0.5f});
        imageObject->SetActive(false);
        // Made out of order: the sections are ordered by their names read as numbers.
        for (int number : {2, 0, 1}) {
            GameObject* go = GameObject::Create(std::to_string(number), &parent->GetTransform());
            auto* section = go->AddComponent<AgencyExteriorUpgrade>();
            // All three sections share this one image, so a test can watch it whichever section
            // blinks.
            section->_displayImage = image;
            walls[number] = Renderer(go, "Wall");
            // The wall belongs to the section and is tinted whatever look is shown. The trim added
            // further down belongs to one look and is tinted only with it.
            section->_tintableRenderers.emplace_back(walls[number]);
            for (int look = 0; look < 2; ++look) {
                GameObject* lookObject = GameObject::Create("Look" + std::to_string(look), &go->GetTransform());
                looks[number][look] = lookObject;
                section->_upgradeOptions.emplace_back(std::vector<Engine::ObjectRef<GameObject>>{lookObject});
                lookRenderers[number][look] = Renderer(lookObject, "Trim");
                section->_upgradeOptions.back()._tintables.emplace_back(lookRenderers[number][look]);
            }
        }
        // Collects the sections from the children of the upgrades object, so it has to come after
        // the loop that creates them.
        upgrader->GetUpgradeOptionsInChildren();
        // Once level 2 is recorded, the wall of section 0 is hidden.
        upgrader->_upgradeHidingRules.push_back({2, {walls[0]}});
        root->SetActive(true);
        app.RunFrame();
    }
    static SpriteRenderer* Renderer(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name, &parent->GetTransform());
        auto* renderer = go->AddComponent<SpriteRenderer>();
        // No test tints with this grey, so a renderer that still has it has not been reached by a
        // colour.
        renderer->color = {0.5f, 0.5f, 0.5f, 1};
        return renderer;
    }
    AgencyExteriorUpgrade* Section(int i) { return upgrader->Section(i); }
    bool On(int i) { return Section(i)->GetGameObject()->ActiveSelf(); }

    int fading = -1;
    GameObject* root = nullptr;
    AgencyExteriorUpgrader* upgrader = nullptr;
    Engine::UI::RawImage* image = nullptr;
    SpriteRenderer* walls[3] = {};
    GameObject* looks[3][2] = {};
    SpriteRenderer* lookRenderers[3][2] = {};
};

TEST_F(AgencyExteriorUpgraderTest, SectionsAreOrderedByNumberAndStartSwitchedOff) {
    ASSERT_EQ(upgrader->NumberOfSections(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Section(i)->GetGameObject()->Name(), std::to_string(i));
        // The sections were created switched on, so it is the upgrader that has turned them off.
        EXPECT_FALSE(On(i));
    }
    EXPECT_EQ(upgrader->CurrentLevel(), 0);
}

TEST_F(AgencyExteriorUpgraderTest, ANewGameShowsSectionsZeroAndOneInTheirFirstLook) {
    // An empty record falls back to sections 0 and 1 in look 0. The current level is then 2, the
    // next one to be chosen.
    AgencyExteriorStandAlone::ShowSavedAgency(*upgrader, Model::AgencyProgression{});
    EXPECT_TRUE(On(0));
    EXPECT_TRUE(On(1));
    EXPECT_FALSE(On(2));
    EXPECT_EQ(Section(0)->ShownOption(), 0);
    EXPECT_EQ(Section(1)->ShownOption(), 0);
    EXPECT_TRUE(looks[1][0]->ActiveSelf());
    EXPECT_FALSE(looks[1][1]->ActiveSelf());
    EXPECT_EQ(upgrader->CurrentLevel(), 2);
    // A current level of 2 means that section 2 is still to come, so its rule does not apply yet.
    EXPECT_TRUE(walls[0]->Enabled()) << "the rule for level 2 waits";
}

TEST_F(AgencyExteriorUpgraderTest, ASavedAgencyIsShownInStoredOrderWithItsColours) {
    Model::AgencyProgression saved;
    // The arguments are the level, the look and the four parts of the colour: section 0 gets look
    // 1 in red. The next line gives section 2 look 0 in blue and leaves a gap at section 1.
    saved.SetUpgrade(0, 1, 1, 0, 0, 1);
    saved.SetUpgrade(2, 0, 0, 0, 1, 1);
    AgencyExteriorStandAlone::ShowSavedAgency(*upgrader, saved);
    EXPECT_TRUE(On(0));
    EXPECT_FALSE(On(1)) << "no fallback once upgrade 0 is stored";
    EXPECT_TRUE(On(2));
    EXPECT_EQ(Section(0)->ShownOption(), 1);
    EXPECT_EQ(lookRenderers[0][1]->color, (Platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(walls[2]->color, (Platform::Color{0, 0, 1, 1}));
    EXPECT_FALSE(walls[0]->Enabled()) << "hidden by the rule of level 2, the last applied";
}

TEST_F(AgencyExteriorUpgraderTest, OptionsOutsideTheListAreIgnoredAndTheSameOptionShowsAgain) {
    upgrader->AddUpgrade(1, 1);
    // The values lie just outside the valid looks 0 and 1, one on each side; 2 equals the number
    // of looks.
    for (int ignored : {-1, 2}) {
        Section(1)->ShowOption(ignored);
        EXPECT_EQ(Section(1)->ShownOption(), 1) << ignored;
        EXPECT_TRUE(looks[1][1]->ActiveSelf()) << ignored;
    }
    // Asking for the look already shown must not switch it off, as might happen if the old look
    // were hidden after the new one is shown.
    Section(1)->ShowOption(1);
    EXPECT_TRUE(looks[1][1]->ActiveSelf());
    EXPECT_FALSE(looks[1][0]->ActiveSelf());
}

TEST_F(AgencyExteriorUpgraderTest, AddingALevelAgainKeepsItsPlaceAndReplacesItsOption) {
    upgrader->AddUpgrade(0, 0);
    upgrader->AddUpgrade(1, 0);
    upgrader->AddUpgrade(0, 1);
    // Copied into a plain list so that the order is compared along with the values. Level 0 keeps
    // its first place and only its look changes from 0 to 1.
    std::vector<std::pair<int, int>> records(upgrader->CurrentUpgradeOptions().begin(),
                                             upgrader->CurrentUpgradeOptions().end());
    EXPECT_EQ(records, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
    EXPECT_TRUE(looks[0][1]->ActiveSelf());
    EXPECT_FALSE(looks[0][0]->ActiveSelf());
}

TEST_F(AgencyExteriorUpgraderTest, LevelsOutsideTheBuildingDoNothing) {
    // Again one value on each side of the valid range, here sections 0 to 2.
    for (int level : {-1, 3}) {
        upgrader->AddUpgrade(level, 0);
        upgrader->PreviewLevel(level, 0);
        // Upgrade answers a length of time, so an ignored level gives 0 and leaves nothing to wait
        // for.
        EXPECT_EQ(upgrader->Upgrade(level, 0), 0.0f);
        EXPECT_FALSE(upgrader->HasLevelTintable(level, 0));
    }
    EXPECT_EQ(upgrader->CurrentLevel(), 0);
    // -1 stands for no preview, as 0 is a real level.
    EXPECT_EQ(upgrader->PreviewedLevel(), -1);
}

TEST_F(AgencyExteriorUpgraderTest, AColourBeforeAnyLookTintsOnlyTheSectionsOwnRenderers) {
    // Section 2 shows no look yet, so the colour reaches its wall but neither trim.
    upgrader->SetColorToLevel(2, {0, 1, 0, 1});
    EXPECT_EQ(walls[2]->color, (Platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(lookRenderers[2][0]->color, (Platform::Color{0.5f, 0.5f, 0.5f, 1}));
    // With look 0 showing, the next colour reaches its trim as well, while the trim of look 1
    // stays grey.
    upgrader->PreviewLevel(2, 0);
    upgrader->SetColorToLevel(2, {0, 0, 1, 1});
    EXPECT_EQ(lookRenderers[2][0]->color, (Platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(lookRenderers[2][1]->color, (Platform::Color{0.5f, 0.5f, 0.5f, 1})) << "a look not shown keeps its colour";
    EXPECT_EQ(upgrader->PreviewedLevel(), 2);
    EXPECT_EQ(upgrader->CurrentLevel(), 0) << "a preview records nothing";
}

TEST_F(AgencyExteriorUpgraderTest, RemovingAndResettingSwitchSectionsOffAndFollowTheRules) {
    upgrader->AddUpgrade(0, 0);
    upgrader->AddUpgrade(1, 0);
    upgrader->AddUpgrade(2, 0);
    EXPECT_FALSE(walls[0]->Enabled());
    // Takes level 2 off the record, so the current level falls from 3 to 2 and the rule that hid
    // the wall no longer applies.
    upgrader->RemoveLastUpgrade();
    EXPECT_FALSE(On(2));
    EXPECT_EQ(upgrader->CurrentLevel(), 2);
    EXPECT_TRUE(walls[0]->Enabled()) << "what section 2 hid shows again once it is gone";

    upgrader->AddUpgrade(2, 1);
    // Section 1 is both recorded and previewed here. Being recorded is enough for the reset to
    // switch it off, and the preview is cleared too.
    upgrader->PreviewLevel(1, 1);
    upgrader->ResetAllUpgrades();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(On(i)) << i;
    EXPECT_EQ(upgrader->CurrentLevel(), 0);
    EXPECT_EQ(upgrader->PreviewedLevel(), -1);
    EXPECT_TRUE(walls[0]->Enabled());

    // Nothing is recorded this time. The reset goes through the recorded levels, so it does not
    // reach a section that is merely previewed.
    upgrader->PreviewLevel(2, 0);
    upgrader->ResetAllUpgrades();
    EXPECT_TRUE(On(2)) << "a section only previewed stays on";
}

TEST_F(AgencyExteriorUpgraderTest, TheRevealBlinksASilhouetteWithoutALookAndEndsAfterAboutOnePointEightSeconds) {
    bool done = false;
    // Look -1 matches none of the looks, so the section appears with its wall alone. The callback
    // sets done when the whole reveal has ended, not just the blinking.
    upgrader->DoSilhouetteAndPreviewLevel(2, -1, [&] { done = true; });
    EXPECT_TRUE(On(2));
    EXPECT_EQ(Section(2)->ShownOption(), -1);
    EXPECT_EQ(walls[2]->GetGameObject()->Layer(), fading) << "in the silhouette layer while blinking";
    EXPECT_TRUE(image->GetGameObject()->ActiveSelf());
    EXPECT_EQ(image->GetColor().r, 0.0f) << "tinted black";
    int frames = 0;
    // The cap of 400 frames, more than 6 seconds at 60 a second, keeps the test from hanging if
    // the callback is never called.
    while (!done && frames < 400) {
        app.RunFrame();
        ++frames;
        // Frame 60 is 1 second in: after the 0.8 seconds of blinking, but before the end of the
        // reveal at about 1.8.
        if (frames == 60) {
            EXPECT_FALSE(image->GetGameObject()->ActiveSelf()) << "the blinking lasts 0.8 s";
            EXPECT_EQ(walls[2]->GetGameObject()->Layer(), 0) << "true layers back after the blink";
        }
    }
    ASSERT_TRUE(done);
    // At 60 frames a second, 1.8 seconds are 108 frames; the tolerance of 0.1 allows 6 more or
    // fewer.
    EXPECT_NEAR(frames / 60.0, 1.8, 0.1);
    EXPECT_EQ(upgrader->PreviewedLevel(), 2);
    // The reveal ends as a preview, so the level still has to be recorded by a separate call.
    EXPECT_EQ(upgrader->CurrentLevel(), 0);
}

TEST_F(AgencyExteriorUpgraderTest, ASecondSwitchToTheSilhouetteKeepsTheTrueLayers) {
    upgrader->AddUpgrade(1, 0);
    // Layer 3 differs from both the default 0 and the silhouette layer, so getting it back proves
    // that each renderer's own layer was remembered.
    lookRenderers[1][0]->GetGameObject()->SetLayer(3);
    Section(1)->SwitchToSilhouetteLayer();
    // The renderers are already in the silhouette layer at this point. Saving their layers a
    // second time would store that layer as the original, and the restore would leave them in it.
    Section(1)->SwitchToSilhouetteLayer();
    EXPECT_EQ(lookRenderers[1][0]->GetGameObject()->Layer(), fading);
    Section(1)->RestoreOriginalLayers();
    EXPECT_EQ(lookRenderers[1][0]->GetGameObject()->Layer(), 3);
    EXPECT_EQ(walls[1]->GetGameObject()->Layer(), 0);
    EXPECT_FALSE(Section(1)->IsInSilhouette());
}

TEST_F(AgencyExteriorUpgraderTest, WithNoBlinksTheImageGoesOnAndOffAtOnce) {
    upgrader->AddUpgrade(0, 0);
    Section(0)->_silhouetteBlinks = 0;
    bool ended = false;
    // Section and flag are passed as parameters because a coroutine keeps its parameters in its
    // own frame, whereas captures stay in the lambda object. The flag is a reference, so the
    // test's variable must outlive the routine.
    auto blink = [](AgencyExteriorUpgrade* section, bool& ended) -> Engine::Routine {
        co_await section->BlinkRoutine();
        ended = true;
    };
    upgrader->StartRoutine(blink(Section(0), ended));
    // No frame has run since the start, so with no blinks the routine must run to its end inside
    // StartRoutine, without waiting once.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(image->GetGameObject()->ActiveSelf());
    EXPECT_EQ(image->GetColor().a, 0.0f);
}

TEST_F(AgencyExteriorUpgraderTest, AnUpgradeRecordsTheLookAndAnswersTheClipLength) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "upgrade";
    clip->length = 0.75f;
    upgrader->_upgradeAnimation = clip;
    upgrader->PreviewLevel(1, 0);
    // Records look 1 in place of the previewed look 0 and answers the clip's length, 0.75 seconds,
    // which tells the caller how long the animation takes.
    EXPECT_FLOAT_EQ(upgrader->Upgrade(1, 1), 0.75f);
    // Recording the level ends its preview, so no level counts as previewed and recorded at once.
    EXPECT_EQ(upgrader->PreviewedLevel(), -1);
    EXPECT_EQ(upgrader->CurrentUpgradeOptions().at(1), 1);
    EXPECT_TRUE(upgrader->HasLevelTintable(1, 1));
}

} // namespace AgencyExteriorUpgraderTests
