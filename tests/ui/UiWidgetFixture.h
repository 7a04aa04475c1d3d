/*
 * Gives tests of buttons and labels a canvas measured in pixels, with helpers that build
 * rectangles, labels and styled buttons at given places. Controls are normally made under Root,
 * and Centre turns a rectangle into the screen point at which a test can aim a pointer. The canvas
 * and event system are created after the base fixture has set up the application.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputGameFixture.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIButtonStateStyleData.h"
#include "ui/UIButtonTemplates.h"

namespace QOVATest {

// A headless screen with an event system and a pixel canvas; the input root comes when a test asks.
class UiWidgetFixture : public InputGameFixture {
protected:
    void SetUp() override {
        InputGameFixture::SetUp();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
        app.RunFrame();
    }
    // The prompt switch is static and would carry over into later tests if one of them had turned
    // it on.
    void TearDown() override {
        QOVA::UIButtonStateStyleData::SuppressAllPrompts = false;
        InputGameFixture::TearDown();
    }

    // x and y give the lower-left corner, measured from the parent's lower-left corner. As the
    // pivot is the middle, half the size is added: 100, 50 with size 200 by 40 is anchored at 200,
    // 70.
    static Engine::UI::RectTransform* MakeRect(const std::string& name, Engine::GameObject* parent, float x, float y,
                                               float w, float h) {
        auto* go = Engine::GameObject::Create(name, &parent->GetTransform());
        auto* rect = go->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x + w / 2, y + h / 2});
        return rect;
    }
    // The zero size is only a start; Stretch then makes the label fill its parent. It takes no
    // raycasts, so the pointer reaches the control beneath the text.
    static Engine::UI::Label* MakeLabel(Engine::GameObject* parent, const std::string& text, float size) {
        auto* rect = MakeRect("Label", parent, 0, 0, 0, 0);
        rect->Stretch();
        auto* label = rect->GetGameObject()->AddComponent<Engine::UI::Label>();
        label->SetText(text);
        label->fontSize = size;
        label->alignment = Engine::TextAlignment::Center;
        label->raycastTarget = false;
        return label;
    }

    // A button of the game's template with a style made in the test.
    QOVA::UIButton* MakeButton(const std::string& name, Engine::GameObject* parent, float x, float y, float w, float h,
                               QOVA::UIButtonStyle style, const std::string& caption = {}) {
        Engine::GameObject* go = MakeRect(name, parent, x, y, w, h)->GetGameObject();
        QOVA::UIButton* button = QOVA::UIButtonTemplates::BuildButton(*go, "Base", caption);
        // The state controller comes from the built template, so the style can only be changed
        // after BuildButton.
        button->ButtonStateController()->ChangeStyle(std::move(style));
        return button;
    }
    Engine::GameObject* Root() const { return canvas->GetGameObject(); }
    // A point on the screen over a rectangle's centre (screen origin lower-left).
    static Platform::Vector2 Centre(Engine::UI::RectTransform* rect) {
        Platform::Rect r = rect->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    Engine::UI::EventSystem* events = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

} // namespace QOVATest
