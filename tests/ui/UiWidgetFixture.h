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
    void TearDown() override {
        QOVA::UIButtonStateStyleData::SuppressAllPrompts = false;
        InputGameFixture::TearDown();
    }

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

    // A styled button: image, toolkit button, state controller and wrapper, caption and prompt icon.
    QOVA::UIButton* MakeButton(const std::string& name, Engine::GameObject* parent, float x, float y, float w, float h,
                               QOVA::UIButtonStyle style, const std::string& caption = {}) {
        auto* rect = MakeRect(name, parent, x, y, w, h);
        Engine::GameObject* go = rect->GetGameObject();
        go->SetActive(false);
        auto* image = go->AddComponent<Engine::UI::Image>();
        image->type = Engine::UI::ImageType::Sliced;
        go->AddComponent<Engine::UI::Button>();
        auto* controller = go->AddComponent<QOVA::UIButtonStateController>();
        controller->SetStyle(std::move(style));
        auto* button = go->AddComponent<QOVA::UIButton>();
        button->SetScaleParent(rect);
        if (!caption.empty()) {
            // The caption leaves the left end to the prompt icon.
            Engine::UI::Label* label = MakeLabel(go, caption, h * 0.4f);
            label->wordWrapping = false;
            label->autoSize = true;
            label->fontSizeMin = 12;
            label->fontSizeMax = h * 0.4f;
            label->Rectangle()->SetOffsetMin({h * 0.75f, 0});
            label->Rectangle()->SetOffsetMax({-h * 0.2f, 0});
            button->SetLabel(label);
        }
        auto* icon = MakeRect("Prompt", go, -h * 0.3f, h * 0.2f, h * 0.6f, h * 0.6f);
        icon->SetAnchors({0, 0.5f}, {0, 0.5f});
        icon->SetAnchoredPosition({h * 0.45f, 0});
        auto* iconImage = icon->GetGameObject()->AddComponent<Engine::UI::Image>();
        iconImage->raycastTarget = false;
        button->SetPromptIcon(iconImage);
        go->SetActive(true);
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
