/*
 * Plays the running game in a test the way a person would, with a mouse, a keyboard or a gamepad,
 * by queueing input and running frames so the game can react. Press is the main path: it waits for
 * a control to become pressable, then either clicks it or walks the focus to it, checks that a
 * focus frame is drawn and confirms. Frames go through Step, which also reports a wait button that
 * the test leaves standing too long. Failures are reported to gtest with the text of Describe, so
 * the log tells what was on screen. A separate path names the current screen and keeps one picture
 * of it once it has settled.
 */
#include "PlaythroughPlayer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <typeinfo>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/SceneManager.h"
#include "minigames/frame/MiniGameFrame.h"
#include "shell/SceneRoot.h"
#include "shell/SubSceneRoot.h"
#include "shell/Top.h"
#include "support/PlayerInput.h"
#include "support/screen/ScreenCheck.h"

namespace QOVATest {

using Engine::GameObject;
using Engine::UI::EventSystem;
using Engine::UI::Selectable;

// The result goes into failure messages and picture file names. A value outside the enum falls
// through the switch and gives "?".
const char* HandsName(Hands hands) {
    switch (hands) {
    case Hands::Mouse: return "mouse";
    case Hands::Keyboard: return "keyboard";
    case Hands::Gamepad: return "gamepad";
    }
    return "?";
}

namespace {

// Turns a runtime type into a readable name without its QOVA:: prefix, so QOVA::Top becomes Top.
// If demangling fails, the raw type name is used instead.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must be released with free
    // and not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    if (text.rfind("QOVA::", 0) == 0) text = text.substr(6);
    return text;
}

// Lets callers name either a control or an object that merely contains one. The object's own
// Selectable wins over one found in its children, and null gives null, so results can be chained
// without checks.
Selectable* SelectableOf(GameObject* object) {
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<Selectable>()) return own;
    return object->GetComponentInChildren<Selectable>(false);
}

// Frames a press is given to take effect (a fade, a panel's slide) before the next one.
constexpr int kSettleFrames = 8;
// A line a player would press past: left standing longer than this, the test is waiting it out.
constexpr int kPatienceFrames = 300;

// Accepts null, so it can take the result of SelectableOf directly. It tests state only, not
// position: a control outside the screen's edges still passes, and Framed is what checks the
// place.
bool OnScreen(Selectable* s) {
    return s && s->GetGameObject()->ActiveInHierarchy() && s->IsActiveAndEnabled() && s->IsInteractable();
}

} // namespace

// The picture folder is emptied at the start, so it must not hold anything worth keeping. The
// error_code overloads are used so that a folder that can't be removed or created doesn't throw
// and end the test here.
PlaythroughPlayer::PlaythroughPlayer(Engine::Application& app, Hands hands, Engine::Gamepad* pad, std::string shotFolder,
                                     std::string shotTag)
    : _app(app), _hands(hands), _pad(pad), _shotFolder(std::move(shotFolder)), _shotTag(std::move(shotTag)) {
    std::error_code ec;
    std::filesystem::remove_all(_shotFolder, ec);
    std::filesystem::create_directories(_shotFolder, ec);
}

// Usable controls are searched first, so a name shared with a plain object resolves to the
// control. The fallback finds other active objects, such as a control that is not interactable
// yet. Modal panels are not considered here, so a result may still be blocked; Pressable is the
// stricter lookup.
GameObject* PlaythroughPlayer::Find(const std::string& name) {
    for (Selectable* s : Selectable::AllSelectables())
        if (OnScreen(s) && s->GetGameObject()->Name() == name) return s->GetGameObject();
    GameObject* object = GameObject::Find(name);
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

// Lists what a player could press right now: usable controls that the modal panels let through.
// Pressable, PressableStartingWith, Describe and PhotographOnceSettled build on this list, so a
// change to the filter reaches them all.
std::vector<GameObject*> PlaythroughPlayer::Controls() {
    std::vector<GameObject*> out;
    for (Selectable* s : Selectable::AllSelectables())
        if (OnScreen(s) && Engine::UI::ModalPanel::Allows(s->GetGameObject())) out.push_back(s->GetGameObject());
    return out;
}

// Answers at once, without running frames or reporting a failure, unlike Press. With duplicate
// names the first control in the list wins.
GameObject* PlaythroughPlayer::Pressable(const std::string& name) {
    for (GameObject* control : Controls())
        if (control->Name() == name) return control;
    return nullptr;
}

// Asks the modal panels about the object that holds the Selectable, which may be a child of the
// object passed in. The null check inside OnScreen must come first, because it guards the
// dereference after it.
bool PlaythroughPlayer::CanPress(GameObject* object) {
    Selectable* s = SelectableOf(object);
    return OnScreen(s) && Engine::UI::ModalPanel::Allows(s->GetGameObject());
}

// Searching backwards from position 0 can only match at the start of the name, which makes this a
// prefix test. An empty prefix matches the first control.
GameObject* PlaythroughPlayer::PressableStartingWith(const std::string& prefix) {
    for (GameObject* control : Controls())
        if (control->Name().rfind(prefix, 0) == 0) return control;
    return nullptr;
}

// Builds a name from the active sub-scenes, joined by "+", and falls back to the scene root when
// there are none. Running mini-games are added after that. The result serves as the key for
// pictures, so the same set of active parts has to give the same name.
std::string PlaythroughPlayer::ScreenName() {
    QOVA::Top* top = QOVA::Top::Instance();
    if (!top) return "none";
    std::string name;
    for (QOVA::SubSceneRoot* sub : top->SubSceneRoots())
        if (sub->GetGameObject()->ActiveInHierarchy()) {
            std::string type = TypeName(typeid(*sub));
            // Cuts the suffix, so a type called ShopSubSceneRoot would give Shop. The end > 0 test
            // keeps a type whose whole name is SubSceneRoot from becoming empty.
            if (auto end = type.rfind("SubSceneRoot"); end != std::string::npos && end > 0) type.erase(end);
            name += (name.empty() ? "" : "+") + type;
        }
    if (name.empty())
        if (QOVA::SceneRoot* root = top->GetSceneRoot()) name = TypeName(typeid(*root));
    // A mini-game played inside a screen (a date's dilemmas) is a screen of its own.
    for (QOVA::MiniGameFrame* game : Engine::SceneManager::FindObjectsOfType<QOVA::MiniGameFrame>(false))
        if (game->IsActiveAndEnabled()) name += "+" + TypeName(typeid(*game));
    return name;
}

// Gathers the state into one line for failure messages. It only reads and runs no frames, so it
// shows the moment of the failure. Without an event system the focus and wait parts are left out,
// but the controls are still listed.
std::string PlaythroughPlayer::Describe() {
    std::string text;
    QOVA::Top* top = QOVA::Top::Instance();
    if (!top) return "no root";
    if (QOVA::SceneRoot* root = top->GetSceneRoot()) text += "scene " + TypeName(typeid(*root));
    if (top->IsChangingScene()) text += " (changing)";
    text += "; sub-scenes:";
    for (QOVA::SubSceneRoot* sub : top->SubSceneRoots())
        if (sub->GetGameObject()->ActiveInHierarchy()) text += " " + TypeName(typeid(*sub));
    if (auto* panel = Engine::UI::ModalPanel::Top()) text += "; panel " + panel->GetGameObject()->Name();
    if (EventSystem* events = EventSystem::Current()) {
        GameObject* selected = events->CurrentSelectedGameObject();
        text += "; focus " + (selected ? selected->Name() : std::string("none"));
        if (!events->sendNavigationEvents) text += " (keys and pad held off)";
        if (GameObject* wait = WaitInFront()) text += "; waiting on " + wait->Name();
    }
    text += "; controls:";
    for (GameObject* control : Controls()) {
        // The parent's name is added because several controls may share a name, for instance the
        // same button in different rows.
        Engine::Transform* parent = control->GetTransform().Parent();
        text += " " + (parent ? parent->GetGameObject()->Name() + "/" : std::string()) + control->Name();
    }
    return text;
}

GameObject* PlaythroughPlayer::WaitInFront() {
    Engine::UI::Button* wait = EventSystem::WaitInFront();
    return wait ? wait->GetGameObject() : nullptr;
}

// Runs one frame, then counts how many frames in a row a wait has been in front. The count returns
// to zero on a frame with no wait.
void PlaythroughPlayer::Step() {
    _app.RunFrame();
    if (!WaitInFront()) {
        _waitStood = 0;
        return;
    }
    // The count is raised before the comparison, so 300 frames pass and the 301st reports. The
    // flag is set with the first report so that the following frames don't repeat it.
    if (++_waitStood > kPatienceFrames && !_toldWaitStood) {
        _toldWaitStood = true;
        ADD_FAILURE() << "the test let a wait stand for " << kPatienceFrames
                      << " frames, as no player would; on screen: " << Describe();
    }
}

void PlaythroughPlayer::Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
}

// Checks before each frame and once more after the last. A condition that already holds costs no
// frame, and with frames at 240 it is checked up to 241 times. With frames at 0 it is still
// checked once.
bool PlaythroughPlayer::StepUntil(const std::function<bool()>& until, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (until()) return true;
        Step();
    }
    return until();
}

void PlaythroughPlayer::Frames(int count) { Steps(count); }

bool PlaythroughPlayer::Wait(const std::function<bool()>& until, int frames) { return StepUntil(until, frames); }

// Sends press and release in separate frames, so the game sees the key down for one whole frame; a
// call takes two frames. Modifiers travel only in the event's keysym, with no key event of their
// own.
void PlaythroughPlayer::Key(int sdlKey, int modifiers) {
    Acted();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sdlKey;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKey);
    e.key.keysym.mod = static_cast<Uint16>(modifiers);
    SDL_PushEvent(&e);
    Step();
    // The same event is reused, so the release carries the key and modifiers of the press.
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    Step();
}

// Pushes all the keys down before running a frame, so they count as held together, and releases
// them together afterwards. Two keys held for 30 frames take 31 frames: 30 down and 1 for the
// release. A count below 1 still holds for one frame.
void PlaythroughPlayer::HoldKeys(const std::vector<int>& sdlKeys, int frames) {
    Acted();
    SDL_Event e{};
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        for (int key : sdlKeys) {
            e.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            SDL_PushEvent(&e);
        }
        Steps(type == SDL_KEYDOWN ? std::max(frames, 1) : 1);
    }
}

// Takes a control path such as "dpad/left". Without a pad, or with an unknown path, the gtest
// assertion fails and leaves this method only; the caller carries on.
void PlaythroughPlayer::PadButton(const char* control) {
    Engine::InputControl* button = _pad ? _pad->Control(control) : nullptr;
    ASSERT_NE(button, nullptr) << control;
    Acted();
    Engine::InputSystem::Press(*button);
    Step();
    Engine::InputSystem::Release(*button);
    Step();
}

// Clicks the centre of a UI rectangle, or the projected position of a world object. The target
// must not be null; Press checks that beforehand. The step function passed on makes frames run
// through it count towards the patience for waits.
void PlaythroughPlayer::Click(GameObject* target) {
    Acted();
    Platform::Vector2 at;
    if (auto* rect = target->GetComponent<Engine::UI::RectTransform>()) {
        at = rect->ScreenRect().Center();
    } else {
        // A thing in the world, seen through the main camera.
        Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr) << target->Name() << " has no place on screen";
        at = camera->WorldToScreenPoint(target->GetTransform().Position()).XY();
    }
    QOVATest::ClickAtPixel(_app, at, [this] { Step(); });
}

// Tells whether the player can see that the focus is on this object. Both the target and the
// current selection go through SelectableOf, so a parent and its inner control count as the same
// thing.
bool PlaythroughPlayer::Framed(GameObject* object) {
    EventSystem* events = EventSystem::Current();
    Selectable* s = SelectableOf(object);
    if (!events || !OnScreen(s) || SelectableOf(events->CurrentSelectedGameObject()) != s) return false;
    // A world object (a place on the map) shows its own mark when focused.
    auto* rect = s->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return true;
    // Layout is brought up to date first, because the rectangle and the draw lists read below
    // could otherwise be from before the last change.
    Engine::UI::Canvas::ForceUpdateCanvases();
    Engine::UI::Graphic* face = s->targetGraphic.Get();
    if (!face) face = s->GetComponent<Engine::UI::Graphic>();
    const Platform::Rect screen{0, 0, static_cast<float>(Engine::Graphics::ScreenWidth()),
                                static_cast<float>(Engine::Graphics::ScreenHeight())};
    const Platform::Rect area = rect->ScreenRect();
    // A control that only touches an edge counts as outside. On a screen 1920 wide, one starting
    // at x 1920 is out and one starting at 1919 is still in.
    if (area.xMax() <= screen.xMin() || area.xMin() >= screen.xMax() || area.yMax() <= screen.yMin() ||
        area.yMin() >= screen.yMax())
        return false;
    // The frame is drawn around a control whose face its canvas drew (not one faded out or clipped away).
    for (Engine::UI::Canvas* canvas : Engine::UI::Canvas::ActiveRootCanvases()) {
        // A canvas with no frame width draws no focus frame, so finding the control on it would
        // prove nothing.
        if (canvas->focusFrameWidth <= 0) continue;
        for (const auto& item : canvas->DrawList()) {
            // An item matches if it is the control's face or sits on the control's own object. The
            // first match decides the result: nearly transparent or clipped to nothing means not
            // framed.
            if (item.graphic != face && item.graphic->GetGameObject() != s->GetGameObject()) continue;
            if (item.alpha <= 0.05f) return false;
            if (item.clipScreen && (item.clipScreen->width <= 0 || item.clipScreen->height <= 0)) return false;
            return true;
        }
    }
    return false;
}

// Moves the focus with real key or pad presses. Each round finds the shortest route over the
// screen's navigation, makes only its first move and plans again, since a press may change the
// screen or land elsewhere. It gives up when no route exists or after 40 rounds.
bool PlaythroughPlayer::Focus(GameObject* target) {
    EventSystem* events = EventSystem::Current();
    Selectable* goal = SelectableOf(target);
    if (!events || !OnScreen(goal)) return false;
    // The moves a player has: the four arrows (the d-pad), and with a keyboard Tab and Shift+Tab.
    const int moves = _hands == Hands::Gamepad ? 4 : 6;
    auto move = [&](int how) {
        static const int keys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_TAB, SDLK_TAB};
        static const char* pads[] = {"dpad/left", "dpad/right", "dpad/up", "dpad/down"};
        if (_hands == Hands::Gamepad)
            PadButton(pads[how]);
        else
            Key(keys[how], how == 5 ? KMOD_LSHIFT : 0);
    };
    // Where each move leads from a control, as the screen's own navigation has it.
    auto next = [&](Selectable* at, int how, const std::vector<Selectable*>& order) -> Selectable* {
        switch (how) {
        case 0: return at->FindSelectableOnLeft();
        case 1: return at->FindSelectableOnRight();
        case 2: return at->FindSelectableOnUp();
        case 3: return at->FindSelectableOnDown();
        default: {
            auto it = std::find(order.begin(), order.end(), at);
            if (it == order.end() || order.empty()) return nullptr;
            const auto n = static_cast<long>(order.size());
            // Adding n before the remainder keeps the index from going negative, so Tab order
            // wraps both ways. With five controls, Shift+Tab from index 0 gives (0 - 1 + 5) % 5 =
            // 4, and Tab from index 4 gives (4 + 1 + 5) % 5 = 0.
            const long i = ((it - order.begin()) + (how == 4 ? 1 : -1) + n) % n;
            return order[static_cast<std::size_t>(i)];
        }
        }
    };
    for (int attempt = 0; attempt < 40; ++attempt) {
        GameObject* selected = events->CurrentSelectedGameObject();
        Selectable* from = SelectableOf(selected);
        if (from == goal) return true;
        if (!OnScreen(from) || !Engine::UI::ModalPanel::Allows(from->GetGameObject())) {
            // The focus rests on nothing a player can press: an arrow (or Tab) brings it back to the screen.
            bool found = false;
            // Tries down, up, left, right and then Tab, stopping at the first that lands on a
            // pressable control. The pad skips Tab through the check against moves.
            for (int how : {3, 2, 0, 1, 4}) {
                if (how >= moves) continue;
                move(how);
                Selectable* now = SelectableOf(events->CurrentSelectedGameObject());
                if (OnScreen(now) && Engine::UI::ModalPanel::Allows(now->GetGameObject())) {
                    found = true;
                    break;
                }
            }
            if (!found) return false;
            continue;
        }
        // The shortest way along the screen's own neighbours.
        const std::vector<Selectable*> order = moves > 4 ? EventSystem::ReadingOrder() : std::vector<Selectable*>{};
        // Breadth-first search: each control reached stores the one before it and the move that
        // led there. Being in the map also marks it as visited, so loops in the navigation end.
        std::map<Selectable*, std::pair<Selectable*, int>> cameFrom;
        std::deque<Selectable*> open{from};
        // The start has no predecessor, and that null is what stops the walk back below.
        cameFrom[from] = {nullptr, -1};
        while (!open.empty() && !cameFrom.count(goal)) {
            Selectable* at = open.front();
            open.pop_front();
            for (int how = 0; how < moves; ++how)
                if (Selectable* to = next(at, how, order); to && !cameFrom.count(to)) {
                    cameFrom[to] = {at, how};
                    open.push_back(to);
                }
        }
        if (!cameFrom.count(goal)) return false;
        int first = -1;
        // Walks from the goal back to the start, so the last value stored is the first move to
        // make. If right (1) and then down (3) lead to the goal, first becomes 3 and then 1, and
        // right is pressed. The goal is not the start here, so at least one move is found.
        for (Selectable* at = goal; cameFrom[at].first; at = cameFrom[at].first) first = cameFrom[at].second;
        move(first);
    }
    // The fortieth move has not been checked by the loop, so the goal is tested once more.
    return SelectableOf(events->CurrentSelectedGameObject()) == goal;
}

// Waits up to 240 frames for the name to appear, then hands over to the other Press, which has its
// own 240 frames for the control to become pressable.
bool PlaythroughPlayer::Press(const std::string& name) {
    GameObject* target = nullptr;
    if (!StepUntil([&] { return (target = Find(name)) != nullptr; }, 240)) {
        ADD_FAILURE() << "no " << name << " on screen: " << Describe();
        return false;
    }
    return Press(target);
}

// Returns false after reporting a failure, so a caller can stop early. The mouse clicks directly,
// a wait button takes Submit without focus, and other controls must be focused and framed first.
bool PlaythroughPlayer::Press(GameObject* target) {
    if (!target) {
        ADD_FAILURE() << "nothing to press; on screen: " << Describe();
        return false;
    }
    // A control that is still coming on screen (a panel sliding in, a button enabled by a choice); one
    // that goes meanwhile (its screen left) is not pressed.
    const Engine::ObjectRef<GameObject> alive(target);
    // The name is copied while the object exists, because the failure message below may be written
    // after it is gone.
    const std::string name = target->Name();
    // The reference is tested first, so the raw pointer is not used once the object has been
    // destroyed.
    if (!StepUntil([&] { return alive && OnScreen(SelectableOf(target)) && Engine::UI::ModalPanel::Allows(target); }, 240)) {
        ADD_FAILURE() << name << (alive ? " never became pressable" : " went before it could be pressed")
                      << "; on screen: " << Describe();
        return false;
    }
    if (_hands == Hands::Mouse) {
        Click(target);
        Steps(kSettleFrames);
        return true;
    }
    // A wait shows no control to move to: Submit goes on, wherever the focus is.
    if (auto* wait = dynamic_cast<Engine::UI::Button*>(SelectableOf(target)); wait && wait->endsWaitOnSubmit) {
        // Submit goes to the wait in front and not to a chosen target, so the press is held back
        // until that wait is the one asked for.
        if (!StepUntil([&] { return WaitInFront() == target; }, 60)) {
            ADD_FAILURE() << target->Name() << " is a wait that never came in front; on screen: " << Describe();
            return false;
        }
        Tap();
        Steps(kSettleFrames);
        return true;
    }
    // Reaching a control this way tests the screen's navigation too: a button that no arrow or Tab
    // leads to fails here even though a mouse could click it.
    if (!Focus(target)) {
        ADD_FAILURE() << "the " << HandsName(_hands) << " cannot reach " << target->Name() << "; on screen: " << Describe();
        return false;
    }
    // A player presses only what they see framed.
    if (!StepUntil([&] { return Framed(target); }, 10)) {
        ADD_FAILURE() << "the focus is on " << target->Name() << " but no frame shows it; on screen: " << Describe();
        return false;
    }
    // A text field reached by the focus is already taking the keys.
    auto* field = target->GetComponent<Engine::UI::InputField>();
    if (!(field && field->IsFocused())) Confirm();
    Steps(kSettleFrames);
    return true;
}

// Presses without choosing a target: a click in the middle of the window, Return, or the pad's
// south button. If a wait was in front, it then checks that the wait took the press. With no wait
// the input is still sent, but nothing is checked.
void PlaythroughPlayer::Tap() {
    GameObject* wait = WaitInFront();
    auto* waitButton = wait ? wait->GetComponent<Engine::UI::Button>() : nullptr;
    // The press may destroy the wait, so it is held by a reference that can be tested afterwards.
    // The press count is taken now for the same comparison.
    const Engine::ObjectRef<Engine::UI::Button> waiting(waitButton);
    const int pressesBefore = waitButton ? waitButton->Presses() : 0;
    switch (_hands) {
    case Hands::Mouse: {
        Acted();
        SDL_Event e{};
        int ww = 0, wh = 0;
        if (SDL_Window* window = _app.Window()) SDL_GetWindowSize(window, &ww, &wh);
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.clicks = 1;
        // SDL mouse events use window coordinates, so the centre comes from the window's size and
        // not the rendering size.
        e.button.x = ww / 2;
        e.button.y = wh / 2;
        SDL_PushEvent(&e);
        Step();
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        Step();
        break;
    }
    case Hands::Keyboard: Key(SDLK_RETURN); break;
    case Hands::Gamepad: PadButton("buttonSouth"); break;
    }
    // A wait that was in front took the press (or went away with it).
    if (waiting && waiting->Presses() == pressesBefore && WaitInFront() == waiting->GetGameObject())
        ADD_FAILURE() << "the wait " << waiting->GetGameObject()->Name() << " ignored the " << HandsName(_hands) << "'s "
                      << (_hands == Hands::Mouse ? "click" : "Submit") << "; on screen: " << Describe();
}

// Makes a broad gesture without aiming at a control: a drag for the mouse, a stick movement and a
// button for the pad, or left, right and Return for the keyboard.
void PlaythroughPlayer::Sweep() {
    switch (_hands) {
    case Hands::Mouse: {
        int ww = 0, wh = 0;
        if (SDL_Window* window = _app.Window()) SDL_GetWindowSize(window, &ww, &wh);
        auto send = [&](Uint32 type, int x, int y) {
            SDL_Event e{};
            e.type = type;
            if (type == SDL_MOUSEMOTION) {
                e.motion.x = x;
                e.motion.y = y;
                e.motion.state = SDL_BUTTON_LMASK;
            } else {
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.button.clicks = 1;
                e.button.x = x;
                e.button.y = y;
            }
            SDL_PushEvent(&e);
            Step();
        };
        Acted();
        // The drag starts a little below the middle and rises as it crosses. In a 1000 by 1000
        // window it goes from (200, 550) to (800, 450) in twelve moves, the first ending at (250,
        // 542) through integer division.
        const int y = wh / 2 + wh / 20;
        send(SDL_MOUSEMOTION, ww / 5, y);
        send(SDL_MOUSEBUTTONDOWN, ww / 5, y);
        for (int i = 1; i <= 12; ++i) send(SDL_MOUSEMOTION, ww / 5 + (ww * 3 / 5) * i / 12, y - wh / 10 * i / 12);
        send(SDL_MOUSEBUTTONUP, ww * 4 / 5, y - wh / 10);
        break;
    }
    case Hands::Gamepad: {
        if (!_pad) break;
        Acted();
        // Pushes the stick left, then right and slightly up, then back to the centre, 20 frames
        // each, so the stick is at rest before the button is pressed.
        for (Platform::Vector2 to : {Platform::Vector2{-1, 0}, Platform::Vector2{1, 0.2f}, Platform::Vector2{0, 0}}) {
            Engine::InputSystem::QueueValue(_pad->LeftStick(), to);
            Steps(20);
        }
        PadButton("buttonSouth");
        break;
    }
    case Hands::Keyboard:
        Key(SDLK_LEFT);
        Key(SDLK_RIGHT);
        Key(SDLK_RETURN);
        break;
    }
}

// Drags between two points given in rendering pixels with y counted from the bottom. It sends
// mouse events whatever hands the player has. Each event gets its own frame, and twelve moves in
// between let the game see a path and not a jump.
void PlaythroughPlayer::Drag(float fromX, float fromY, float toX, float toY) {
    int ww = Engine::Graphics::ScreenWidth(), wh = Engine::Graphics::ScreenHeight();
    if (SDL_Window* window = _app.Window()) SDL_GetWindowSize(window, &ww, &wh);
    // The window and the rendering surface may differ in size, so points are scaled. Without a
    // window both sizes are equal and the scale is 1.
    const float sx = Engine::Graphics::ScreenWidth() > 0 ? static_cast<float>(ww) / Engine::Graphics::ScreenWidth() : 1;
    const float sy = Engine::Graphics::ScreenHeight() > 0 ? static_cast<float>(wh) / Engine::Graphics::ScreenHeight() : 1;
    auto send = [&](Uint32 type, float px, float py) {
        const int x = static_cast<int>(px * sx);
        // SDL counts y from the top, so it is flipped before scaling. With a 1920 by 1080 surface
        // in a 960 by 540 window, the point (960, 270) becomes (480, 405).
        const int y = static_cast<int>((Engine::Graphics::ScreenHeight() - py) * sy);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = type == SDL_MOUSEMOTION ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
        Step();
    };
    Acted();
    send(SDL_MOUSEMOTION, fromX, fromY);
    send(SDL_MOUSEBUTTONDOWN, fromX, fromY);
    for (int i = 1; i <= 12; ++i) send(SDL_MOUSEMOTION, fromX + (toX - fromX) * i / 12, fromY + (toY - fromY) * i / 12);
    send(SDL_MOUSEBUTTONUP, toX, toY);
}

// Does nothing without a pad. The stick is centred afterwards and given one more frame, so the
// release is processed before the next action.
void PlaythroughPlayer::HoldStick(float x, float y, int frames) {
    if (!_pad) return;
    Acted();
    Engine::InputSystem::QueueValue(_pad->LeftStick(), Platform::Vector2{x, y});
    Steps(frames);
    Engine::InputSystem::QueueValue(_pad->LeftStick(), Platform::Vector2{0, 0});
    Step();
}

// Differs from HoldStick in that the button goes down and up while the stick is still pulled;
// centring it earlier would lose the aim the press depends on.
void PlaythroughPlayer::PullStickAndPress(float x, float y, int frames) {
    if (!_pad) return;
    Acted();
    Engine::InputSystem::QueueValue(_pad->LeftStick(), Platform::Vector2{x, y});
    Steps(frames);
    PadButton("buttonSouth");
    Engine::InputSystem::QueueValue(_pad->LeftStick(), Platform::Vector2{0, 0});
    Step();
}

// Mouse hands also use Return here, as only the pad is treated apart.
void PlaythroughPlayer::Confirm() {
    if (_hands == Hands::Gamepad)
        PadButton("buttonSouth");
    else
        Key(SDLK_RETURN);
}

void PlaythroughPlayer::Back() {
    if (_hands == Hands::Gamepad)
        PadButton("buttonEast");
    else
        Key(SDLK_ESCAPE);
}

// Sends finished text as SDL's text input event, not as key presses. One event holds a fixed
// buffer, and the copy cuts longer text to fit with its terminating zero.
void PlaythroughPlayer::TypeText(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
    SDL_PushEvent(&e);
    Acted();
    Step();
}

void PlaythroughPlayer::Type(const std::string& text) {
    TypeText(text);
    Key(SDLK_RETURN);
}

// Meant to be called repeatedly; it counts calls, not frames. The first call on a new screen sets
// the count to 0, the next to 1, and the third to 2, which takes the picture. Later calls pass 2,
// so they don't trigger it again.
void PlaythroughPlayer::PhotographOnceSettled() {
    // Settled is waiting for the player: a wait in front, or a control of the screen's own to press.
    bool waiting = WaitInFront() != nullptr;
    for (GameObject* control : Controls())
        if (auto* s = control->GetComponent<Selectable>(); s && !s->reachedLast) waiting = true;
    // A screen being left under the loading screen waits for nobody.
    if (Top* top = Top::Instance(); top && top->IsChangingScene()) waiting = false;
    // An empty name stands for not waiting. It also differs from the last screen's name, so an
    // interruption restarts the count.
    const std::string screen = waiting ? ScreenName() : std::string();
    _settledCalls = screen == _settlingScreen ? _settledCalls + 1 : 0;
    _settlingScreen = screen;
    if (_settledCalls == 2 && !screen.empty()) Photograph(screen);
}

// Takes one picture for each screen name, since the set refuses a name already in it. The number
// rises only for new screens, so the files sort in the order the screens were met: the mouse's
// first is playthrough_mouse_01_ followed by the screen name.
void PlaythroughPlayer::Photograph(const std::string& screen) {
    if (!_photographed.insert(screen).second) return;
    char number[16];
    std::snprintf(number, sizeof number, "%02d", ++_shotNumber);
    const std::string name = std::string("playthrough_") + HandsName(_hands) + "_" + number + "_" + screen;
    Screen::Shot(_shotTag + name);
    std::error_code ec;
    // A failed copy is ignored through the error code, so it neither throws nor keeps onNewScreen
    // from being called.
    std::filesystem::copy_file(Screen::ShotPath(_shotTag + name), std::filesystem::path(_shotFolder) / (name + ".png"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (onNewScreen) onNewScreen(screen);
}

} // namespace QOVATest
