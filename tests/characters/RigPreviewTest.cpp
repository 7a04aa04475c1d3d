/*
 * Drives the rig preview screens through the same calls and input a user's actions would cause,
 * then reads the result back from the widgets and the rig. A test builds the animation or the
 * customization screen, runs a frame, and steps a dropdown, binds a row or clicks. It then checks
 * the selected index and, where a choice must reach the character, the slot, sprite renderer or
 * mouth controller behind it. Several tests replace the screen's own options with small made-up
 * lists, so that the expected index can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "ShippedRigFixture.h"
#include "support/screen/ScreenCheck.h"
#include "characters/CharacterCustomizer.h"
#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/CustomizationManager.h"
#include "characters/CustomizationTypes.h"
#include "characters/MouthController.h"
#include "characters/RigPreviewScenes.h"
#include "engine/Application.h"
#include "engine/SceneRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "support/LogCapture.h"

using namespace QOVA;
using Platform::Color;

namespace RigPreviewTests {

// The preview screens on the shipped tables, on a full-size headless screen.
class RigPreviewTest : public RigTest::ShippedRigFixture {
protected:
    // The input system is static and one test attaches it to this fixture's app, so it is reset
    // before the base class tears down and the next test starts without that state.
    void TearDown() override {
        Engine::InputSystem::Reset();
        ShippedRigFixture::TearDown();
    }
    CharacterCustomizationUI* Customization() {
        auto* ui = RigPreviewScenes::BuildCustomizationPreview();
        app.RunFrame();
        return ui;
    }
    // A value-returning helper cannot use ASSERT, so a missing row is recorded as a failure and
    // null comes back. Callers must assert on the result before using it.
    static CharacterCustomizationDisplay* Row(CharacterCustomizationUI* ui, const std::string& type) {
        for (auto* row : ui->Rows())
            if (TypeName(row->GetCustomizationType()) == type) return row;
        ADD_FAILURE() << "no row for " << type;
        return nullptr;
    }
    // Looks the slot up through the row's own customizer, so a check on it shows what the
    // character wears and not just what the dropdown says. The row must not be null.
    static CustomizationSlot* SlotOf(CharacterCustomizationDisplay* row) {
        return row->GetParts().characterCustomizer->GetCustomizationManager()->FindSlotByTypeName(
            TypeName(row->GetCustomizationType()));
    }
    // Builds an option from a name and a type, with nothing else in it. Options made this way
    // differ only by name and by pointer, which is enough to test selection.
    static CustomizationDataPtr Fixture(const std::string& name, const CustomizationTypePtr& type) {
        auto data = std::make_shared<CustomizationData>(name);
        data->SetData(type, {}, {}, {});
        return data;
    }

    QOVATest::LogCapture log;
};

TEST_F(RigPreviewTest, AnimationListsWrapBothWaysAndApplyTheirChoice) {
    auto* ui = RigPreviewScenes::BuildAnimationPreview();
    app.RunFrame();
    auto* mouth = ui->GetParts().mouthDropdown;
    auto& shapes = ui->MouthShapesOrder();
    ASSERT_GE(shapes.size(), 2u);
    EXPECT_EQ(mouth->options.size(), shapes.size());
    EXPECT_TRUE(std::is_sorted(shapes.begin(), shapes.end()));

    // Set without notifying, so the shape the controller reports further down can only come from
    // the move itself.
    mouth->SetValueWithoutNotify(0);
    ui->MoveMouthIndex(-1);
    EXPECT_EQ(mouth->Value(), static_cast<int>(shapes.size()) - 1);
    auto* controller = ui->GetParts().characterAnimation->GetGameObject()->GetComponent<MouthController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->CurrentShape(), shapes.back());
    ui->MoveMouthIndex(1);
    EXPECT_EQ(mouth->Value(), 0);

    // Three clips: a step of three from the last comes back to it; the prefix is dropped from the names.
    std::vector<Engine::AnimationClipPtr> clips;
    for (const char* name : {"characterAnim_wave", "characterAnim_nod", "shrug"}) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = name;
        clips.push_back(clip);
    }
    // Setting up again with the same parts swaps in the test's clips, so the indexes below do not
    // depend on what the preview loaded.
    ui->Setup(ui->GetParts(), {}, clips);
    auto* animations = ui->GetParts().animationDropdown;
    ASSERT_EQ(animations->options.size(), 3u);
    EXPECT_EQ(animations->options[0].text, "wave");
    EXPECT_EQ(animations->options[2].text, "shrug");
    animations->SetValueWithoutNotify(2);
    ui->MoveAnimationIndex(3);
    EXPECT_EQ(animations->Value(), 2);
    // From 2, four steps back is -2, which wraps to 1 among three clips. C++'s % alone would leave
    // -2, so the wrap has to handle negative sums.
    ui->MoveAnimationIndex(-4);
    EXPECT_EQ(animations->Value(), 1);
    // The dropdown still stands at 1, and 1 - 7 = -6 is a whole multiple of 3, hence 0.
    EXPECT_EQ(CharacterAnimationUI::GetMovedIndexOnDropDown(animations, 3, -7), 0);
}

TEST_F(RigPreviewTest, ArrowKeysStepThroughTheClips) {
    Engine::InputSystem::Reset();
    Engine::InputSystem::Attach(app, true);
    auto* ui = RigPreviewScenes::BuildAnimationPreview();
    std::vector<Engine::AnimationClipPtr> clips;
    for (const char* name : {"characterAnim_wave", "characterAnim_nod"}) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = name;
        clips.push_back(clip);
    }
    ui->Setup(ui->GetParts(), {}, clips);
    app.RunFrame();
    auto* animations = ui->GetParts().animationDropdown;
    ASSERT_EQ(animations->Value(), 0);
    // A frame runs after the key goes down and another after it comes up, so the screen sees a
    // complete press each time and the next key starts from a released state.
    auto press = [&](SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        Engine::InputSystem::HandleSdlEvent(e);
        app.RunFrame();
        e.type = SDL_KEYUP;
        Engine::InputSystem::HandleSdlEvent(e);
        app.RunFrame();
    };
    // With two clips, left from 0 gives -1 and wraps to 1; right from there gives 2 and wraps to
    // 0.
    press(SDL_SCANCODE_LEFT);
    EXPECT_EQ(animations->Value(), 1);
    press(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(animations->Value(), 0);
}

TEST_F(RigPreviewTest, IdleToggleSwitchesIdlingAndBlinkingTogether) {
    auto* ui = RigPreviewScenes::BuildAnimationPreview();
    app.RunFrame();
    auto* idling = ui->GetParts().characterIdling;
    auto* eyes = ui->GetParts().eyesController;
    // The starting state is read, not assumed, so the test holds whichever way the preview begins.
    bool wasIdling = idling->IsIdling;
    ui->ToggleIdle();
    EXPECT_NE(idling->IsIdling, wasIdling);
    EXPECT_EQ(eyes->CanBlink(), idling->IsIdling);
    ui->ToggleIdle();
    EXPECT_EQ(idling->IsIdling, wasIdling);
    EXPECT_EQ(eyes->CanBlink(), idling->IsIdling);
}

TEST_F(RigPreviewTest, RowStartsOnItsStartDataElseTheLastEmptyElseTheFirst) {
    auto* ui = Customization();
    auto* row = Row(ui, "Hat");
    ASSERT_NE(row, nullptr);
    auto type = row->GetCustomizationType();
    auto a = Fixture("HatA", type), b = Fixture("HatEmpty", type), c = Fixture("HatC", type),
         d = Fixture("NoHatEmpty", type);
    // In the first case the names ending in Empty sit at 1 and 3, and the later one wins even
    // though another option follows it. The second has none, so index 0 is taken. In the third the
    // start data appears at 1 and 3 and again the later place wins, ahead of the empty option at
    // 0.
    struct Case {
        std::vector<CustomizationDataPtr> datas;
        CustomizationDataPtr start;
        int expected;
    } cases[] = {
        {{a, b, c, d, a}, nullptr, 3},
        {{a, c}, nullptr, 0},
        {{b, a, c, a}, a, 3},
        {{a, b, c}, c, 2},
    };
    for (auto& test : cases) {
        // The same row is bound again for each case, so the option count below also shows that old
        // entries are replaced, not added to.
        row->Bind(type, test.datas, test.start);
        EXPECT_EQ(row->SelectedIndex(), test.expected);
        EXPECT_EQ(SlotOf(row)->GetCustomizationData(), test.datas[test.expected]);
        EXPECT_EQ(row->GetParts().dropdown->options.size(), test.datas.size());
    }
    EXPECT_EQ(row->GetParts().header->Text(), "Hat");
}

TEST_F(RigPreviewTest, NextAndPreviousWrapAndShowTheOption) {
    auto* ui = Customization();
    auto* row = Row(ui, "Hat");
    ASSERT_NE(row, nullptr);
    auto type = row->GetCustomizationType();
    std::vector<CustomizationDataPtr> datas{Fixture("HatA", type), Fixture("HatB", type), Fixture("HatC", type)};
    row->Bind(type, datas, datas[0]);
    row->SelectPrevious();
    EXPECT_EQ(row->SelectedIndex(), 2);
    // Checking the slot as well as the index proves that stepping applies the option to the
    // character.
    EXPECT_EQ(SlotOf(row)->GetCustomizationData(), datas[2]);
    row->SelectNext();
    EXPECT_EQ(row->SelectedIndex(), 0);
    EXPECT_EQ(SlotOf(row)->GetCustomizationData(), datas[0]);
}

TEST_F(RigPreviewTest, ASingleColourHidesTheSwatchesAndIsStillApplied) {
    auto* ui = Customization();
    auto* row = Row(ui, "Hair");
    ASSERT_NE(row, nullptr);
    CustomizationDataPtr hair;
    // A catalogue entry is needed here because the colour is checked on the slot's sprite
    // renderers.
    ASSERT_TRUE(CustomizationCatalogue::Instance().TryGetCustomizationDataByAssetName("Hair01", hair));
    auto* swatches = row->GetParts().colorOptionsDisplay;
    EXPECT_TRUE(swatches->IsShown());

    const Color red(0.9f, 0.1f, 0.1f);
    // The colours go in before the bind, which then applies the only one without any click.
    row->SetColors({red});
    row->Bind(row->GetCustomizationType(), {hair}, hair);
    EXPECT_FALSE(swatches->IsShown());
    EXPECT_EQ(swatches->ColorButtons().size(), 1u);
    auto* slot = SlotOf(row);
    ASSERT_FALSE(slot->SpriteRenderers().empty());
    EXPECT_EQ(slot->SpriteRenderers()[0]->SpriteRenderer()->color, red);

    // Two colours show the row again; a click on the second swatch colours the part.
    const Color blue(0.1f, 0.2f, 0.9f);
    row->SetColors({red, blue});
    // Showing the same hair again makes the swatches follow the new colour list.
    row->ShowCustomization(hair);
    EXPECT_TRUE(swatches->IsShown());
    ASSERT_EQ(swatches->ColorButtons().size(), 2u);
    swatches->ColorButtons()[1]->GetButton()->Press();
    EXPECT_EQ(slot->SpriteRenderers()[0]->SpriteRenderer()->color, blue);
}

TEST_F(RigPreviewTest, AnOverlayRowWithOneEmptyVariantIsHidden) {
    auto* ui = Customization();
    auto* row = Row(ui, "Eyes");
    ASSERT_NE(row, nullptr);
    auto* overlay = row->GetParts().overlayCustomizationDisplay;
    EXPECT_TRUE(overlay->IsShown()); // the pupils
    overlay->Bind({std::make_shared<CustomizationOverlayData>()});
    EXPECT_FALSE(overlay->IsShown());
    overlay->Bind({std::make_shared<CustomizationOverlayData>(), std::make_shared<CustomizationOverlayData>()});
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(overlay->Dropdown()->options.size(), 2u);
    // These overlays carry no name, and the second is labelled by its index counted from zero.
    EXPECT_EQ(overlay->Dropdown()->options[1].text, "1");
}

TEST_F(RigPreviewTest, RowsFollowTheTypesAndTheScreenIsDrawn) {
    auto* ui = Customization();
    // Equal sizes are asserted first because the loop below indexes both lists with one counter.
    ASSERT_EQ(ui->Rows().size(), ui->CustomizationTypeDatas().size());
    ASSERT_GE(ui->Rows().size(), 10u);
    for (std::size_t i = 0; i < ui->Rows().size(); ++i)
        EXPECT_EQ(ui->Rows()[i]->GetCustomizationType(), ui->CustomizationTypeDatas()[i].first);
    EXPECT_FALSE(log.Contains("was null"));

    // A click on the hair row's next button changes the hair.
    auto* hairRow = Row(ui, "Hair");
    ASSERT_NE(hairRow, nullptr);
    int before = hairRow->SelectedIndex();
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    // The button is found by position, as the fourth child of the dropdown's parent, so reordering
    // the row's children breaks this lookup.
    auto* next = hairRow->GetParts().dropdown->GetTransform().Parent()->GetChild(3);
    auto centre = next->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->ScreenRect().Center();
    // The click goes in at a screen position, so layout and hit testing are covered too, unlike a
    // direct call to SelectNext.
    events->Click(centre);
    app.RunFrame();
    // The modulo covers a row that began on its last option: with 5 options, 4 leads to 0.
    EXPECT_EQ(hairRow->SelectedIndex(), (before + 1) % static_cast<int>(hairRow->GetParts().dropdown->options.size()));

    ui->RandomizeAll();
    for (int i = 0; i < 5; ++i) app.RunFrame();
    app.RunFrame();
    QOVATest::Screen::Shot("rig_customization_preview");
}

TEST_F(RigPreviewTest, TheSwitchNamesTheRegisteredScenes) {
    // The lookups below search the registry, so the scenes must be registered first.
    RigPreviewScenes::Register();
    EXPECT_TRUE(Engine::SceneRegistry::Contains(RigPreviewScenes::SceneForSwitch("customization")));
    EXPECT_TRUE(Engine::SceneRegistry::Contains(RigPreviewScenes::SceneForSwitch("animation")));
    EXPECT_EQ(RigPreviewScenes::SceneForSwitch("title"), "");
}

} // namespace RigPreviewTests
