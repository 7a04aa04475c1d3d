#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/FrameReplay.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;
using EngineTest::EngineFixture;
using Platform::Color;

namespace {

TexturePtr Checked(Color a, Color b, int w, int h) {
    auto texture = Texture::Create(w, h);
    SDL_Surface* s = texture->Surface();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color& c = ((x / 8 + y / 8) % 2) ? a : b;
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                SDL_MapRGBA(s->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255));
        }
    texture->MarkDirty();
    return texture;
}

SpriteRenderer* Picture(const char* name, const TexturePtr& texture, Platform::Vector3 at, int order) {
    auto sprite = std::make_shared<Sprite>(name, texture,
                                           Platform::Rect(0, 0, float(texture->Width()), float(texture->Height())),
                                           Platform::Vector2(texture->Width() / 2.0f, texture->Height() / 2.0f), 1.0f);
    auto* go = GameObject::Create(name);
    go->GetTransform().SetPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>(sprite);
    r->SetSortingOrder(order);
    return r;
}

// Copies of any drawing are kept, so that which frames start from them does not hang on the clock.
struct KeepAnyDrawing {
    double before = FrameReplay::SetWorthSecondsPerMegapixel(0);
    ~KeepAnyDrawing() { FrameReplay::SetWorthSecondsPerMegapixel(before); }
};

std::vector<Uint8> Screen() {
    SDL_Surface* s = Screenshot::Capture();
    std::vector<Uint8> bytes(static_cast<std::size_t>(s->pitch) * s->h);
    std::memcpy(bytes.data(), s->pixels, bytes.size());
    SDL_FreeSurface(s);
    return bytes;
}

} // namespace

// A frame started from kept pixels must show exactly what drawing it whole shows, whatever changed
// since the pixels were kept: each frame is drawn with the kept pixels allowed, then again whole.
TEST_F(EngineFixture, AFrameStartedFromKeptPixelsShowsWhatDrawingItWholeShows) {
    KeepAnyDrawing keep;
    auto* cameraObject = GameObject::Create("Main");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 120;
    camera->backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);
    camera->SetMain(true);
    TexturePtr backdrop = Checked(Color(0.8f, 0.7f, 0.2f, 1), Color(0.3f, 0.5f, 0.9f, 1), 300, 220);
    SpriteRenderer* back = Picture("Back", backdrop, {0, 0, 0}, 0);
    SpriteRenderer* middle = Picture("Middle", Checked(Color(1, 0, 0, 0.5f), Color(0, 1, 0, 1), 64, 64), {-60, 20, 0}, 1);
    SpriteRenderer* mover = Picture("Mover", Checked(Color(1, 1, 1, 1), Color(0, 0, 0, 0.3f), 24, 24), {0, 0, 0}, 5);
    // Stretched, tinted and over the window's edge: drawn from a kept stretched copy after a while,
    // which blends a shade apart from the first frames' drawing of it.
    SpriteRenderer* edge = Picture("Edge", Checked(Color(0.9f, 0.4f, 0.6f, 0.6f), Color(0.2f, 0.8f, 0.3f, 0.9f), 40, 40),
                                   {150, -90, 0}, 3);
    edge->GetTransform().SetLocalScale({2.5f, 1.5f, 1});
    edge->color = Color(0.8f, 0.9f, 0.7f, 0.7f);

    // An interface on top: a panel and a label, drawn after the world.
    auto* canvas = GameObject::Create("Canvas")->AddComponent<UI::Canvas>();
    canvas->scaleMode = UI::ScaleMode::ConstantPixelSize;
    auto* panelObject = GameObject::Create("Panel", &canvas->GetGameObject()->GetTransform());
    auto* panelRect = panelObject->AddComponent<UI::RectTransform>();
    panelRect->SetAnchors({0, 0}, {0, 0});
    panelRect->SetPivot({0, 0});
    panelRect->SetSizeDelta({120, 40});
    panelRect->SetAnchoredPosition({10, 10});
    auto* panel = panelObject->AddComponent<UI::Image>();
    panel->SetColor(Color(0.2f, 0.2f, 0.2f, 0.8f));
    auto* labelObject = GameObject::Create("Label", &panelObject->GetTransform());
    auto* labelRect = labelObject->AddComponent<UI::RectTransform>();
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* label = labelObject->AddComponent<UI::Label>();
    label->SetText("Score 0");
    label->fontSize = 20;

    RenderTexturePtr target;
    // What changes before each frame; frames with nothing listed change nothing.
    const std::vector<std::pair<int, std::function<void()>>> changes = {
        {6, [&] { mover->GetGameObject()->SetActive(false); }},                    // a drawing goes
        {9, [&] {                                                                   // a picture's pixels change
             SDL_FillRect(backdrop->Surface(), nullptr, SDL_MapRGBA(backdrop->Surface()->format, 200, 10, 10, 255));
             backdrop->MarkDirty();
         }},
        {12, [&] { label->SetText("Score 10"); }},                                  // a late step changes
        {15, [&] { middle->GetGameObject()->SetActive(false); }},                   // an early step goes
        {18, [&] { camera->backgroundColor = Color(0, 0, 0, 1); }},                 // the clear changes
        {21, [&] { canvas->GetGameObject()->SetActive(false); }},                   // fewer steps than kept
        {24, [&] { canvas->GetGameObject()->SetActive(true); }},
        {26, [&] {                                                                  // a camera draws off screen
             target = std::make_shared<RenderTexture>(32, 32);
             auto* second = GameObject::Create("Second")->AddComponent<Camera>();
             second->orthographicSize = 16;
             second->SetTargetTexture(target);
             second->backgroundColor = Color(0, 1, 1, 1);
         }},
        {29, [&] { back->SetEnabled(false); }},
    };
    const std::uint64_t replayedBefore = FrameReplay::FramesReplayed();
    for (int frame = 0; frame < 34; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (const auto& [at, change] : changes)
            if (at == frame) change();
        // The mover moves in the first frames, so the world's step differs frame to frame.
        if (frame < 4) mover->GetTransform().SetPosition({frame * 3.0f - 50, 10, 0});
        app.RunFrame();
        ASSERT_TRUE(FrameDrawing::DrawPending());
        const std::vector<Uint8> replayed = Screen();
        FrameReplay::SetEnabled(false);
        FrameDrawing::FrameSkipped();
        ASSERT_TRUE(FrameDrawing::DrawPending());
        const std::vector<Uint8> whole = Screen();
        FrameReplay::SetEnabled(true);
        EXPECT_TRUE(replayed == whole);
    }
    // Still runs of frames began from kept pixels (the checks above would pass if none did).
    EXPECT_GE(FrameReplay::FramesReplayed() - replayedBefore, 10u);
}

// A stretched, tinted picture over the window's edge is drawn from a kept copy once it has shown on
// two frames, and the copy goes when frames stop asking for it (they do not while they start from
// kept pixels). Either way the frame must show what drawing it whole shows.
TEST_F(EngineFixture, AFrameStartedFromKeptPixelsAgreesWithTheStretchedCopiesKeptThen) {
    KeepAnyDrawing keep;
    auto* camera = GameObject::Create("Main")->AddComponent<Camera>();
    camera->orthographicSize = 120;
    camera->backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);
    camera->SetMain(true);
    SpriteRenderer* edge = Picture("Edge", Checked(Color(0.9f, 0.4f, 0.6f, 0.6f), Color(0.2f, 0.8f, 0.3f, 0.9f), 40, 40),
                                   {150, -90, 0}, 3);
    edge->GetTransform().SetLocalScale({2.5f, 1.5f, 1});
    edge->color = Color(0.8f, 0.9f, 0.7f, 0.7f);
    const std::uint64_t replayedBefore = FrameReplay::FramesReplayed();
    for (int frame = 0; frame < 300; ++frame) {
        app.RunFrame();
        ASSERT_TRUE(FrameDrawing::DrawPending());
        // Looked at whole only now and then: in between, nothing but the kept pixels asks for the copy.
        if (frame % 150 != 149) continue;
        SCOPED_TRACE("frame " + std::to_string(frame));
        const std::vector<Uint8> replayed = Screen();
        FrameReplay::SetEnabled(false);
        FrameDrawing::FrameSkipped();
        ASSERT_TRUE(FrameDrawing::DrawPending());
        EXPECT_TRUE(replayed == Screen());
        FrameReplay::SetEnabled(true);
    }
    EXPECT_GE(FrameReplay::FramesReplayed() - replayedBefore, 1u);
}
