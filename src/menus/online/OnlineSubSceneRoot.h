#pragma once
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "platform/Event.h"
#include "shell/SubSceneRoot.h"

namespace QOVA {

class OnlineManager;
class OnlineMenuUI;
class OnlineSignInMenuUI;
class UIErrorModalWindow;

// The online screens beside the main menu: one menu shows at a time, from a stack. A menu opens the
// next by pushing it and closing it shows the one below; when the last one closes the sub-scene
// closes and tells the main menu.
class OnlineSubSceneRoot : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "Online";

    Platform::Event<> OnClosed;
    // Every menu, in the order they are searched.
    std::vector<Engine::ObjectRef<OnlineMenuUI>> _menus;
    Engine::ObjectRef<UIErrorModalWindow> _errorModalWindow;
    // Profile id of the friend the comparison shows.
    std::string CurrentFriendId;

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void CreateTestData() override;

    // Hides the menu on top, pushes the found one, sets it up when asked and shows it; false (and
    // nothing changed) when no menu is a T.
    template <class T>
    bool PushMenu(bool doSetup) {
        T* menu = nullptr;
        if (!TryGetMenu(menu)) return false;
        PushFound(menu, doSetup);
        return true;
    }
    template <class T>
    bool TryGetMenu(T*& menu) const {
        menu = nullptr;
        for (const auto& ref : _menus)
            if (auto* found = dynamic_cast<T*>(ref.Get())) {
                menu = found;
                return true;
            }
        return false;
    }
    void PopMenu();
    void Close();

    OnlineMenuUI* TopMenu() const;
    std::size_t StackDepth() const { return _menusStack.size(); }

    // The service the screens ask; the game's own unless set.
    void SetOnlineManager(OnlineManager* manager) { _online = manager; }
    OnlineManager* Online() const;
    static OnlineManager* GameOnline();

private:
    void PushFound(OnlineMenuUI* menu, bool doSetup);
    void OnSignInMenuClose();

    std::vector<Engine::ObjectRef<OnlineMenuUI>> _menusStack;
    Engine::ObjectRef<OnlineSignInMenuUI> _signInMenu;
    std::vector<Platform::Subscription> _subscriptions;
    OnlineManager* _online = nullptr;
};

} // namespace QOVA
