/*
 * Shows the pins screen by running the pins shop's registered scene under a second name.
 * Registration wraps the shop's builder and puts this root on the object it builds; SceneBegin
 * then fills the row of worn pins and opens the shop with a callback that ends in Close. The pearl
 * counter belongs to the shared Top, so it is switched on at the start and off again in Close.
 */
#include "menus/pins/BelvyPinsSubSceneRoot.h"

#include "agency/shops/BelvyPinsShop.h"
#include "agency/shops/ShopScenes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
void SetPearls(bool shown) {
    if (Top* top = Top::Instance())
        if (auto* pearls = top->PearlsDisplay()) pearls->SetActive(shown);
}
} // namespace

void BelvyPinsSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    if (auto* row = _belvyPinsContainer.Get()) {
        row->GetGameObject()->SetActive(true);
        row->Setup();
    }
    // The callback runs later, when the shop decides to close, so it looks the root up through an
    // ObjectRef instead of keeping a bare pointer.
    Engine::ObjectRef<BelvyPinsSubSceneRoot> self(this);
    if (auto* shop = _belvyPinsShop.Get())
        shop->Open([self] {
            if (auto* root = self.Get()) root->Close();
        });
    SetPearls(true);
    OneShotAudio::Event("GenericMakeSelectionSFX")();
    if (Top* top = Top::Instance()) top->ShowTutorial(Tutorial);
}

void BelvyPinsSubSceneRoot::Close() {
    SetPearls(false);
    GetGameObject()->SetActive(false);
    OnClosed.Invoke();
}

void BelvyPinsSubSceneRoot::RegisterScene() {
    ShopScenes::Register();
    const Engine::SceneRegistry::Builder* shopBuilder = Engine::SceneRegistry::Find(ShopScenes::PinsShopScene);
    if (!shopBuilder) {
        Platform::Log::Error("[BelvyPins] The pins shop's scene is not registered");
        return;
    }
    // The shop's builder is copied into the lambda, so a later build does not rely on the pointer
    // into the registry.
    Engine::SceneRegistry::Register(SceneName, [build = *shopBuilder](Engine::Scene& scene) {
        build(scene);
        for (Engine::GameObject* root : scene.RootObjects()) {
            if (root->Name() != ShopScenes::PinsShopScene) continue;
            root->SetName(SceneName);
            auto* pins = root->AddComponent<BelvyPinsSubSceneRoot>();
            pins->_belvyPinsShop = root->GetComponentInChildren<BelvyPinsShop>(true);
            pins->_belvyPinsContainer = root->GetComponentInChildren<BelvyPinsContainerUI>(true);
            return;
        }
        Platform::Log::Error("[BelvyPins] The pins shop's scene has no root");
    });
}

} // namespace QOVA
