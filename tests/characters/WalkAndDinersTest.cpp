/*
 * Plays walk and conversation clips on characters built from the shipped pack and checks their
 * timing on scaled time. Start brings up a headless application of a given screen size, Person
 * adds a character with idling stopped, and TimeWalk measures a walk from the call to its
 * callback. The screen's shape decides which pair of start and end frames trims a clip. Other
 * tests follow a couple's turns in conversation, the springs' update mode around a walk, and long
 * hair that bends and settles. Two plain tests at the top need no application.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "characters/BackgroundCoupleController.h"
#include "characters/CharacterIdling.h"
#include "characters/CharacterWalkController.h"
#include "characters/ColorData.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/SpringBonesManager.h"
#include "core/helpers/TimedCallRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSkin.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "platform/ContentIndex.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenCheck.h"

using namespace QOVA;
using Walk = CharacterWalkController;

namespace WalkAndDinersTests {

// The limits sit just above the exact ratios: 1.333 still counts as 4:3 and 1.334 is already 16:9,
// while 1.781 is past 16:9. A screen narrower than 4:3, such as a square one, is treated as 4:3.
TEST(WalkScreenShape, RatiosCountToThreeDecimals) {
    struct Case {
        int width, height;
        Walk::AspectRatioToUse expected;
    } cases[] = {
        {1024, 768, Walk::AspectRatioToUse::Aspect4By3},   {1333, 1000, Walk::AspectRatioToUse::Aspect4By3},
        {800, 800, Walk::AspectRatioToUse::Aspect4By3},    {1334, 1000, Walk::AspectRatioToUse::Aspect16By9},
        {1920, 1080, Walk::AspectRatioToUse::Aspect16By9}, {2340, 1080, Walk::AspectRatioToUse::Aspect21By9},
        {1781, 1000, Walk::AspectRatioToUse::Aspect21By9}, {2560, 1080, Walk::AspectRatioToUse::Aspect21By9},
    };
    for (auto& c : cases)
        EXPECT_EQ(Walk::AspectRatioFor(static_cast<float>(c.width) / c.height), c.expected)
            << c.width << "x" << c.height;
}

TEST(WalkTimingsData, FirstEntryWinsAndMalformedEntriesAreSkipped) {
    QOVATest::LogCapture log;
    auto data = CharacterWalkAnimationData::FromJson(R"({"walkTimings": [
        {"animation": "walk", "frames4By3": [30, 90]},
        {"animation": "walk", "frames4By3": [1, 2]},
        {"animation": "bad", "frames16By9": [1]},
        {"animation": "negative", "frames16By9": [-1, 4]},
        {"frames16By9": [1, 2]},
        {"animation": "other", "frames16By9": [12, 0]}]})");
    ASSERT_TRUE(data);
    // Both "walk" entries and "other" are kept. The three skipped are the pair with one number,
    // the pair with a negative number and the entry without an animation name. A duplicate is
    // therefore stored, but a lookup returns the first.
    ASSERT_EQ(data->Clips().size(), 3u);
    auto* walk = data->GetTimingsForAnimation("walk");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->Frames4By3, Platform::Vector2Int(30, 90));
    // A pair that the entry does not give reads as (0, 0).
    EXPECT_EQ(walk->Frames16By9, Platform::Vector2Int(0, 0));
    // Lookup by name is case-sensitive.
    EXPECT_FALSE(data->GetTimingsForAnimation("Walk"));
    EXPECT_EQ(log.Count("A walk timing entry is skipped"), 3);
    // The top level has to be an object; an array yields null, not empty data.
    EXPECT_FALSE(CharacterWalkAnimationData::FromJson("[1, 2]"));
}

// Shipped people walking and chatting on a headless screen of a chosen shape.
class WalkAndDinersTest : public GenerationTest::ShippedPackTest {
protected:
    // ColorData is shared static state, so it is cleared before Init and again in TearDown.
    void SetUp() override {
        GenerationTest::ShippedPackTest::SetUp();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
    }
    void TearDown() override {
        // A test may never call Start, and then there is nothing to shut down.
        if (started) app.Shutdown();
        QOVA::ColorData::Clear();
        GenerationTest::ShippedPackTest::TearDown();
    }
    // Can be called several times in one test. The running application is shut down first, so
    // characters and components from before the call must not be used after it.
    void Start(int width, int height) {
        if (started) app.Shutdown();
        Engine::Application::Options options;
        options.headless = true;
        options.width = width;
        options.height = height;
        ASSERT_TRUE(app.Init(options));
        started = true;
        Engine::GameObject::Create("Runner")->AddComponent<TimedCallRunner>();
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 2.2f;
        camera->GetTransform().SetPosition({0, 1.9f, -10});
        camera->SetMain(true);
    }
    SceneCharacter* Person(const std::string& name, float x) {
        auto* c = SceneCharacterBuilder::Create(nullptr, name);
        c->GetTransform().SetPosition({x, 0, 0});
        // Idling is stopped so that idle clips do not mix with the walk or speech clips under
        // test.
        c->GetComponent<CharacterIdling>()->StopIdling();
        // The number passed is the length of the name, so "Diner one" and "Diner two" are both
        // created with 9.
        auto person = Model::Character::Create(name.size());
        c->Setup(person);
        return c;
    }
    // Seconds of play from the call until the walk reports its end.
    double TimeWalk(Walk* walker, const std::string& clip, float springDelay = 0) {
        bool done = false;
        const double start = Engine::Time::ScaledTime();
        // Stays -1 if the walk never reports its end, which makes the result negative and fails
        // the caller's comparison.
        double end = -1;
        walker->PlayWalkAnimation(
            clip,
            [&] {
                done = true;
                // Read inside the callback, so the measured end is the moment of the report and
                // not the point where RunUntil returns.
                end = Engine::Time::ScaledTime();
            },
            springDelay);
        app.RunUntil([&] { return done; }, 60 * 10);
        return end - start;
    }

    Engine::Application app;
    bool started = false;
    // One frame is the tolerance for times, because an end can only be noticed when a frame runs.
    static constexpr double Frame = 1.0 / 60;
};

TEST_F(WalkAndDinersTest, AFourByThreeWalkStartsLateEndsEarlyAndLogsEndFirst) {
    Start(1024, 768);
    auto* person = Person("Walker", 0);
    auto* walker = person->GetGameObject()->AddComponent<Walk>();
    // Both pairs are given, but a 1024 by 768 screen must take the 4:3 one, 30 to 90.
    walker->SetWalkAnimationData(CharacterWalkAnimationData::FromJson(
        R"({"walkTimings": [{"animation": "characterAnim_enter_neutral", "frames16By9": [6, 60], "frames4By3": [30, 90]}]})"));
    QOVATest::LogCapture log;
    bool done = false;
    walker->PlayWalkAnimation("characterAnim_enter_neutral", [&] { done = true; });
    auto* state = person->GetGameObject()->GetComponent<Engine::Animation>()->GetState("characterAnim_enter_neutral");
    ASSERT_TRUE(state);
    // Already set when PlayWalkAnimation returns, before a frame has run: frame 30 at 60 frames a
    // second is 0.5 seconds into the clip.
    EXPECT_FLOAT_EQ(state->time, 0.5f);
    EXPECT_FLOAT_EQ(state->speed, 0.75f);

    auto lines = log.Texts(Platform::LogLevel::Message);
    std::vector<std::string> adjustments;
    // The capture may hold other messages as well, so only the adjustment lines are kept, in the
    // order they were logged.
    for (auto& line : lines)
        if (line.find("frame adjustment") != std::string::npos) adjustments.push_back(line);
    ASSERT_EQ(adjustments.size(), 2u);
    // The end comes first: 90 / 60 / 0.75 = 2 seconds. The start then takes off 30 / 60 / 0.75 =
    // 0.667, which leaves the 1.333 of the second line.
    EXPECT_EQ(adjustments[0],
              "End frame adjustment for characterAnim_enter_neutral. Using frame 90. Walk time is now 2");
    // Only the beginning of the text is compared, because the number has more digits than the test
    // wants to fix.
    EXPECT_EQ(adjustments[1].rfind("Start frame adjustment for characterAnim_enter_neutral. Using frame 30. Walk time "
                                   "is now 1.333",
                                   0),
              0u)
        << adjustments[1];

    const double start = Engine::Time::ScaledTime();
    app.RunUntil([&] { return done; }, 600);
    EXPECT_TRUE(done);
    EXPECT_NEAR(Engine::Time::ScaledTime() - start, 90.0 / 60 / 0.75 - 30.0 / 60 / 0.75, Frame + 1e-6);
}

TEST_F(WalkAndDinersTest, EachScreenShapeUsesItsOwnPairOrNone) {
    struct Case {
        int width, height;
        const char* data;
        // Frames count 60 to a second and the clip plays at 0.75 speed, so 60 frames last 1.333
        // seconds and the whole clip of 1.6 seconds lasts 2.133. An end of 0 means the clip's own
        // end: a start at 30 alone gives 2.133 - 0.667 = 1.467.
        double expected;
    } cases[] = {
        // 16:9 uses its own pair.
        {1280, 720,
         R"({"walkTimings": [{"animation": "characterAnim_exit_neutral", "frames16By9": [0, 60], "frames4By3": [0, 30]}]})",
         60.0 / 60 / 0.75},
        // 21:9 takes the whole clip.
        {2520, 1080,
         R"({"walkTimings": [{"animation": "characterAnim_exit_neutral", "frames16By9": [0, 60], "frames4By3": [0, 30]}]})",
         1.6 / 0.75},
        // A start alone shortens the clip's own length.
        {800, 600, R"({"walkTimings": [{"animation": "characterAnim_exit_neutral", "frames4By3": [30, 0]}]})",
         1.6 / 0.75 - 30.0 / 60 / 0.75},
        // A clip without timings takes its whole length.
        {800, 600, R"({"walkTimings": [{"animation": "characterAnim_enter01", "frames4By3": [30, 60]}]})", 1.6 / 0.75},
        // No walk data at all.
        {800, 600, nullptr, 1.6 / 0.75},
    };
    for (auto& c : cases) {
        // Restarts the application for each screen size, so the walker has to be made anew after
        // it.
        Start(c.width, c.height);
        auto* walker = Person("Walker", 0)->GetGameObject()->AddComponent<Walk>();
        // With null data the setter is not called at all, which covers a walker that was never
        // given timings.
        if (c.data) walker->SetWalkAnimationData(CharacterWalkAnimationData::FromJson(c.data));
        EXPECT_NEAR(TimeWalk(walker, "characterAnim_exit_neutral"), c.expected, Frame + 1e-6)
            << c.width << "x" << c.height << " " << (c.data ? c.data : "no data");
    }
}

TEST_F(WalkAndDinersTest, SpringsRestAtTheStartOfAWalkOnlyWhenAskedAndComeBackPerFrame) {
    Start(1280, 720);
    auto* person = Person("Walker", 0);
    // Inactive children are searched too. A character without a manager gets one, so the test does
    // not depend on the looks it was created with.
    auto* springs = person->GetGameObject()->GetComponentInChildren<SpringBonesManager>(true);
    if (!springs) springs = person->GetGameObject()->AddComponent<SpringBonesManager>();
    // Neither Off nor PerFrame, the two modes a walk may set, so any change made by the walk
    // shows.
    springs->SetUpdateMode(SpringBonesManager::UpdateMode::PerFixedStep);
    auto* walker = person->GetGameObject()->AddComponent<Walk>();

    walker->PlayWalkAnimation("characterAnim_enter01", nullptr, 0);
    EXPECT_EQ(springs->GetUpdateMode(), SpringBonesManager::UpdateMode::PerFixedStep);

    // A delay above zero switches the springs off at once and back on when it has passed.
    walker->PlayWalkAnimation("characterAnim_enter01", nullptr, 0.25f);
    EXPECT_EQ(springs->GetUpdateMode(), SpringBonesManager::UpdateMode::Off);
    const double start = Engine::Time::ScaledTime();
    app.RunUntil([&] { return springs->GetUpdateMode() != SpringBonesManager::UpdateMode::Off; }, 120);
    // The springs come back in PerFrame, not in the PerFixedStep they had before the walk.
    EXPECT_EQ(springs->GetUpdateMode(), SpringBonesManager::UpdateMode::PerFrame);
    EXPECT_NEAR(Engine::Time::ScaledTime() - start, 0.25, Frame + 1e-6);
}

TEST_F(WalkAndDinersTest, AnEarlierWalkStillReportsItsOwnEnd) {
    Start(1280, 720);
    auto* walker = Person("Walker", 0)->GetGameObject()->AddComponent<Walk>();
    int ends = 0;
    walker->PlayWalkAnimation("characterAnim_enter01", [&] { ++ends; });
    app.RunFrames(10);
    // Starts while the first walk is still running. The first callback is neither dropped nor
    // replaced, so both raise the count.
    walker->PlayWalkAnimation("characterAnim_exit_neutral", [&] { ++ends; });
    app.RunUntil([&] { return ends == 2; }, 600);
    EXPECT_EQ(ends, 2);
}

TEST_F(WalkAndDinersTest, DinersTakeTurnsAndOnlyTheNextSpeakerReacts) {
    Start(1280, 720);
    auto* first = Person("Diner one", -1.2f);
    auto* second = Person("Diner two", 1.2f);
    auto* couple = Engine::GameObject::Create("Couple")->AddComponent<BackgroundCoupleController>();
    couple->SetCharacters(first, second);
    couple->StartConversation();
    EXPECT_TRUE(couple->ConversationInProgress());

    // The clip lists are copied into sets because the checks below ask again and again whether a
    // name is speech or reaction.
    const std::set<std::string> speech(BackgroundCoupleController::SpeechClips.begin(),
                                       BackgroundCoupleController::SpeechClips.end());
    const std::set<std::string> reactions(BackgroundCoupleController::ReactionClips.begin(),
                                          BackgroundCoupleController::ReactionClips.end());
    struct Turn {
        SceneCharacter* who;
        std::string clip;
    };
    std::vector<Turn> turns;
    // Gives the speech or reaction clip a diner is playing, or an empty string between clips.
    // Speech is looked at first, so it wins if both kinds play at once.
    auto playing = [&](SceneCharacter* c) -> std::string {
        auto* animation = c->GetGameObject()->GetComponent<Engine::Animation>();
        for (auto* set : {&speech, &reactions})
            for (auto& clip : *set)
                if (animation->IsPlaying(clip)) return clip;
        return {};
    };
    // Holds what each diner was playing on the previous frame, so that a clip lasting many frames
    // is recorded as one turn.
    std::string was[2];
    // A minute of chatter, four times as fast and undrawn; the waits and clips run on scaled time.
    Engine::Camera::Main()->GetGameObject()->SetActive(false);
    Engine::Time::SetTimeScale(4);
    // 900 frames at 1/60 second and four times the speed make 60 seconds of scaled time.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        app.RunFrame();
        SceneCharacter* people[2] = {first, second};
        // The first diner is looked at before the second, so clips starting on the same frame are
        // recorded in that order.
        for (int i = 0; i < 2; ++i) {
            auto now = playing(people[i]);
            // An empty result is not recorded but is still remembered, so a clip played again
            // after a pause counts as a new turn.
            if (!now.empty() && now != was[i]) turns.push_back({people[i], now});
            was[i] = now;
        }
    }
    // The time scale is global and would otherwise speed up what runs afterwards.
    Engine::Time::SetTimeScale(1);
    // Without a minimum the loop below would also pass on an empty or very short list.
    ASSERT_GT(turns.size(), 20u);
    int reacted = 0;
    SceneCharacter* lastSpeaker = nullptr;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        auto& turn = turns[i];
        ASSERT_TRUE(speech.count(turn.clip) || reactions.count(turn.clip)) << turn.clip;
        if (speech.count(turn.clip)) {
            if (lastSpeaker) {
                // Consecutive speeches must come from different diners, even with a reaction in
                // between. The first speech has no speaker before it to compare with.
                EXPECT_NE(turn.who, lastSpeaker) << "turn " << i;
            }
            lastSpeaker = turn.who;
        } else {
            ++reacted;
            // The one about to speak reacts, never the one who just spoke.
            EXPECT_NE(turn.who, lastSpeaker) << "turn " << i;
            // A reaction may be the last thing recorded before the minute runs out, and then no
            // following turn exists to check. Otherwise the order is: one speaks, the other
            // reacts, and that other speaks.
            if (i + 1 < turns.size()) {
                EXPECT_EQ(turns[i + 1].who, turn.who) << "turn " << i;
                EXPECT_TRUE(speech.count(turns[i + 1].clip)) << "turn " << i;
            }
        }
    }
    EXPECT_GT(reacted, 0);

    couple->Hide();
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
    // Hiding switches off both characters but does not end the conversation.
    EXPECT_TRUE(couple->ConversationInProgress());
}

TEST_F(WalkAndDinersTest, ShippedWalkTimingsNameOnlyClipsThePeopleHaveAndTheDinersClipsExist) {
    auto data = CharacterWalkAnimationData::Game();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->Clips().empty());
    std::set<std::string> clips;
    // The clips the characters are built with; a timing for a name outside this set could never
    // apply.
    for (auto& clip : SceneCharacterBuilder::GameClips()) clips.insert(clip->name);
    std::set<std::string> seen;
    for (auto& walk : data->Clips()) {
        EXPECT_TRUE(clips.count(walk.Animation)) << walk.Animation;
        // insert reports false for a name already present. Since a lookup returns the first entry,
        // a second one for the same clip would have no effect.
        EXPECT_TRUE(seen.insert(walk.Animation).second) << "twice: " << walk.Animation;
    }
    for (auto* clip : BackgroundCoupleController::SpeechClips) EXPECT_TRUE(clips.count(clip)) << clip;
    for (auto* clip : BackgroundCoupleController::ReactionClips) EXPECT_TRUE(clips.count(clip)) << clip;
}

} // namespace WalkAndDinersTests

namespace WalkAndDinersTests {

// A client with long hair walking into the lobby: the hair is drawn bent while she walks and hangs
// flat again once she stands.
TEST_F(WalkAndDinersTest, LongHairSwingsAsAClientWalksInAndHangsStillOnceSheStands) {
    Start(1280, 720);
    auto* c = SceneCharacterBuilder::Create(nullptr, "Client");
    c->GetComponent<CharacterIdling>()->StopIdling();
    Engine::Camera::Main()->backgroundColor = Platform::Color(0.93f, 0.86f, 0.88f);
    auto person = Model::Character::Create(11);
    person->Gender = Model::Gender::Female;
    auto& looks = person->Appearance;
    looks.BodyType = Model::BodyType::Feminine;
    // Features are given as fixed numbers, except for the hair, which is looked up by name below.
    looks.Features = {{"head", 4}, {"eyes", 3}, {"eyebrows", 2}, {"nose", 2}, {"mouth", 2}, {"hairColor", 4},
                      {"skinColor", 3}, {"eyeColor", 2}};
    // The row is found through the name column, so the test does not depend on where the hairstyle
    // stands in the table. Row 0 is passed over.
    auto hairstyles = Model::GenerationTable::Get("hairstyles");
    for (int row = 1; row < hairstyles.Length(); ++row)
        if (hairstyles.Cell(row, hairstyles.ColumnIndex("name")) == "long and loose") looks.Features["hair"] = row;
    looks.Clothing = {{"clothesInner", 9}, {"clothesInnerColor", 7}, {"clothesInnerColor2", 2}};
    c->Setup(person);
    // Picks a renderer whose sprite has a skin mesh and a name starting with "Hair"; if several
    // match, the last one is kept.
    Engine::SpriteRenderer* hair = nullptr;
    for (auto* r : c->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>())
        if (r->GetSprite() && r->GetSprite()->SkinMesh() && r->GetSprite()->Name().rfind("Hair", 0) == 0) hair = r;
    ASSERT_TRUE(hair) << "long hair carries bones";
    // Asks the skin to deform the sprite with the renderer's current placement and uses only the
    // yes or no; the drawing itself is thrown away. A renderer without a skin counts as not bent.
    auto bent = [hair] {
        Engine::SpriteSkin::Drawing out;
        auto* skin = hair->GetComponent<Engine::SpriteSkin>();
        return skin && skin->Deform(*hair->GetSprite(), hair->WorldAffine(), hair->color, hair->flipX, hair->flipY, out,
                                    0.01f);
    };
    bool done = false;
    c->GetGameObject()->AddComponent<Walk>()->PlayWalkAnimation("characterAnim_enter_neutral", [&] { done = true; });
    int bentFrames = 0;
    // Stops at 60 frames or at the end of the walk, whichever comes first, so frames spent
    // standing are not counted.
    for (int frame = 0; frame < 60 && !done; ++frame) {
        app.RunFrame();
        bentFrames += bent() ? 1 : 0;
        if (frame == 40) QOVATest::Screen::Shot("walk_in_long_hair_swinging");
    }
    // More than 20 bent frames are asked for, so a single jolt at the start of the walk is not
    // enough.
    EXPECT_GT(bentFrames, 20);
    app.RunUntil([&] { return done; }, 120);
    // The hair still swings when the walk ends; 150 frames, or 2.5 seconds, give it time to settle
    // before it is checked.
    app.RunFrames(150);
    EXPECT_FALSE(bent());
    QOVATest::Screen::Shot("walk_in_long_hair_at_rest");
}

} // namespace WalkAndDinersTests
