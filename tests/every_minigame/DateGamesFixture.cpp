/*
 * Drives a whole date evening with simulated input until a caller's condition holds. PlayEvening
 * offers each pass to the caller's step first, then may click a choice bubble's last option
 * through Click, and otherwise presses Enter or lets one frame go by. Game time runs faster
 * meanwhile and gets its earlier scale back at the end.
 */
#include "DateGamesFixture.h"

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "support/PlayerInput.h"

namespace EveryMiniGame {

void DateGamesFixture::Click(Engine::GameObject* target) {
    ASSERT_TRUE(QOVATest::ClickObject(app, target)) << "nothing to click";
}

bool DateGamesFixture::PlayEvening(const std::function<bool()>& done, const std::function<bool()>& step,
                                   const std::function<bool()>& chooseLast, int maxFrames) {
    const float scale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(4);
    bool reached = false;
    // The condition is tested before each pass, and maxFrames counts passes, not engine frames:
    // one pass that clicks the last option runs 4 frames or more.
    for (int frame = 0; frame < maxFrames && !(reached = done()); ++frame) {
        if (HasFatalFailure()) break;
        if (step && step()) continue;
        auto* events = Engine::UI::EventSystem::Current();
        auto* focused = events ? events->CurrentSelectedGameObject() : nullptr;
        auto* restaurant = Restaurant();
        auto* bubble = restaurant ? restaurant->ChoiceBubble() : nullptr;
        const bool bubbleUp = bubble && bubble->GetGameObject()->ActiveInHierarchy();
        // The bubble takes its choice once it has grown in.
        const bool growing = bubbleUp && bubble->GetTransform().LocalScale().x < 0.99f;
        if (bubbleUp && !growing && chooseLast && chooseLast()) {
            Engine::GameObject* last = nullptr;
            for (int i = 0; i < 4; ++i)
                if (QOVA::UIButton* option = bubble->GetButtonForIndex(i);
                    option && option->GetGameObject()->ActiveInHierarchy())
                    last = option->GetGameObject();
            if (last) {
                Click(last);
                app.RunFrames(4);
                continue;
            }
        }
        // Enter is held back while the bubble grows, so plain frames bring its scale up to 0.99
        // first.
        if (focused && focused->ActiveInHierarchy() && !growing)
            PressEnter();
        else
            app.RunFrame();
    }
    Engine::Time::SetTimeScale(scale);
    return reached;
}

} // namespace EveryMiniGame
