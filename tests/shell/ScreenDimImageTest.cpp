#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/Object.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "shell/ScreenDimImage.h"
#include "ui/WidgetFixture.h"
#include "support/screen/ScreenBytes.h"

namespace ScreenDimImageTests {

using Platform::Color;

class ScreenDimImageTest : public QOVATest::WidgetFixture {
protected:
    int ScreenWidth() const override { return 640; }

    std::vector<Uint8> Frame() {
        app.RunFrame();
        return QOVATest::ScreenBytes();
    }
    Engine::UI::Image* Panel(const char* name, Platform::Vector2 at, Platform::Vector2 size, Color colour,
                             Engine::GameObject* parent = nullptr) {
        Engine::GameObject* object = NewObject(name, parent);
        auto* rect = object->GetComponent<Engine::UI::RectTransform>();
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        auto* image = object->AddComponent<Engine::UI::Image>();
        image->SetColor(colour);
        return image;
    }
    // A striped ground, the dim over it, and over the dim a card at an odd place and size, a see-through
    // panel and a small picture; the card's part of the dim is left out or not.
    std::vector<Uint8> Scene(bool covers, Engine::UI::Image** cardOut = nullptr, QOVA::ScreenDimImage** dimOut = nullptr) {
        for (int i = 0; i < 8; ++i)
            Panel("Stripe", {-840.0f + 240 * static_cast<float>(i), 0}, {120, 1080}, {0.9f, 0.6f - 0.05f * i, 0.3f, 1});
        Engine::GameObject* dimObject = NewObject("Dim");
        dimObject->GetComponent<Engine::UI::RectTransform>()->Stretch();
        auto* dim = dimObject->AddComponent<QOVA::ScreenDimImage>();
        dim->SetColor({0.25f, 0.12f, 0.3f, 0.55f});
        Engine::GameObject* menu = NewObject("Menu");
        menu->GetComponent<Engine::UI::RectTransform>()->Stretch();
        Engine::UI::Image* card = Panel("Card", {-213.3f, 41.7f}, {777.7f, 501.1f}, {0.97f, 0.93f, 0.98f, 1}, menu);
        Panel("Glass", {500, -300}, {400, 300}, {1, 1, 1, 0.5f}, menu);
        Panel("Button", {-200, 40}, {300, 120}, {0.5f, 0.8f, 0.5f, 1}, card->GetGameObject());
        if (covers) dim->AddCoversUnder(menu);
        if (cardOut) *cardOut = card;
        if (dimOut) *dimOut = dim;
        return Frame();
    }
    void Clear() {
        while (canvas->GetTransform().ChildCount() > 0)
            Engine::DestroyImmediate(canvas->GetTransform().GetChild(0)->GetGameObject());
    }
};

// The dim drawn round its covers gives the very pixels of the whole dim, in every state of the card:
// shown, faded, clipped, turned, a picture, hidden.
TEST_F(ScreenDimImageTest, TheDimRoundItsCoversDrawsTheSamePixels) {
    enum class Card { Shown, Faded, Clipped, Turned, Picture, Hidden };
    for (Card state : {Card::Shown, Card::Faded, Card::Clipped, Card::Turned, Card::Picture, Card::Hidden}) {
        SCOPED_TRACE(static_cast<int>(state));
        auto apply = [&](Engine::UI::Image* card) {
            Engine::GameObject* object = card->GetGameObject();
            if (state == Card::Faded) object->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0.6f;
            if (state == Card::Clipped) object->GetTransform().Parent()->GetGameObject()->AddComponent<Engine::UI::RectMask>();
            if (state == Card::Turned) object->GetTransform().SetLocalRotation(7);
            if (state == Card::Picture) card->sprite = Engine::ShapeSprites::RoundedPanel("DimTestCard", 40, 0);
            if (state == Card::Hidden) object->SetActive(false);
        };
        Engine::UI::Image* card = nullptr;
        Scene(false, &card);
        apply(card);
        const std::vector<Uint8> whole = Frame();
        Clear();
        QOVA::ScreenDimImage* dim = nullptr;
        Scene(true, &card, &dim);
        apply(card);
        EXPECT_EQ(Frame(), whole);
        // Only the shown card, opaque and upright, is left out (the button on it is too small to be a cover).
        const int used = state == Card::Shown ? 1 : 0;
        EXPECT_EQ(dim->CoversUsed(), used);
        Clear();
    }
}

} // namespace ScreenDimImageTests
