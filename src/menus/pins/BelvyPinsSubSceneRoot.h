#pragma once
#include "engine/ObjectRef.h"
#include "platform/Event.h"
#include "shell/SubSceneRoot.h"

namespace QOVA {

class BelvyPinsContainerUI;
class BelvyPinsShop;

// The main menu's pins screen: the row of pins the player wears over the hostess's pins shop,
// with the pearl counter beside it while it is open.
class BelvyPinsSubSceneRoot : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "BelvyPins";
    static constexpr const char* Tutorial = "#tutorial117";

    Platform::Event<> OnClosed;
    Engine::ObjectRef<BelvyPinsShop> _belvyPinsShop;
    Engine::ObjectRef<BelvyPinsContainerUI> _belvyPinsContainer;

    bool IsLoaded() override { return true; }
    void SceneBegin() override;

    // The pins shop's scene with this root on it.
    static void RegisterScene();

private:
    void Close();
};

} // namespace QOVA
