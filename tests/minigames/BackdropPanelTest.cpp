#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "ui/WidgetFixture.h"
#include "support/screen/ScreenBytes.h"

namespace {

using Platform::Color;

// A camera clearing to a flat colour with a triangle on its left, a caption and a button drawn on the
// interface first, then a dimming of the whole screen and a see-through board on it. Each see-through
// panel is built twice, as the backdrop panel and as the plain panel it stands for, one of the two on.
class BackdropPanelTest : public QOVATest::WidgetFixture {
protected:
    int ScreenWidth() const override { return 640; }

    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::FrameDrawing::SetDrawEveryFrame(true);
        camera = AddMainCamera({0.35f, 0.22f, 0.2f, 1});
        auto* mesh = Engine::GameObject::Create("Triangle")->AddComponent<Engine::MeshRenderer>();
        mesh->SetPolygon({{-7, -2}, {-3, -2}, {-5, 3}}, {0.9f, 0.8f, 0.3f, 1});
        QOVA::MiniGameUi::Panel(canvas->GetGameObject(), "Button", {-600, 400}, {200, 100}, {0.2f, 0.6f, 0.9f, 1});
        QOVA::MiniGameUi::Text(canvas->GetGameObject(), "Caption", {-600, -400}, {300, 80}, 40, Color::White())
            ->SetText("Caption");
    }
    void TearDown() override {
        Engine::FrameDrawing::SetDrawEveryFrame(false);
        WidgetFixture::TearDown();
    }

    struct Twin {
        QOVA::BackdropPanel* backdrop;
        Engine::UI::Image* plain;
    };
    Twin Both(Engine::GameObject* parent, const std::string& name, Platform::Vector2 at, Platform::Vector2 size,
              Color colour) {
        Twin twin{QOVA::MiniGameUi::SeeThroughPanel(parent, name, at, size, colour),
                  QOVA::MiniGameUi::Panel(parent, name + "Plain", at, size, colour)};
        twin.plain->GetGameObject()->SetActive(false);
        return twin;
    }
    static void Show(std::vector<Twin>& twins, bool backdrop) {
        for (Twin& t : twins) {
            t.backdrop->GetGameObject()->SetActive(backdrop);
            t.plain->GetGameObject()->SetActive(!backdrop);
        }
    }
    // The frame after a change settles: the text's kept pictures are made on the first.
    std::vector<std::uint8_t> Frame() {
        app.RunFrames(3);
        return QOVATest::ScreenBytes();
    }
    static long Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        if (a.size() != b.size()) return -1;
        long n = 0;
        for (std::size_t i = 0; i < a.size(); i += 4)
            if (std::memcmp(&a[i], &b[i], 4) != 0) {
                if (n++ < 3)
                    ADD_FAILURE() << "pixel " << (i / 4) % 640 << "," << (i / 4) / 640 << ": " << int(a[i]) << ","
                                  << int(a[i + 1]) << "," << int(a[i + 2]) << " vs " << int(b[i]) << ","
                                  << int(b[i + 1]) << "," << int(b[i + 2]);
            }
        return n;
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(BackdropPanelTest, DimmingAndBoardGiveThePlainPanelsPixelsForLessBlending) {
    // Colours and alphas a game uses: the renderer's rounding must come out the same in each.
    const struct {
        Color dim, board;
    } cases[] = {
        {{0, 0, 0, 0.5f}, {0.12f, 0.4f, 0.25f, 0.95f}},
        {{0, 0, 0, 0.6f}, {1, 1, 1, 0.18f}},
        {{0.1f, 0.05f, 0.3f, 0.33f}, {0.12f, 0.1f, 0.16f, 0.92f}},
        {{0, 0, 0, 0.01f}, {0.2f, 0.08f, 0.18f, 0.85f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dim alpha " << c.dim.a << ", board alpha " << c.board.a);
        Engine::GameObject* holder = NewObject("Holder");
        Engine::UI::RectTransform::Of(holder)->SetSizeDelta({1920, 1080});
        std::vector<Twin> twins{Both(holder, "Dim", {0, 0}, {1920, 1080}, c.dim),
                                Both(holder, "Board", {250, -40}, {1000, 860}, c.board)};
        Show(twins, false);
        const std::vector<std::uint8_t> plain = Frame();
        Show(twins, true);
        const std::vector<std::uint8_t> split = Frame();
        ASSERT_FALSE(plain.empty());
        EXPECT_EQ(Differing(plain, split), 0);
        // The dimming blends only round what lies beneath it; the board lies on it clear of all that.
        const float screen = 640.0f * 360.0f;
        EXPECT_GT(twins[0].backdrop->BlendedArea(), 0);
        EXPECT_LT(twins[0].backdrop->BlendedArea(), screen / 2);
        EXPECT_EQ(twins[1].backdrop->BlendedArea(), 0);
        Engine::Destroy(holder);
        app.RunFrame();
    }
}

TEST_F(BackdropPanelTest, ABoardOverWhatIsDrawnBeneathBlendsThereAndAnotherCameraMakesItPlain) {
    Engine::GameObject* holder = NewObject("Holder");
    // Over the triangle's corner and the caption: blended round them, opaque elsewhere.
    std::vector<Twin> twins{Both(holder, "Board", {-400, -200}, {900, 500}, {0.5f, 0.1f, 0.4f, 0.7f})};
    Show(twins, false);
    const std::vector<std::uint8_t> plain = Frame();
    Show(twins, true);
    EXPECT_EQ(Differing(plain, Frame()), 0);
    const float board = 900 * 500 / 9.0f; // target pixels at a third of the 1920-wide canvas
    EXPECT_GT(twins[0].backdrop->BlendedArea(), 0);
    EXPECT_LT(twins[0].backdrop->BlendedArea(), board);

    // A second camera on the screen may draw anything under the interface: the board blends whole.
    Engine::GameObject* other = Engine::GameObject::Create("Other Camera");
    other->GetTransform().SetPosition({0, 0, -10});
    other->AddComponent<Engine::Camera>()->clearFlags = Engine::CameraClearFlags::Nothing;
    Show(twins, false);
    const std::vector<std::uint8_t> plainTwoCameras = Frame();
    Show(twins, true);
    EXPECT_EQ(Differing(plainTwoCameras, Frame()), 0);
    EXPECT_EQ(twins[0].backdrop->BlendedArea(), -1);
}

TEST_F(BackdropPanelTest, AnOpaquePanelBeneathIsTheBackdropWhateverTheCamerasDraw) {
    // A room drawn as one opaque panel over a second camera's drawing, a caption on it, then the board.
    Engine::GameObject* other = Engine::GameObject::Create("Other Camera");
    other->GetTransform().SetPosition({0, 0, -10});
    other->AddComponent<Engine::Camera>()->clearFlags = Engine::CameraClearFlags::Nothing;
    Engine::GameObject* holder = NewObject("Holder");
    QOVA::MiniGameUi::Panel(holder, "Room", {0, 0}, {1920, 1080}, {0.35f, 0.22f, 0.2f, 1});
    QOVA::MiniGameUi::Text(holder, "Sign", {300, 200}, {300, 80}, 40, Color::White())->SetText("Sign");
    std::vector<Twin> twins{Both(holder, "Board", {250, -40}, {1000, 860}, {0.12f, 0.1f, 0.16f, 0.92f})};
    Show(twins, false);
    const std::vector<std::uint8_t> plain = Frame();
    Show(twins, true);
    EXPECT_EQ(Differing(plain, Frame()), 0);
    EXPECT_GT(twins[0].backdrop->BlendedArea(), 0); // round the sign
    EXPECT_LT(twins[0].backdrop->BlendedArea(), 1000 * 860 / 9.0f / 2);
}

TEST_F(BackdropPanelTest, WhatAStackedCameraDrawsLiesBeneathToo) {
    // A camera stacked on the main one, looking elsewhere, draws a square on the right of the screen.
    Engine::GameObject* overlayObject = Engine::GameObject::Create("Overlay Camera");
    overlayObject->GetTransform().SetPosition({100, 0, -10});
    auto* overlay = overlayObject->AddComponent<Engine::Camera>();
    overlay->SetRenderType(Engine::CameraRenderType::Overlay);
    overlay->clearFlags = Engine::CameraClearFlags::Nothing;
    camera->AddToStack(overlay);
    Engine::GameObject* square = Engine::GameObject::Create("Square");
    square->GetTransform().SetPosition({105, 0, 0});
    square->AddComponent<Engine::MeshRenderer>()->SetPolygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
                                                             {0.2f, 0.9f, 0.4f, 1});
    Engine::GameObject* holder = NewObject("Holder");
    std::vector<Twin> twins{Both(holder, "Dim", {0, 0}, {1920, 1080}, {0, 0, 0, 0.6f})};
    Show(twins, false);
    const std::vector<std::uint8_t> plain = Frame();
    Show(twins, true);
    EXPECT_EQ(Differing(plain, Frame()), 0);
    EXPECT_GT(twins[0].backdrop->BlendedArea(), 0);
    EXPECT_LT(twins[0].backdrop->BlendedArea(), 640.0f * 360.0f / 2);
}

} // namespace
