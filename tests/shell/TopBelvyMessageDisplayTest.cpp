/*
 * Takes one message through its whole life in the shell's display: shown with a completion
 * callback, left up for a second of frames, then dismissed by pressing the fullscreen button,
 * which must run the callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "engine/ui/Button.h"
#include "shell/TopBelvyMessageDisplay.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/TopBelvyMessage.h"
#include "ui/UIFullscreenButton.h"

namespace ShellTest {

class TopBelvyMessageDisplayTest : public OverlayFixture {};

TEST_F(TopBelvyMessageDisplayTest, TheRootsLinesShowInTheTopMessageAndComeBackOnTheClick) {
    auto* display = QOVA::ShellOverlays::BuildTopBelvyMessage(NewOverlay("TopBelvyMessage"));
    display->OnSceneLoaded();
    EXPECT_EQ(top->GetTutorialDisplay(), display);
    std::vector<std::string> finished;
    display->ShowMessage(
        QOVA::BelvyFaceType::Positive, "Welcome!", QOVA::BelvyMessagePosition::Bottom,
        [&] { finished.push_back("done"); }, false);
    QOVA::TopBelvyMessage* message = display->Message();
    EXPECT_EQ(message->Speech()->GetTransform().LocalPosition().y, message->bottomPosition.y);
    RunSeconds(1);
    message->FullscreenButton()->Button()->Press();
    // Comparing the whole list, not just a flag, also catches a callback that runs twice on a
    // single press.
    EXPECT_EQ(finished, std::vector<std::string>{"done"});
}

} // namespace ShellTest
