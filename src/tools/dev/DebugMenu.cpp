/*
 * Keeps a tabbed menu of debug actions, a modal dialogue and a mirror of the log as plain state.
 * AddMenuItem files actions under categories, SetupMenuForCategory loads one category into the
 * current buttons, and ClickButton runs one by index. Awake hooks the menu into the log and makes
 * it the active one; OnDestroy and the destructor both undo that. The log lines have their own
 * mutex, which the rest of the menu's state does not use.
 */
#include "tools/dev/DebugMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/toolbox/RandomToolbox.h"
#include "engine/input/InputDevice.h"
#include "input/InputManager.h"
#include "shell/Top.h"

namespace VXTools::DebugMenu {
namespace {
// Does not own the menu. The latest one to wake takes the place, and a menu clears it only if it
// still points to itself, so an older menu going away leaves the newer one active.
const DebugMenu* activeMenu = nullptr;

const char* InputTypeName(QOVA::InputType type) {
    switch (type) {
    case QOVA::InputType::MouseKeyboard: return "MouseKeyboard";
    case QOVA::InputType::Gamepad: return "Gamepad";
    case QOVA::InputType::Touch: return "Touch";
    }
    return "Unknown";
}
} // namespace

const DebugMenu* DebugMenu::ActiveMenu() { return activeMenu; }

void DebugMenu::Awake() {
    // The mirror collects lines for the menu's whole life, hidden or not.
    _logSink = Platform::Log::AddSink([this](Platform::LogLevel level, const std::string& text) { OnLogMessage(level, text); });
    _modalShown = false;
    // Hidden means shifted by the full layout height; Show(true) brings the offset back to 0.
    _layoutY = -_layoutHeight;
    activeMenu = this;
}

// A menu that never woke still leaves no sink behind.
DebugMenu::~DebugMenu() {
    if (_logSink) Platform::Log::RemoveSink(_logSink);
    if (activeMenu == this) activeMenu = nullptr;
}

void DebugMenu::OnDestroy() {
    if (_logSink) Platform::Log::RemoveSink(_logSink);
    // Zero marks the sink as removed, so the destructor that runs later does not remove it again.
    _logSink = 0;
    if (activeMenu == this) activeMenu = nullptr;
}

void DebugMenu::Setup(bool hasModalRoot, bool hasInputLabel) {
    _hasModalRoot = hasModalRoot;
    _hasInputLabel = hasInputLabel;
    // Without a modal root HideModalDialogue does nothing, so a dialogue still marked as shown has
    // to be dropped here.
    if (!_hasModalRoot) _modalShown = false;
}

void DebugMenu::AddMenuItem(const std::string& category, const std::string& display, std::function<void()> callback) {
    auto found = _categoryToDefinitionListDict.find(category);
    if (found == _categoryToDefinitionListDict.end()) {
        found = _categoryToDefinitionListDict.emplace(category, std::vector<DebugMenuItemDefinition>{}).first;
        // A new category is the first tab.
        _tabOrderList.insert(_tabOrderList.begin(), category);
    }
    auto& items = found.value();
    // Display names are unique within a category. A repeat is ignored: the first callback stays,
    // and neither the tab nor the visibility changes.
    if (std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.display == display; })) return;
    // The wrapper logs the click before the action runs, so the log shows which one was started
    // even if it fails. An empty callback is logged and then skipped.
    items.push_back({display, [category, display, callback = std::move(callback)] {
                         Platform::Log::Message("Activating function from debug button (" + category + " / " + display +
                                                ")");
                         if (callback) callback();
                     }});
    _currentTabIndex = 0;
    if (IsShown) {
        SetupMenuForCategory(category);
        Show(true);
    } else {
        Show(false);
    }
}

void DebugMenu::Show(bool show) {
    IsShown = show;
    if (show) {
        _layoutActive = true;
        _layoutY = 0;
        if (_currentTabIndex >= 0 && _currentTabIndex < static_cast<int>(_tabOrderList.size()))
            SetupMenuForCategory(_tabOrderList[_currentTabIndex]);
        RefreshLabels();
    } else {
        _layoutY = -_layoutHeight;
    }
}

void DebugMenu::SetupMenuForCategory(const std::string& category) {
    ReturnButtons();
    auto found = _categoryToDefinitionListDict.find(category);
    if (found != _categoryToDefinitionListDict.end()) _buttons = found->second;
    auto place = std::find(_tabOrderList.begin(), _tabOrderList.end(), category);
    _underlinedTab = place != _tabOrderList.end() ? category : std::string();
    const int index = static_cast<int>(place - _tabOrderList.begin());
    const int tabs = static_cast<int>(_tabOrderList.size());
    // Maps the tab to a position from 0 to 1: the third of five tabs gives 2 / 4 = 0.5. A single
    // tab gets 0, which also avoids dividing by zero.
    _tabScrollPosition = tabs > 1 && place != _tabOrderList.end() ? static_cast<float>(index) / (tabs - 1) : 0.f;
}

void DebugMenu::ScrollTabsLeft() {
    if (_tabOrderList.empty()) return;
    // Stops at the first tab and does not wrap to the last; scrolling right stops at the other end
    // in the same way.
    _currentTabIndex = std::max(0, _currentTabIndex - 1);
    SetupMenuForCategory(_tabOrderList[_currentTabIndex]);
}

void DebugMenu::ScrollTabsRight() {
    if (_tabOrderList.empty()) return;
    _currentTabIndex = std::min(static_cast<int>(_tabOrderList.size()) - 1, _currentTabIndex + 1);
    SetupMenuForCategory(_tabOrderList[_currentTabIndex]);
}

void DebugMenu::RemoveCategory(const std::string& category) {
    if (_tabOrderList.empty()) {
        _currentTabIndex = 0;
        return;
    }
    auto place = std::find(_tabOrderList.begin(), _tabOrderList.end(), category);
    if (place == _tabOrderList.end()) return;
    // Removing the open tab selects the one to its left: with three tabs and index 2 open, the
    // index becomes 1. If the first is removed it stays 0, which is then the next tab.
    if (place - _tabOrderList.begin() == _currentTabIndex) _currentTabIndex = std::max(0, _currentTabIndex - 1);
    _tabOrderList.erase(place);
    _categoryToDefinitionListDict.erase(category);
    if (!_tabOrderList.empty()) {
        // The list is now one shorter, so the index is held within it before it is used to look up
        // a category.
        _currentTabIndex = std::min(_currentTabIndex, static_cast<int>(_tabOrderList.size()) - 1);
        SetupMenuForCategory(_tabOrderList[_currentTabIndex]);
    } else {
        ReturnButtons();
        _underlinedTab.clear();
        _currentTabIndex = 0;
    }
}

void DebugMenu::ClickButton(std::size_t index) {
    if (index >= _buttons.size()) return;
    // The action may change the menu (a category removed), so it runs from a copy.
    auto action = _buttons[index].callback;
    if (action) action();
}

void DebugMenu::AddModalItem(const std::string& display, std::function<void()> callback) {
    // These are the default buttons, used when ShowModalDialogue gets no list of its own. They
    // build up over calls, and showing the dialogue does not use them up.
    _modalButtonDefinitions.push_back({display, std::move(callback)});
}

void DebugMenu::ShowModalDialogue(const std::optional<std::string>& title,
                                  const std::optional<std::vector<DebugMenuModalButtonDefinition>>& items) {
    if (!_hasModalRoot) {
        Platform::Log::Error("Modal Dialogue Root is not assigned in the inspector!");
        return;
    }
    _modalButtons.clear();
    _modalShown = true;
    _modalTitle = title.value_or(std::string());
    // An empty list is not the same as none: it shows a dialogue without buttons, while nullopt
    // falls back to the defaults.
    _modalButtons = items ? *items : _modalButtonDefinitions;
}

void DebugMenu::HideModalDialogue() {
    if (_hasModalRoot) _modalShown = false;
}

void DebugMenu::ClickModalButton(std::size_t index) {
    if (index >= _modalButtons.size()) return;
    // Runs from a copy, since the action may open another dialogue and replace the button list.
    // The click itself does not close the dialogue.
    auto action = _modalButtons[index].Callback;
    if (action) action();
}

void DebugMenu::OnLogMessage(Platform::LogLevel level, const std::string& message) {
    // Warnings are left out, so they take up none of the MaxLogLines places.
    if (level == Platform::LogLevel::Warning) return;
    // The closing tag switches back to white, because ConsoleText joins the lines into one string
    // and the red would otherwise run on into later ones.
    std::string line =
        level == Platform::LogLevel::Error ? "<color=\"red\">" + message + "<color=\"white\">" : message;
    std::lock_guard lock(_logMutex);
    _logs.push_back(std::move(line));
    while (_logs.size() > MaxLogLines) _logs.pop_front();
}

std::vector<std::string> DebugMenu::Logs() const {
    // The lines are copied under the lock, so the caller can go through the result while new
    // messages arrive.
    std::lock_guard lock(_logMutex);
    return {_logs.begin(), _logs.end()};
}

std::string DebugMenu::ConsoleText() const {
    std::lock_guard lock(_logMutex);
    std::string text;
    for (const auto& line : _logs) text += line + "\n";
    return text;
}

void DebugMenu::RefreshLabels() {
    _seedText = fmt::format(SEED_DISPLAY_FORMAT, VXToolbox::RandomToolbox::BaseSeed(),
                            VXToolbox::RandomToolbox::DeterministicEventCount());
    if (!_hasInputLabel) {
        _inputText.clear();
        return;
    }
    QOVA::Top* top = QOVA::Top::Instance();
    // The menu may be up before the input manager exists; the label then says N/A, and later
    // refreshes fill it in.
    QOVA::InputManager* input = top ? top->GetInputManager() : nullptr;
    if (!input) {
        _inputText = "INPUT: N/A";
        return;
    }
    const Engine::InputDevice* device = input->CurrentDevice();
    _inputText = fmt::format("INPUT: {0}\nCONTROL SCHEME: {1}\nINPUT DEVICE: {2}", InputTypeName(input->CurrentInputType()),
                             input->PlayerInputCurrentControlScheme(), device ? device->DisplayName() : std::string());
}

void DebugMenu::LateUpdate() {
    // A hidden menu skips this work. Show(true) refreshes the labels itself, so they are current
    // as soon as the menu opens.
    if (IsShown) RefreshLabels();
}

} // namespace VXTools::DebugMenu
