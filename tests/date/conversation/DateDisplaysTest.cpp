/*
 * Drives the restaurant screen frame by frame and samples its displays part-way and at rest: the
 * chemistry vials, the strike marks, the red flag, and the place the vials take during the secrets
 * topic. EnterRestaurant comes first in each test and finds the screen root through which the
 * displays are reached. A test picks its moment by the number of frames it runs, counted at sixty
 * to the second. Starting values are noted before an animation begins, so that its end can be
 * compared with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "date/conversation/DateDisplays.h"
#include "date/flow/DateSceneFixture.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/topics/JuicySecretsStoryHandler.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIChoiceBubble.h"

namespace DateTest {
namespace DateDisplaysTests {

using OrvaData::Json;
using QOVA::OneShotAudio;
using QOVA::PlayOneShotSound;
using QOVA::RestaurantSubSceneRoot;
using QOVA::UIChemistryVial;

// The names of the one-shot events played while it lives, in order; the table is put back after.
class SoundLog {
public:
    // Swaps each named entry for one that appends the name to played. The new entries hold this
    // object's address, so it must stay where it was built. Give each name once: entries are
    // restored in the order saved, and a repeated name would have the recorder itself saved as its
    // second original.
    explicit SoundLog(const std::vector<std::string>& events) {
        for (const std::string& name : events) {
            PlayOneShotSound& entry = OneShotAudio::Event(name);
            // Saved before the entry is overwritten, along with its address, so the destructor can
            // write the original back without looking it up.
            _saved.emplace_back(&entry, entry);
            entry = PlayOneShotSound([this, name] { played.push_back(name); });
        }
    }
    ~SoundLog() {
        for (auto& [entry, saved] : _saved) *entry = saved;
    }
    std::vector<std::string> played;

private:
    std::vector<std::pair<PlayOneShotSound*, PlayOneShotSound>> _saved;
};

// Ten tenths and the full sound, eleven distinct names from ChemistryVialFill1SFX to
// ChemistryVialFullSFX.
std::vector<std::string> VialEvents() {
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i) names.push_back("ChemistryVialFill" + std::to_string(i) + "SFX");
    names.push_back("ChemistryVialFullSFX");
    return names;
}

class DateDisplaysTest : public DateSceneFixture {
protected:
    // Chemistry is unlocked before the date starts, so the restaurant is entered with it already
    // available. The tests reach the displays through the restaurant pointer, which is null until
    // this has run.
    void EnterRestaurant() {
        state->Progression.DateChemistryUnlocked = true;
        StartDate(QOVA::Model::DateVenue::British);
        ASSERT_TRUE(WaitForScreen<RestaurantSubSceneRoot>());
        restaurant = Sub<RestaurantSubSceneRoot>();
        ASSERT_NE(restaurant, nullptr);
    }
    // Returns the first image whose own object has this name, or null when there is none.
    static Engine::UI::Image* Child(Engine::GameObject* object, const std::string& name) {
        for (auto* image : object->GetComponentsInChildren<Engine::UI::Image>(true))
            if (image->GetGameObject()->Name() == name) return image;
        return nullptr;
    }
    RestaurantSubSceneRoot* restaurant = nullptr;
};

// A vial fills over its duration from the old value with its glow lit, sounding each tenth it passes
// once, in order; a full one is corked and reports its end half a second later.
TEST_F(DateDisplaysTest, AVialFillsOverTimeSoundingEachTenthItPassesInOrder) {
    EnterRestaurant();
    struct Case {
        const char* name;
        float previous, value;
        std::vector<int> tenths;
        bool full;
    };
    // The second case starts at 0.34, past the third tenth, so its first sound is the fourth. Its
    // value of 1.2 is cut to a full vial, which ends on the tenth sound and then the full one.
    const Case cases[] = {{"empty to half", 0, 0.5f, {1, 2, 3, 4, 5}, false},
                          {"a third to full", 0.34f, 1.2f, {4, 5, 6, 7, 8, 9, 10}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIChemistryVial* vial = restaurant->ChemistryDisplay()->Vial(2);
        ASSERT_NE(vial, nullptr);
        // Both cases use the same vial, so Setup puts it back to the starting level. It comes
        // before the log, so only sounds from the update are recorded.
        vial->Setup(c.previous);
        SoundLog sounds(VialEvents());
        bool reported = false;
        vial->UpdateValue(c.previous, c.value, [&reported] { reported = true; });
        app.RunFrame();
        const float target = std::min(c.value, 1.0f);
        EXPECT_GT(vial->Fill(), c.previous);
        EXPECT_LT(vial->Fill(), target) << "part-filled one frame in";
        Engine::UI::Image* glow = Child(vial->GetGameObject(), "Glow");
        ASSERT_NE(glow, nullptr);
        EXPECT_TRUE(glow->GetGameObject()->ActiveSelf()) << "the glow is lit while it fills";
        // The time is asked for with the raw value, 1.2 included, just as the vial was given it.
        const float seconds = UIChemistryVial::FillSeconds(c.previous, c.value);
        // Together with the frame already run this stops two frames short of the end, and the four
        // below go two frames past it. A fill of one second would be checked at frames 58 and 62.
        app.RunFrames(static_cast<int>(seconds * 60) - 3);
        EXPECT_LT(vial->Fill(), target) << "still filling just before its time";
        app.RunFrames(4);
        EXPECT_FLOAT_EQ(vial->Fill(), target);
        EXPECT_EQ(vial->HasCork(), c.full);
        std::vector<std::string> expected;
        for (int tenth : c.tenths) expected.push_back("ChemistryVialFill" + std::to_string(tenth) + "SFX");
        if (c.full) expected.push_back("ChemistryVialFullSFX");
        EXPECT_EQ(sounds.played, expected);
        // A part-filled vial has reported by now, but a full one must still be waiting.
        EXPECT_EQ(reported, !c.full) << "a full vial reports half a second after it is corked";
        // Half a second is 30 frames; the extra two allow for rounding. The callback writes to a
        // local of this loop pass, so it has to fire before the pass ends.
        app.RunFrames(32);
        EXPECT_TRUE(reported);
        if (c.full) Shot("restaurant_vial_full.png");
    }
}

// 70 units into empty vials: the first fills and is corked, then the second takes one sixth.
TEST_F(DateDisplaysTest, SeventyUnitsFillTheFirstVialThenASixthOfTheSecond) {
    EnterRestaurant();
    auto* display = restaurant->ChemistryDisplay();
    auto history = state->CurrentClientCandidateHistory();
    // The points go into the dating history, not to the display, so this also covers the display
    // picking up the change.
    history->AddChemistry(70, *state);
    app.RunFrames(10);
    Shot("restaurant_vials_filling.png");
    // The second vial starts once the first is corked.
    ASSERT_TRUE(app.RunUntil([&] { return display->Vial(1)->IsFilling(); }, 120));
    // Checked at the moment the second vial starts, which shows that the first was corked
    // beforehand and not at the same time.
    EXPECT_TRUE(display->Vial(0)->HasCork());
    ASSERT_TRUE(app.RunUntil([&] { return !display->Vial(1)->IsFilling(); }, 60));
    EXPECT_FLOAT_EQ(display->Vial(0)->Fill(), 1);
    EXPECT_TRUE(display->Vial(0)->HasCork());
    // A vial holds 60 units, so 70 leaves 10 for the second, a fill of about 0.167.
    EXPECT_NEAR(display->Vial(1)->Fill(), 10.0f / 60, 1e-4);
    EXPECT_FALSE(display->Vial(1)->HasCork());
    // Only full vials count as points.
    EXPECT_EQ(display->CurrentPoints(), 1);
}

// A new strike mark grows from half its size with an overshoot; a removed one swells, then goes out.
TEST_F(DateDisplaysTest, ANewStrikeMarkGrowsFromHalfAndARemovedOneSwellsBeforeGoingOut) {
    EnterRestaurant();
    QOVA::UIDateStrike* strike = restaurant->DateStrikes()->Strikes()[0].Get();
    ASSERT_NE(strike, nullptr);
    Engine::GameObject* lit = Child(strike->GetGameObject(), "Lit")->GetGameObject();
    strike->AnimateAddStrike();
    // The half size is set by the call itself, before any frame has run.
    EXPECT_FLOAT_EQ(lit->GetTransform().LocalScale().x, 0.5f);
    float largest = 0;
    std::vector<float> scales;
    // The mark ends at its normal size, so the overshoot shows only in between. The largest scale
    // over these 24 frames, 0.4 seconds, catches it.
    for (int frame = 0; frame < 24; ++frame) {
        app.RunFrame();
        scales.push_back(lit->GetTransform().LocalScale().x);
        largest = std::max(largest, scales.back());
    }
    EXPECT_GT(scales.front(), 0.5f);
    EXPECT_LT(scales.front(), 1.0f);
    EXPECT_GT(largest, 1.05f) << "ease-out-back overshoots";
    EXPECT_FLOAT_EQ(scales.back(), 1.0f);
    EXPECT_TRUE(strike->IsLit());

    strike->AnimateRemoveStrike();
    // Cleared so that the overshoot from adding the mark cannot pass for the swelling on removal.
    largest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        app.RunFrame();
        largest = std::max(largest, lit->GetTransform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.15f) << "it swells before it goes";
    // The mark has to stay lit through the swelling, or the animation would not be seen.
    EXPECT_TRUE(strike->IsLit()) << "still lit while it bounces";
    app.RunFrames(30);
    EXPECT_FALSE(strike->IsLit());
}

// The flag pops up lowered, rises and tilts, is raised for its hold, shrinks away, and ends hidden
// where it started.
TEST_F(DateDisplaysTest, TheRedFlagMovesTurnsAndScalesThenEndsWhereItStarted) {
    EnterRestaurant();
    auto* flag = restaurant->GetComponentInChildren<QOVA::UICandidateRedFlagAnimation>(true);
    ASSERT_NE(flag, nullptr);
    Engine::GameObject* moving = flag->AnimParent();
    ASSERT_NE(moving, nullptr);
    auto* rect = Engine::UI::RectTransform::Of(moving);
    ASSERT_NE(rect, nullptr);
    // Taken before Play, which moves the flag.
    const Platform::Vector2 start = rect->AnchoredPosition();
    bool done = false;
    flag->Play([&done] { done = true; });
    EXPECT_TRUE(flag->GetGameObject()->ActiveSelf());
    // Play shows the flag at once but at scale 0, so nothing pops in at full size before the first
    // frame.
    EXPECT_FLOAT_EQ(moving->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(flag->IsRaised());
    // A quarter of a second in, the flag is still on its way, so the checks below are loose lower
    // bounds.
    app.RunFrames(15);
    Shot("restaurant_red_flag.png");
    const float midScale = moving->GetTransform().LocalScale().x;
    EXPECT_GT(midScale, 0.5f);
    EXPECT_GT(rect->AnchoredPosition().y, start.y + 2);
    EXPECT_GT(moving->GetTransform().LocalRotation(), 1.0f);
    app.RunFrames(20); // into the hold
    EXPECT_TRUE(flag->IsRaised());
    EXPECT_NEAR(moving->GetTransform().LocalScale().x, 1, 0.01f);
    // The hold is compared with the flag's own settings, so tuning those fields does not break the
    // test.
    EXPECT_NEAR(moving->GetTransform().LocalRotation(), flag->startMoveRotation, 0.01f);
    EXPECT_NEAR(rect->AnchoredPosition().y, start.y + flag->startMovePosYAmount, 0.01f);
    EXPECT_FALSE(done);
    ASSERT_TRUE(app.RunUntil([&] { return done; }, 60));
    // Position and rotation have to be back at their starting values as well, or the next flag
    // would start from the wrong place.
    EXPECT_FALSE(flag->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(moving->GetTransform().LocalScale().x, 0, 0.01f);
    EXPECT_NEAR(rect->AnchoredPosition().y, start.y, 0.01f);
    EXPECT_NEAR(moving->GetTransform().LocalRotation(), 0, 0.01f);
}

// The juicy secrets' questions on a 4:3 screen and on a 16:9 one: on the narrow screen the vials move
// towards the middle before the first question shows, and go back when the topic ends.
class NarrowScreenTest : public DateDisplaysTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter is true for the narrow screen: 640 by 480 is 4:3, and 480 by 270 is 16:9.
    int ScreenWidth() const override { return GetParam() ? 640 : 480; }
    int ScreenHeight() const override { return GetParam() ? 480 : 270; }
};

TEST_P(NarrowScreenTest, TheVialsStepAsideForTheSecretsOnlyOnANarrowScreen) {
    const bool narrow = GetParam();
    EnterRestaurant();
    auto* display = restaurant->ChemistryDisplay();
    auto* rect = Engine::UI::RectTransform::Of(display->GetGameObject());
    const Platform::Vector2 anchors = rect->AnchorMin(), place = rect->AnchoredPosition();
    // Moving the anchors changes what the anchored position is measured from, so the height has to
    // be compared in world coordinates.
    const Platform::Vector3 onScreen = display->GetTransform().Position();

    QOVA::JuicySecretsStoryHandler topic;
    auto context = std::make_shared<OrvaData::StoryContext>();
    context->SetStoryManager(&restaurant->GetStoryManager());
    // The handler does nothing, which gives the flow a node to rest on after the question.
    context->RegisterNodeHandler("wait", [](OrvaData::StoryContext&) {});
    // A minimal story: start leads to the firstQuestion choice, which leads to the waiting node.
    // The two character variables are declared with null references and get their ids once the
    // story is loaded.
    Json document = {{"startNode", "start"},
                     {"variables",
                      {{"client", {{"type", "character"}, {"value", {{"_ref", "null"}}}}},
                       {"candidate", {{"type", "character"}, {"value", {{"_ref", "null"}}}}}}},
                     {"nodes",
                      {{"start", {{"defKey", "start"}, {"outputs", {{"default", {{"type", "flow"}, {"targetNode", "q1"}, {"targetPort", "in"}}}}}}},
                       {"q1",
                        {{"defKey", "choice"},
                         {"obj", {{"dataset", "firstQuestion"}}},
                         {"inputs", {{"in", {{"type", "flow"}}}}},
                         {"outputs", {{"default", {{"type", "flow"}, {"targetNode", "after"}, {"targetPort", "in"}}}}}}},
                       {"after", {{"defKey", "wait"}, {"inputs", {{"in", {{"type", "flow"}}}}}}}}}};
    // Set before the document is read, since reading it is what leads here. Start comes last,
    // because the question should run only after the ids are filled in and the topic has been set
    // up.
    context->onStoryLoaded = [&](OrvaData::StoryContext& c, bool) {
        c.SetStoryName(topic.StoryName());
        c.SetReferenceVariable("client", std::to_string(client->ID()));
        c.SetReferenceVariable("candidate", std::to_string(candidate->ID()));
        topic.Setup(c);
        c.Start();
    };
    context->ReadStoryDocument(&document);
    app.RunFrame();
    auto* bubble = restaurant->ChoiceBubble();
    ASSERT_NE(bubble, nullptr);
    // One frame is enough for the wide screen to show the question.
    EXPECT_EQ(bubble->GetGameObject()->ActiveInHierarchy(), !narrow) << "a narrow screen waits for the vials";
    app.RunFrames(54); // past the move
    if (narrow) {
        // The vials now hang from the middle of the top edge.
        EXPECT_EQ(rect->AnchorMin(), (Platform::Vector2{0.5f, 1}));
        EXPECT_NEAR(rect->AnchoredPosition().x, QOVA::UIChemistryDisplay::NARROW_ASPECT_TARGET_X, 0.5f);
        EXPECT_NEAR(display->GetTransform().Position().y, onScreen.y, 0.01f) << "it keeps its height";
        // Still hidden once the vials have arrived; the question follows within the next half
        // second.
        EXPECT_FALSE(bubble->GetGameObject()->ActiveInHierarchy());
        ASSERT_TRUE(app.RunUntil([&] { return bubble->GetGameObject()->ActiveInHierarchy(); }, 30));
        app.RunFrames(30);
        Shot("restaurant_secrets_narrow.png");
    } else {
        // Compared exactly, because on the wide screen nothing should have moved at all.
        EXPECT_EQ(rect->AnchorMin(), anchors);
        EXPECT_EQ(rect->AnchoredPosition(), place);
    }
    // Cleanup sends the vials back. The same checks serve the wide screen, where they confirm that
    // ending the topic moves nothing.
    topic.Cleanup();
    app.RunFrames(25);
    EXPECT_EQ(rect->AnchorMin(), anchors);
    EXPECT_NEAR(rect->AnchoredPosition().x, place.x, 0.01f);
    EXPECT_NEAR(rect->AnchoredPosition().y, place.y, 0.01f);
    // The question was not answered, so the bubble is put away by hand.
    bubble->GetGameObject()->SetActive(false);
}

// The names replace the numbers 0 and 1 in the test report, so a failure says which screen shape
// it came from.
INSTANTIATE_TEST_SUITE_P(Screens, NarrowScreenTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FourByThree" : "SixteenByNine"; });

} // namespace DateDisplaysTests
} // namespace DateTest
