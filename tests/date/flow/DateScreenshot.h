#pragma once
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/screen/ScreenCheck.h"

namespace DateTest {

// What a player must never see on a date screen: a text key or symbol instead of its text, text
// taller than its box, a control off the screen, or controls without a visible focus.
inline void CheckScreen(const std::string& name) {
    SCOPED_TRACE(name);
    static const std::regex unresolved("#[A-Za-z]|@[A-Za-z]");
    const float width = static_cast<float>(Engine::Graphics::ScreenWidth());
    const float height = static_cast<float>(Engine::Graphics::ScreenHeight());
    bool anyButton = false;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene) continue;
        for (Engine::GameObject* root : scene->RootObjects()) {
            if (!root->ActiveInHierarchy()) continue;
            for (auto* label : root->GetComponentsInChildren<Engine::UI::Label>(false)) {
                EXPECT_FALSE(std::regex_search(label->Text(), unresolved)) << "unresolved text: " << label->Text();
                if (auto* rect = Engine::UI::RectTransform::Of(label->GetGameObject())) {
                    EXPECT_LE(label->PreferredHeight(), rect->GetRect().height * 1.05f + 1)
                        << "text runs out of its box: " << label->Text();
                }
            }
            for (auto* button : root->GetComponentsInChildren<Engine::UI::Button>(false)) {
                anyButton = true;
                auto* rect = Engine::UI::RectTransform::Of(button->GetGameObject());
                if (!rect) continue;
                auto box = rect->ScreenRect();
                EXPECT_TRUE(box.x >= -1 && box.y >= -1 && box.x + box.width <= width + 1 && box.y + box.height <= height + 1)
                    << "control off screen: " << button->GetGameObject()->Name();
            }
        }
    }
    if (anyButton) {
        auto* events = Engine::UI::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        auto* focused = events->CurrentSelectedGameObject();
        EXPECT_TRUE(focused && focused->ActiveInHierarchy()) << "no control has the focus";
    }
}

// Every date screenshot goes through here: the date's own checks, then the shared screen check on
// the next frame, written as "screenshots/<name>".
inline void SaveScreenshot(Engine::Application& app, const std::string& name) {
    app.RunFrame();
    CheckScreen(name);
    QOVATest::Screen::Shot(name);
}

} // namespace DateTest
