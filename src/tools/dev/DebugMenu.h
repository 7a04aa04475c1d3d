#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/Component.h"
#include "platform/Log.h"

namespace VXTools::DebugMenu {

struct DebugMenuItemDefinition {
    std::string display;
    std::function<void()> callback;
};

struct DebugMenuModalButtonDefinition {
    std::string Display;
    std::function<void()> Callback;
};

// The developer overlay: category tabs with their buttons, a mirror of the log, the random seed,
// the input state and a modal dialogue. It keeps what the overlay shows; the drawing lives in
// the developer build's view, which reads it each frame and calls back into it.
class DebugMenu : public Engine::Component {
public:
    static constexpr const char* SEED_DISPLAY_FORMAT = "SEED: {0}\nEVENT COUNT:{1}";
    static constexpr std::size_t MaxLogLines = 100;

    // Scene content: whether the scene gave the menu a modal dialogue and an input label.
    void Setup(bool hasModalRoot, bool hasInputLabel);

    void AddMenuItem(const std::string& category, const std::string& display, std::function<void()> callback);
    void RemoveCategory(const std::string& category);

    void Show(bool show);
    void OnToggleMenu() { Show(!IsShown); }
    // Switches the whole overlay on or off at once, without sliding.
    void ToggleVisibility() { _layoutActive = !_layoutActive; }
    void ScrollTabsLeft();
    void ScrollTabsRight();
    void SetupMenuForCategory(const std::string& category);

    void AddModalItem(const std::string& display, std::function<void()> callback);
    void ClearModalItems() { _modalButtonDefinitions.clear(); }
    void ShowModalDialogue() { ShowModalDialogue(std::nullopt, std::nullopt); }
    void ShowModalDialogue(const std::optional<std::string>& title,
                           const std::optional<std::vector<DebugMenuModalButtonDefinition>>& items);
    void HideModalDialogue();

    // What the overlay shows.
    bool IsShown = false;
    bool LayoutActive() const { return _layoutActive; }
    // The layout root's vertical position: 0 when shown, minus its height (below the screen) when hidden.
    float LayoutY() const { return _layoutY; }
    void SetLayoutHeight(float height) { _layoutHeight = height; }
    const std::vector<std::string>& TabOrder() const { return _tabOrderList; }
    int CurrentTabIndex() const { return _currentTabIndex; }
    // The tab drawn underlined; empty when none.
    const std::string& UnderlinedTab() const { return _underlinedTab; }
    // The tab row's horizontal scroll, 0 (first tab) to 1 (last).
    float TabScrollPosition() const { return _tabScrollPosition; }
    const std::vector<DebugMenuItemDefinition>& Buttons() const { return _buttons; }
    void ClickButton(std::size_t index);
    std::vector<std::string> Logs() const;
    std::string ConsoleText() const;
    const std::string& SeedText() const { return _seedText; }
    const std::string& InputText() const { return _inputText; }
    bool ModalShown() const { return _modalShown; }
    bool ModalTitleShown() const { return !_modalTitle.empty(); }
    const std::string& ModalTitle() const { return _modalTitle; }
    const std::vector<DebugMenuModalButtonDefinition>& ModalButtons() const { return _modalButtons; }
    void ClickModalButton(std::size_t index);

    // One line of the engine's log: warnings are left out, errors shown in red.
    void OnLogMessage(Platform::LogLevel level, const std::string& message);
    // The labels as they read at the end of a frame.
    void RefreshLabels();

    static const DebugMenu* ActiveMenu();
    ~DebugMenu() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void ReturnButtons() { _buttons.clear(); }

    tsl::ordered_map<std::string, std::vector<DebugMenuItemDefinition>> _categoryToDefinitionListDict;
    std::vector<std::string> _tabOrderList;
    std::vector<DebugMenuModalButtonDefinition> _modalButtonDefinitions;
    std::vector<DebugMenuItemDefinition> _buttons;
    std::vector<DebugMenuModalButtonDefinition> _modalButtons;
    // Lines may arrive from a worker's log call.
    mutable std::mutex _logMutex;
    std::deque<std::string> _logs;
    int _currentTabIndex = -1;
    bool _layoutActive = true;
    float _layoutHeight = 300;
    float _layoutY = -300;
    std::string _underlinedTab;
    float _tabScrollPosition = 0;
    std::string _seedText;
    std::string _inputText;
    bool _hasModalRoot = true;
    bool _hasInputLabel = true;
    bool _modalShown = false;
    std::string _modalTitle;
    int _logSink = 0;
};

} // namespace VXTools::DebugMenu
