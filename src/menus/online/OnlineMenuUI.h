#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Event.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
} // namespace UI
} // namespace Engine

namespace QOVA {

class OnlineManager;
class OnlineMenuModals;
class OnlineSubSceneRoot;
class UIButton;

// The base of every online menu: one panel of the online sub-scene, made unusable while any of the
// shared windows is open.
class OnlineMenuUI : public Engine::Component {
public:
    Platform::Event<> OnClose;

    Engine::ObjectRef<OnlineMenuModals> _menuModals;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
    // The panel showing now, for menus with several.
    Engine::ObjectRef<Engine::GameObject> _currentMenuRT;

    virtual void Setup();
    virtual void Show();
    virtual void GoBack();
    virtual void Hide();
    virtual void Close();

    OnlineSubSceneRoot* OnlineSceneRoot();
    bool IsInteractable() const;
    void DisableInteraction();
    void SetInteractable();

    OnlineMenuModals* Modals() const { return _menuModals.Get(); }
    // The sub-scene's service (the game's own unless a test gave another).
    OnlineManager* Online();

    // The key's text with its symbols expanded, then each named value put in as plain text, so
    // nothing another player wrote is ever read as a symbol or as markup.
    static std::string FormatText(const std::string& key,
                                  const std::vector<std::pair<std::string, std::string>>& values);

    // Sets a button usable or not, with its look.
    static void SetButtonUsable(UIButton* button, bool usable);
    static bool IsButtonUsable(const UIButton* button);

protected:
    // When the focus is nowhere in this menu, its first usable control takes it, so keyboard and
    // pad players always see where they are.
    void EnsureFocusInside();
    // Runs the action on the next frame while the menu is on.
    void OnNextFrame(std::function<void()> action);

private:
    Platform::Subscription _modalOpened;
    Platform::Subscription _modalClosed;
    Engine::ObjectRef<OnlineSubSceneRoot> _cachedSubSceneRoot;
};

} // namespace QOVA
