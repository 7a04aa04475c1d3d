#pragma once
#include <memory>
#include <string>

#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Event.h"
#include "shell/LoadingScreenControl.h"
#include "ui/BelvyTipGenerator.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

class BelvyFace;
class UITransition;

// The loading screen between scene sets: hearts cover the screen, a backing and the content fade
// in with a random loading line and one of the hostess's tips; it stays for at least its minimum
// real time and on hiding fades out, lets the hearts shrink away and switches itself off.
class UILoadingScreen : public Engine::Component, public LoadingScreenControl, public ISceneLoadedCallback {
public:
    static constexpr const char* LoadingLinesTable = "belvy_loading_lines";

    struct Parts {
        Engine::GameObject* mainContent = nullptr;
        Engine::GameObject* initialLoadContent = nullptr;
        Engine::UI::Image* backingImage = nullptr;
        Engine::UI::CanvasGroup* contentGroup = nullptr;
        Engine::UI::Label* loadingLineLabel = nullptr;
        // The hostess's speech: its group (faded in), her face and the tip text.
        Engine::UI::CanvasGroup* speechGroup = nullptr;
        BelvyFace* speechFace = nullptr;
        Engine::UI::Label* speechLabel = nullptr;
        UITransition* transition = nullptr;
    };
    void SetParts(const Parts& parts);

    // Seconds of real time.
    float minShowTime = 2;

    void Show(bool showEditorInitialLoadScreen) override;
    void Hide() override;
    LoadingScreenState State() const override { return _state; }
    bool HasBeenShownForMinimumTime() const override;
    const std::string& CurrentTipText() const { return _currentTipText; }

    // Registers with the root and waits switched off.
    void OnSceneLoaded() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DoTransitionIn(std::function<void()> onFinished);
    void DoTransitionOut(std::function<void()> onFinished);
    void ShowBelvyTip();
    void OnInputTypeChanged();
    bool InitialLoadContentShowing() const;

    Parts _parts;
    double _showTime = 0;
    BelvyTipGenerator _tipGenerator;
    bool _tipGeneratorReady = false;
    std::string _currentTipText;
    LoadingScreenState _state = LoadingScreenState::Hidden;
    Platform::Subscription _inputTypeSubscription;
};

} // namespace QOVA
