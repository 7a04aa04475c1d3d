/*
 * Builds small widgets under a test root and checks what they show: localised and gendered text,
 * prompts that change with the input device, anchors moved by screen insets, offsets by aspect
 * ratio, row spacing and page jumps in a list. A test makes its object, sets a key or constraint,
 * triggers the update by a direct call, an input or a frame, and then reads the label, anchor,
 * spacing or selection. The strings, the game state and the safe area override are static, so the
 * fixture installs fresh strings before each test and clears all three afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/TextMarkup.h"
#include "support/LogCapture.h"
#include "ui/AspectRatioPosition.h"
#include "ui/UIAdaptiveSpacingLayout.h"
#include "ui/UIInputPromptText.h"
#include "ui/UILabelLocalise.h"
#include "ui/UILabelLocaliseGender.h"
#include "ui/UIListPageJumper.h"
#include "ui/UISafeArea.h"
#include "ui/UiWidgetFixture.h"

using namespace QOVA;
using Model::GameText;
using Model::Gender;

namespace {

class LabelsAndLayoutTest : public QOVATest::UiWidgetFixture {
protected:
    void SetUp() override {
        UiWidgetFixture::SetUp();
        auto strings = std::make_shared<Model::GameTextStrings>();
        strings->AddString("#uiHello", "Hello there");
        strings->AddString("#uiWelcome", "Welcome, @heshe is here");
        GameText::SetStrings(strings);
        // The processor just inserts the pronoun at the given index; taking "@heshe" out is left
        // to the caller, as the expected "Welcome, she is here" shows. SubjectGender is read while
        // a text is being resolved, so one registration serves both genders, and a gender other
        // than Female gives "he".
        GameText::AddSymbolProcessor("@heshe", [](std::string& buffer, std::size_t index) {
            buffer.insert(index, GameText::SubjectGender == Gender::Female ? "she" : "he");
        });
    }
    // Static settings would carry over into the next test, so they are undone here even for tests
    // that did not touch them. The base teardown runs last, mirroring SetUp.
    void TearDown() override {
        Model::GameState::Set(nullptr);
        GameText::Reset();
        Engine::UI::SafeArea::SetOverride(std::nullopt);
        UiWidgetFixture::TearDown();
    }
    template <class T>
    T* LabelWith(const std::string& name) {
        // The Label is added before T, so T finds it on its own object. It starts with "authored",
        // which would turn up in a comparison if T failed to write its text.
        auto* rect = MakeRect(name, Root(), 10, 10, 200, 40);
        rect->GetGameObject()->AddComponent<Engine::UI::Label>()->SetText("authored");
        return rect->GetGameObject()->AddComponent<T>();
    }
};

} // namespace

TEST_F(LabelsAndLayoutTest, LocalisedLabelShowsItsTextOrItsKeyWithAWarning) {
    QOVATest::LogCapture log;
    auto* label = LabelWith<UILabelLocalise>("Greeting");
    label->SetKey("#uiHello");
    label->UpdateText();
    EXPECT_EQ(label->GetComponent<Engine::UI::Label>()->Text(), "Hello there");
    // An unknown key is shown as it stands, so a missing translation is visible on screen, and the
    // warning names both the object and the key.
    label->SetKey("#uiNope");
    label->UpdateText();
    EXPECT_EQ(label->GetComponent<Engine::UI::Label>()->Text(), "#uiNope");
    EXPECT_TRUE(log.Contains("Text doesn't exist for object Greeting. Key is #uiNope"));
}

TEST_F(LabelsAndLayoutTest, GenderedLabelWithoutThePersonUsesTheFemaleForm) {
    QOVATest::LogCapture log;
    auto* label = LabelWith<UILabelLocaliseGender>("Welcome");
    label->SetKey("#uiWelcome");
    label->SetSource(GenderSource::Candidate);
    // No game state is set yet, so there is no candidate to ask. The next step adds a state that
    // has no candidate; both gaps lead to the female form.
    label->UpdateText();
    EXPECT_EQ(label->GetComponent<Engine::UI::Label>()->Text(), "Welcome, she is here");
    auto state = std::make_shared<Model::GameState>();
    Model::GameState::Set(state);
    label->UpdateText();
    EXPECT_EQ(label->GetComponent<Engine::UI::Label>()->Text(), "Welcome, she is here");
    auto candidate = Model::Character::Create(7);
    candidate->Gender = Gender::Male;
    state->SetCandidate(candidate);
    // With a male candidate in place the same key now gives "he", so the gender is looked up on
    // each update and not kept from the earlier ones.
    label->UpdateText();
    EXPECT_EQ(label->GetComponent<Engine::UI::Label>()->Text(), "Welcome, he is here");
    // A fixed source wins over the person: the candidate is still male here, yet the text turns
    // back to "she".
    label->SetSource(GenderSource::Female);
    label->UpdateText();
    EXPECT_EQ(label->GetComponent<Engine::UI::Label>()->Text(), "Welcome, she is here");
    // A missing key shows the key, symbols resolved, without a warning; only a label without a key warns.
    label->SetKey("#uiMissing");
    label->UpdateText();
    EXPECT_EQ(label->GetComponent<Engine::UI::Label>()->Text(), "#uiMissing");
    // The capture has been running since the start of the test, so this covers the earlier updates
    // too. It has to stand before the next key change, whose warning contains the same words.
    EXPECT_FALSE(log.Contains("Text doesn't exist"));
    label->SetKey("");
    label->UpdateText();
    EXPECT_EQ(label->GetComponent<Engine::UI::Label>()->Text(), "");
    EXPECT_TRUE(log.Contains("Text doesn't exist for object Welcome"));
}

TEST_F(LabelsAndLayoutTest, PromptTextFollowsTheInputType) {
    AddAllDevices();
    CreateRoot();
    auto* prompt = LabelWith<UIInputPromptText>("Hint");
    // The three texts are for mouse, gamepad and touch, in that order, as the checks below show
    // one by one.
    prompt->SetText("Click to go on", "Press @UI/Submit to go on", "Tap to go on");
    auto shown = [&] { return prompt->GetComponent<Engine::UI::Label>()->Text(); };
    Tap(pad->ButtonSouth());
    EXPECT_EQ(shown(), "Press <sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_A\"> to go on");
    // The touch is only queued here; the prompt turns once the following frame has processed it.
    Engine::InputSystem::QueueTouch(*touch, 0, true, {5, 5});
    app.RunFrame();
    EXPECT_EQ(shown(), "Tap to go on");
    MoveMouse({20, 20});
    EXPECT_EQ(shown(), "Click to go on");
    // An action path without a binding on the device stays as written.
    prompt->SetText("Hold @Nothing/Here");
    EXPECT_EQ(shown(), "Hold @Nothing/Here");
    prompt->SetText("");
    EXPECT_EQ(shown(), "");
    // A person's text in its literal form keeps its "@" words; the prompt outside it still turns.
    Tap(pad->ButtonSouth());
    prompt->SetText("Press @UI/Submit, " + Platform::TextMarkup::Literal("<3 @UI/Submit") +
                    " said <NOPARSE>@UI/Cancel</noparse>");
    // Just the first "@UI/Submit" becomes a sprite. The second stands inside the tags added by
    // Literal, and "@UI/Cancel" inside a pair written in mixed case, which has to protect its
    // content as well.
    EXPECT_EQ(shown(), "Press <sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_A\">, <noparse><3 @UI/Submit</noparse> said "
                       "<NOPARSE>@UI/Cancel</noparse>");
}

TEST_F(LabelsAndLayoutTest, SafeAreaSnapsAndPushes) {
    // The fixture's screen is 320 x 240; a left inset of 12 pixels.
    struct Case {
        UISafeArea::Constraint type;
        UISafeArea::HorizontalConstraint sides;
        float minX, maxX;
    };
    // 12 of 320 pixels is 0.0375 in anchor units, so PUSH and ENLARGE below end at 1.0375.
    const float inset = 12.0f / 320;
    // SNAP moves just the edge that has an inset. PUSH shifts both edges by it and keeps the
    // width, ENLARGE leaves the left edge at 0 and widens to the right, and NONE changes nothing.
    for (const Case& c :
         {Case{UISafeArea::Constraint::SNAP, UISafeArea::HorizontalConstraint::LEFT_AND_RIGHT, inset, 1},
          Case{UISafeArea::Constraint::PUSH, UISafeArea::HorizontalConstraint::LEFT, inset, 1 + inset},
          Case{UISafeArea::Constraint::ENLARGE, UISafeArea::HorizontalConstraint::LEFT, 0, 1 + inset},
          Case{UISafeArea::Constraint::NONE, UISafeArea::HorizontalConstraint::LEFT_AND_RIGHT, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* rect = MakeRect("Panel", Root(), 0, 0, 0, 0);
        rect->SetAnchors({0, 0}, {1, 1});
        auto* area = rect->GetGameObject()->AddComponent<UISafeArea>();
        area->SetHorizontal(c.type, c.sides);
        // The rectangle is x, y, width and height: 12 + 308 reaches 320, so the right side has no
        // inset and SNAP leaves that edge at 1.
        area->ApplySafeArea({12, 0, 308, 240});
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, c.minX);
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, c.maxX);
        // Applying again starts from the captured defaults: offsets never add up.
        area->ApplySafeArea({12, 0, 308, 240});
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, c.minX);
        area->Restore();
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0);
    }
    // Vertical push with both sides moves the panel by the difference of the insets.
    auto* rect = MakeRect("Bar", Root(), 0, 0, 0, 0);
    rect->SetAnchors({0, 0}, {1, 1});
    auto* area = rect->GetGameObject()->AddComponent<UISafeArea>();
    area->SetVertical(UISafeArea::Constraint::PUSH, UISafeArea::VerticalConstraint::UP_AND_DOWN);
    area->ApplySafeArea({0, 24, 320, 204}); // bottom 24, top 12
    // The bottom inset pushes up by 24 and the top one down by 12, which leaves 12 / 240 = 0.05.
    EXPECT_NEAR(rect->AnchorMin().y, (24.0f - 12.0f) / 240, 1e-6);
    // A change of the screen's safe area is picked up by the frame.
    Engine::UI::SafeArea::SetOverride(Platform::Rect{0, 0, 320, 240});
    // ApplySafeArea is not called again. The anchor stood at 0.05, so a return to 0 shows that the
    // frame itself applied the new area, which covers the full screen.
    app.RunFrame();
    EXPECT_NEAR(rect->AnchorMin().y, 0, 1e-6);
}

TEST_F(LabelsAndLayoutTest, AspectRatiosMapToTheirOffsets) {
    std::vector<AspectRatioPositionData> entries{{AspectRatioPreset::_4_3, {-10, 0, 0}},
                                                 {AspectRatioPreset::_16_9, {0, 5, 0}}};
    struct Case {
        float aspect;
        Platform::Vector3 offset;
    };
    // This is not a nearest match: 1.6 is closer to 16:9 (about 1.78) than to 4:3 (about 1.33),
    // yet takes the 4:3 offset, while 1.76, just short of 16:9, takes that one. Ratios beyond
    // either end, 1.25 and 2.4, use the outermost entry, and a ratio of 0 gives no offset.
    for (const Case& c : {Case{1.6f, {-10, 0, 0}}, Case{1.76f, {0, 5, 0}}, Case{1.25f, {-10, 0, 0}},
                          Case{2.4f, {0, 5, 0}}, Case{0, {0, 0, 0}}}) {
        SCOPED_TRACE(c.aspect);
        Platform::Vector3 got = AspectRatioPosition::OffsetFor(entries, c.aspect);
        EXPECT_FLOAT_EQ(got.x, c.offset.x);
        EXPECT_FLOAT_EQ(got.y, c.offset.y);
    }
    EXPECT_FLOAT_EQ(AspectRatioPosition::OffsetFor({}, 1.7f).x, 0);
    // Without this entry a ratio as wide as 2.4 fell back to 16:9 above; with it, 2.34 counts as
    // 21:9.
    entries.push_back({AspectRatioPreset::_21_9, {0, 0, 9}});
    EXPECT_FLOAT_EQ(AspectRatioPosition::OffsetFor(entries, 2.34f).z, 9);
}

TEST_F(LabelsAndLayoutTest, AdaptiveSpacingFitsTheRow) {
    // Three children of 128 take 384. At width 400 the remaining 16 is split over two gaps, giving
    // 8; at 1000 each gap could be 308, so the limit of 40 from Setup applies.
    for (auto [width, spacing] : {std::pair{400.0f, 8.0f}, std::pair{1000.0f, 40.0f}}) {
        auto* row = MakeRect("Row", Root(), 0, 0, width, 50);
        row->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        for (int i = 0; i < 3; ++i) MakeRect("Child", row->GetGameObject(), 0, 0, 128, 50);
        // An inactive child must not count: four children would need 512, more than the narrow row
        // has.
        MakeRect("Hidden", row->GetGameObject(), 0, 0, 128, 50)->GetGameObject()->SetActive(false);
        auto* adaptive = row->GetGameObject()->AddComponent<UIAdaptiveSpacingLayout>();
        adaptive->Setup(40, 128);
        adaptive->UpdateSpacing();
        EXPECT_FLOAT_EQ(row->GetGameObject()->GetComponent<Engine::UI::HorizontalLayoutGroup>()->spacing, spacing);
    }
}

TEST_F(LabelsAndLayoutTest, ListPageJumpStopsAtTheEnds) {
    auto* list = MakeRect("List", Root(), 0, 0, 100, 240)->GetGameObject();
    std::vector<Engine::UI::Button*> items;
    for (int i = 0; i < 6; ++i) {
        auto* item = MakeRect("Item" + std::to_string(i), list, 0, 200 - i * 30, 100, 28)->GetGameObject();
        item->AddComponent<Engine::UI::Image>();
        items.push_back(item->AddComponent<Engine::UI::Button>());
        // A page is five items. From index 2, Right would reach 7 and stops at the last item, 5;
        // Left from there lands on 0.
        item->AddComponent<UIListPageJumper>()->Setup(5);
    }
    events->SetSelectedGameObject(items[2]->GetGameObject());
    events->Navigate(Engine::UI::MoveDirection::Right);
    EXPECT_EQ(events->CurrentSelectedGameObject(), items[5]->GetGameObject());
    events->Navigate(Engine::UI::MoveDirection::Right);
    EXPECT_EQ(events->CurrentSelectedGameObject(), items[5]->GetGameObject());
    events->Navigate(Engine::UI::MoveDirection::Left);
    EXPECT_EQ(events->CurrentSelectedGameObject(), items[0]->GetGameObject());
    // Up and down still go to the neighbour.
    events->Navigate(Engine::UI::MoveDirection::Down);
    EXPECT_EQ(events->CurrentSelectedGameObject(), items[1]->GetGameObject());
}
