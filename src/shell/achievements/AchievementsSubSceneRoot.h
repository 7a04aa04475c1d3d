#pragma once
#include "engine/ObjectRef.h"
#include "platform/Event.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace QOVA {

class AchievementList;
class UIButton;

// The achievements sub-screen: its list, and the achievements controls while it shows.
class AchievementsSubSceneRoot : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "Achievements";

    void SetList(AchievementList* list) { _list = list; }
    AchievementList* List() const { return _list; }
    // The way back and the visible part of the list, which follows the focus.
    void SetParts(UIButton* closeButton, Engine::UI::RectTransform* viewport, Engine::UI::RectTransform* content);
    UIButton* CloseButton() const { return _closeButton.Get(); }

    Platform::Event<> OnClosed;

    void Setup();
    void OnCloseClicked();
    bool IsLoaded() override { return true; }

    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void LateUpdate() override;

private:
    AchievementList* _list = nullptr;
    Platform::Subscription _socials;
    Engine::ObjectRef<UIButton> _closeButton;
    Engine::ObjectRef<Engine::UI::RectTransform> _viewport, _content;
    Engine::ObjectRef<Engine::GameObject> _followed;
};

} // namespace QOVA
