#include "DateGamesFixture.h"

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace EveryMiniGame {

void DateGamesFixture::Click(Engine::GameObject* target) {
    auto* rect = target ? target->GetComponent<Engine::UI::RectTransform>() : nullptr;
    ASSERT_NE(rect, nullptr) << "nothing to click";
    const Platform::Vector2 at = rect->ScreenRect().Center();
    int ww = Engine::Graphics::ScreenWidth(), wh = Engine::Graphics::ScreenHeight();
    if (SDL_Window* window = app.Window()) SDL_GetWindowSize(window, &ww, &wh);
    const float sx = Engine::Graphics::ScreenWidth() > 0 ? static_cast<float>(ww) / Engine::Graphics::ScreenWidth() : 1;
    const float sy = Engine::Graphics::ScreenHeight() > 0 ? static_cast<float>(wh) / Engine::Graphics::ScreenHeight() : 1;
    // Renderer pixels (y up) to window points (y down).
    const int x = static_cast<int>(at.x * sx);
    const int y = static_cast<int>((Engine::Graphics::ScreenHeight() - at.y) * sy);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    app.RunFrame();
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    app.RunFrame();
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    app.RunFrame();
}

bool DateGamesFixture::PlayEvening(const std::function<bool()>& done, const std::function<bool()>& step,
                                   const std::function<bool()>& chooseLast, int maxFrames) {
    const float scale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(4);
    bool reached = false;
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
        if (focused && focused->ActiveInHierarchy() && !growing)
            PressEnter();
        else
            app.RunFrame();
    }
    Engine::Time::SetTimeScale(scale);
    return reached;
}

} // namespace EveryMiniGame
