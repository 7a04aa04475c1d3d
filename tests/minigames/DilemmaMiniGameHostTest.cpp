/*
 * Checks where the host puts a loaded game and what it does with the game's camera. A world-space
 * game is moved to x = 300 and its overlay camera joins the main camera's stack, while a game
 * flagged as interface only goes under the restaurant's interface parent without a camera. The
 * tests build such assets by hand, pass them to SetupLoadedGameObjectAsset and read the transform,
 * the stack and the remembered game; Cleanup then takes the host's camera off the stack again.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/frame/DilemmaMiniGameHost.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "minigames/frame/UIOnlyMiniGameFlag.h"

namespace MiniGameTest {
namespace DilemmaMiniGameHostTests {

// The host is a template over the game type, so the tests need a concrete game it can look for;
// hints do nothing here.
class HostedGame : public QOVA::MiniGameObject<QOVA::MiniGameParams> {
protected:
    void OnCheatApplied() override {}
};

class DilemmaMiniGameHostTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        mainCamera = Engine::GameObject::Create("MainCamera")->AddComponent<Engine::Camera>();
        // The stack under test belongs to the main camera, so that camera is in place before a
        // host places a game.
        mainCamera->SetMain(true);
    }
    // A loaded world-space asset: the game on the root, a camera provider on a child.
    Engine::GameObject* WorldAsset(const std::string& name, Engine::Camera** camera, bool withProvider = true) {
        // The caller's camera pointer is written only when a provider is asked for; otherwise it
        // keeps the value it had.
        Engine::GameObject* root = Engine::GameObject::Create(name);
        root->AddComponent<HostedGame>();
        if (withProvider) {
            Engine::GameObject* child = Engine::GameObject::Create(name + "Camera", &root->GetTransform());
            *camera = child->AddComponent<Engine::Camera>();
            (*camera)->SetRenderType(Engine::CameraRenderType::Overlay);
            child->AddComponent<QOVA::MiniGameCameraProvider>()->SetCamera(*camera);
            // The provider's object is switched off, so the host has to find it among inactive
            // children as well.
            child->SetActive(false);
        }
        return root;
    }
    std::vector<Engine::Camera*> Stack() {
        std::vector<Engine::Camera*> cameras;
        for (auto& ref : mainCamera->Stack()) cameras.push_back(ref.Get());
        return cameras;
    }
    Engine::Camera* mainCamera = nullptr;
};

TEST_F(DilemmaMiniGameHostTest, WorldGamesStackInLoadOrderAndCleanUpRemovesOnlyTheirOwn) {
    Engine::Camera* first = nullptr;
    Engine::Camera* second = nullptr;
    QOVA::DatingDilemmaMiniGameHost<HostedGame> hostA, hostB;
    Engine::GameObject* assetA = WorldAsset("A", &first);
    Engine::GameObject* assetB = WorldAsset("B", &second);
    hostA.SetupLoadedGameObjectAsset(assetA);
    hostB.SetupLoadedGameObjectAsset(assetB);

    EXPECT_EQ(hostA.MiniGame(), assetA->GetComponent<HostedGame>());
    EXPECT_EQ(assetA->GetTransform().LocalPosition().x, 300);
    EXPECT_EQ(Stack(), (std::vector<Engine::Camera*>{first, second}));

    hostA.Cleanup();
    // Both hosts share one stack, so A must take out its own entry and leave B's where it is.
    EXPECT_EQ(Stack(), (std::vector<Engine::Camera*>{second}));
    EXPECT_EQ(hostA.MiniGame(), assetA->GetComponent<HostedGame>()) << "the game stays remembered";
    // A second Cleanup finds nothing of its own left and must not touch B's camera.
    hostA.Cleanup();
    EXPECT_EQ(Stack(), (std::vector<Engine::Camera*>{second}));
}

TEST_F(DilemmaMiniGameHostTest, WorldGameWithoutProviderIsPlacedWithNoCamera) {
    Engine::Camera* none = nullptr;
    QOVA::DatingDilemmaMiniGameHost<HostedGame> host;
    Engine::GameObject* asset = WorldAsset("Plain", &none, false);
    host.SetupLoadedGameObjectAsset(asset);
    EXPECT_EQ(asset->GetTransform().LocalPosition().x, 300);
    EXPECT_TRUE(Stack().empty());
    // Cleanup also has to cope with a host that holds no camera.
    host.Cleanup();
}

TEST_F(DilemmaMiniGameHostTest, InterfaceGameGoesUnderTheRestaurantInterfaceWithNoCamera) {
    Engine::GameObject* restaurantObject = NewObject("Restaurant");
    auto* restaurant = restaurantObject->AddComponent<FakeRestaurant>();
    restaurant->uiParent = NewObject("MinigameParent", restaurantObject)->GetComponent<Engine::UI::RectTransform>();

    Engine::Camera* camera = nullptr;
    Engine::GameObject* asset = WorldAsset("Tip", &camera);
    // The asset still has a camera provider on its child, so this shows that the flag decides: the
    // provider is not even remembered.
    asset->AddComponent<QOVA::UIOnlyMiniGameFlag>();
    QOVA::DatingDilemmaMiniGameHost<HostedGame> host;
    host.SetupLoadedGameObjectAsset(asset);
    EXPECT_EQ(asset->GetTransform().Parent(), &restaurant->uiParent->GetGameObject()->GetTransform());
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(host.CameraProvider(), nullptr);
}

TEST_F(DilemmaMiniGameHostTest, InterfaceGameWithoutRestaurantStaysPutAndGameOnAChildIsNotFound) {
    Engine::GameObject* asset = Engine::GameObject::Create("Tip");
    asset->AddComponent<QOVA::UIOnlyMiniGameFlag>();
    // The game sits one level below the root, and MiniGame() stays null because the host looks for
    // it on the root itself.
    Engine::GameObject::Create("Game", &asset->GetTransform())->AddComponent<HostedGame>();
    QOVA::DatingDilemmaMiniGameHost<HostedGame> host;
    host.SetupLoadedGameObjectAsset(asset);
    EXPECT_EQ(asset->GetTransform().Parent(), nullptr);
    EXPECT_EQ(host.MiniGame(), nullptr);
}

} // namespace DilemmaMiniGameHostTests
} // namespace MiniGameTest
