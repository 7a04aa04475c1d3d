#pragma once
#include <SDL.h>

#include <string>

#include "../EngineFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace EngineTest {

// A 320x240 headless screen with an event system and a canvas whose units are screen pixels.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
        app.RunFrame();
    }

    // A rectangle whose lower-left corner is at (x, y) of its parent, w x h.
    static Engine::UI::RectTransform* MakeRect(const std::string& name, Engine::GameObject* parent, float x, float y,
                                               float w, float h) {
        auto* go = Engine::GameObject::Create(name, &parent->GetTransform());
        auto* rect = go->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }
    static Engine::UI::Image* MakeImage(const std::string& name, Engine::GameObject* parent, float x, float y, float w,
                                        float h, Platform::Color color) {
        auto* image = MakeRect(name, parent, x, y, w, h)->GetGameObject()->AddComponent<Engine::UI::Image>();
        image->SetColor(color);
        return image;
    }
    Engine::GameObject* Root() const { return canvas->GetGameObject(); }

    // Draws the canvases alone on black and reads the screen back (caller frees).
    SDL_Surface* DrawCanvases() {
        SDL_Renderer* r = app.Renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        Engine::UI::Canvas::DrawAll(r);
        return Engine::Screenshot::Capture();
    }

    Engine::UI::EventSystem* events = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

} // namespace EngineTest
