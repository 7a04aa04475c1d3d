/*
 * Declares the root of the challenges screen, which owns the opening and closing steps while the
 * list owns the rows.
 */
#pragma once
#include "engine/ObjectRef.h"
#include "platform/Event.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class Scene;
}

namespace QOVA {

class DailyChallengesList;
class UIButton;
class UIPearlsDisplay;

// The day's challenges over the main menu, with the pearl counter slid in so claimed rewards can
// be seen arriving.
class DailyChallengesSubSceneRoot : public SubSceneRoot {
public:
    // Names both the registry entry and the root object.
    static constexpr const char* SceneName = "DailyChallenges";

    struct Parts {
        DailyChallengesList* list = nullptr;
        UIButton* backButton = nullptr;
        // May stay null; PearlsDisplay() then looks for the shared one.
        UIPearlsDisplay* pearlsDisplay = nullptr;
    };
    void SetParts(const Parts& parts);
    DailyChallengesList* List() const { return _dailyChallengesList.Get(); }
    UIButton* BackButton() const { return _backButton.Get(); }

    // The list handles the fetch by itself, so the screen counts as loaded even before the
    // challenges arrive.
    bool IsLoaded() override { return true; }
    void Setup();
    void OnCloseClicked();

    Platform::Event<> OnClosed;

    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

private:
    UIPearlsDisplay* PearlsDisplay() const;

    // These references read as null once their object is destroyed, so check what the getters
    // return.
    Engine::ObjectRef<DailyChallengesList> _dailyChallengesList;
    Engine::ObjectRef<UIButton> _backButton;
    Engine::ObjectRef<UIPearlsDisplay> _pearlsDisplay;
    // Held from Setup until OnCloseClicked resets it.
    Platform::Subscription _listClosed;
};

} // namespace QOVA
