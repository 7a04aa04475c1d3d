/*
 * Runs a small story up to a waiting node and asks the testing data whether to jump from there.
 * CheckAndDoJump answers at once with true or false, while the jump itself takes place in later
 * frames, so the test reads the answer, the log and the list of waiting nodes at separate moments.
 */
#include <gtest/gtest.h>

#include "core/story/StoryTestSupport.h"
#include "engine/Application.h"
#include "tools/dev/OrvaDataJumpToNodesTestingData.h"

using namespace StoryTest;
using QOVA::Tools::OrvaDataJumpToNodesTestingData;

namespace JumpToNodesStoryTests {

// A story that waits at "a"; a jump from there lands on "b", which waits too.
class JumpToNodesStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Options options;
        options.headless = true;
        options.width = 64;
        options.height = 64;
        ASSERT_TRUE(app.Init(options));
        context = story.Run("jumps", Story({{"start", StartNode("a")},
                                            {"a", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
                                            {"b", Node("wait", {}, {{"in", FlowIn()}})},
                                            {"end", EndNode()}}));
        ASSERT_EQ(story.waitingOn, std::vector<std::string>{"a"});
    }
    void TearDown() override { app.Shutdown(); }
    Engine::Application app;
    StoryHarness story;
    std::shared_ptr<OrvaData::StoryContext> context;
    OrvaDataJumpToNodesTestingData data;
};

TEST_F(JumpToNodesStoryTest, AnEnabledEntryJumpsAFrameLaterAndSaysSo) {
    data._entries = {{"", "a", "", "b"}};
    EXPECT_FALSE(data.CheckAndDoJump(*context, "default")); // not enabled
    data.SetEnabledForTesting(true);
    data._entries = {{"", "b", "", "end"}};
    EXPECT_FALSE(data.CheckAndDoJump(*context, "default")); // not at that node
    // The first entry also names a but belongs to another story; it is passed over and the next
    // one decides, so the story goes to b and not to end.
    data._entries = {{"other story", "a", "", "end"}, {"", "a", "", "b"}};
    EXPECT_TRUE(data.CheckAndDoJump(*context, "default"));
    EXPECT_TRUE(story.log.Contains("Interrupting story flow from node with id (a). Jumping to node with id (b)"));
    EXPECT_EQ(story.waitingOn, std::vector<std::string>{"a"}); // not yet
    app.RunFrames(2);
    StoryFixtures::Drain();
    // The list is a record that grows: a stays in it after the jump, and b is added behind.
    EXPECT_EQ(story.waitingOn, (std::vector<std::string>{"a", "b"}));
}

} // namespace JumpToNodesStoryTests
