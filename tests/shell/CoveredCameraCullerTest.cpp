#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "shell/CoveredCameraCuller.h"
#include "support/screen/ScreenBytes.h"

namespace CoveredCameraCullerTests {

using Engine::Camera;
using Engine::GameObject;
using Platform::Color;

class CoveredCameraCullerTest : public EngineTest::EngineFixture {
protected:
    Engine::SpritePtr Solid(Color c) {
        auto texture = Engine::Texture::Create(10, 10);
        SDL_FillRect(texture->Surface(), nullptr,
                     SDL_MapRGBA(texture->Surface()->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255));
        texture->MarkDirty();
        return std::make_shared<Engine::Sprite>("solid", texture, Platform::Rect(0, 0, 10, 10),
                                                Platform::Vector2(5, 5), 1.0f);
    }
    // A camera showing one world unit per pixel, looking at x = `x`.
    Camera* NewCamera(const char* name, float x, float depth, Color background) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition({x, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->orthographicSize = 120;
        camera->depth = depth;
        camera->backgroundColor = background;
        return camera;
    }
    void Square(const char* name, Color c, Platform::Vector3 at) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        object->GetTransform().SetLocalScale({4, 4, 1});
        object->AddComponent<Engine::SpriteRenderer>(Solid(c));
    }
    std::vector<Uint8> Frame() {
        app.RunFrame();
        return QOVATest::ScreenBytes();
    }
    // A street seen by one camera and a map far to its right seen by another drawn after it.
    void Build() {
        street = NewCamera("Street", 0, 0, {0.2f, 0.3f, 0.4f, 1});
        map = NewCamera("Map", 1000, 1, {0.7f, 0.85f, 0.95f, 1});
        Square("House", {0.9f, 0.4f, 0.3f, 1}, {0, 0, 0});
        Square("Hill", {0.3f, 0.7f, 0.3f, 1}, {1000, 20, 0});
    }
    Camera* street = nullptr;
    Camera* map = nullptr;
};

// The screen is the same with the covered camera switched off, which draws nothing meanwhile, and
// draws again as it did when the covering camera goes.
TEST_F(CoveredCameraCullerTest, ACameraWipedByALaterClearDrawsNothingAndTheScreenStaysTheSame) {
    Build();
    street->cullingMask = 0x0Fu;
    const std::vector<Uint8> both = Frame();
    map->GetGameObject()->SetActive(false);
    const std::vector<Uint8> streetAlone = Frame();
    map->GetGameObject()->SetActive(true);
    auto* culler = map->GetGameObject()->AddComponent<QOVA::CoveredCameraCuller>();
    EXPECT_EQ(Frame(), both);
    EXPECT_EQ(street->cullingMask, 0u);
    ASSERT_EQ(culler->Culled().size(), 1u);
    EXPECT_EQ(culler->Culled().front(), street);
    map->GetGameObject()->SetActive(false);
    EXPECT_EQ(street->cullingMask, 0x0Fu);
    EXPECT_EQ(Frame(), streetAlone);
}

// Only screen cameras drawn earlier and wiped whole: not one drawn after, into a texture, or under a
// camera that clears only part of the screen or clears nothing.
TEST_F(CoveredCameraCullerTest, CamerasNotWipedWholeKeepDrawing) {
    enum class Setup { StreetDrawnAfter, StreetIntoTexture, MapOnPartOfScreen, MapClearsNothing, MapIsOverlay };
    for (Setup setup : {Setup::StreetDrawnAfter, Setup::StreetIntoTexture, Setup::MapOnPartOfScreen,
                        Setup::MapClearsNothing, Setup::MapIsOverlay}) {
        SCOPED_TRACE(static_cast<int>(setup));
        Build();
        if (setup == Setup::StreetDrawnAfter) street->depth = 2;
        if (setup == Setup::StreetIntoTexture) street->SetTargetTexture(std::make_shared<Engine::RenderTexture>(32, 32));
        if (setup == Setup::MapOnPartOfScreen) map->viewport = {0, 0, 0.5f, 1};
        if (setup == Setup::MapClearsNothing) map->clearFlags = Engine::CameraClearFlags::Nothing;
        if (setup == Setup::MapIsOverlay) map->SetRenderType(Engine::CameraRenderType::Overlay);
        auto* culler = map->GetGameObject()->AddComponent<QOVA::CoveredCameraCuller>();
        app.RunFrames(2);
        EXPECT_TRUE(culler->Culled().empty());
        EXPECT_EQ(street->cullingMask, 0xFFFFFFFFu);
        Engine::DestroyImmediate(street->GetGameObject());
        Engine::DestroyImmediate(map->GetGameObject());
    }
}

// A camera that later draws after the covering one, or whose mask was set meanwhile, gets its own back.
TEST_F(CoveredCameraCullerTest, MasksComeBackWhenTheCameraIsNoLongerWipedAndAMaskSetMeanwhileStays) {
    Build();
    map->GetGameObject()->AddComponent<QOVA::CoveredCameraCuller>();
    app.RunFrame();
    EXPECT_EQ(street->cullingMask, 0u);
    street->depth = 5;
    app.RunFrame();
    EXPECT_EQ(street->cullingMask, 0xFFFFFFFFu);
    street->depth = 0;
    app.RunFrame();
    EXPECT_EQ(street->cullingMask, 0u);
    street->cullingMask = 0x3u; // someone else's choice while it was off
    Engine::DestroyImmediate(map->GetGameObject());
    EXPECT_EQ(street->cullingMask, 0x3u);
}

} // namespace CoveredCameraCullerTests
