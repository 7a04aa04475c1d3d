#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Application;
class Gamepad;
class GameObject;
} // namespace Engine

namespace QOVATest {

// How the player holds the game: each press reaches the game only as that device's input.
enum class Hands { Mouse, Keyboard, Gamepad };
const char* HandsName(Hands hands);

// A player at the controls of the running game. Mouse presses are window events at the control's
// middle; keyboard and pad presses move the focus with the arrows and Tab (the pad's d-pad) along
// the screen's own navigation to the control (as a player who knows the screen would), and submit
// only once its focus frame shows on it. A wait (a line, "tap to continue") is gone on by Submit
// or a click, never waited out: a test that lets one stand for long fails, and so does a wait
// that ignores Submit. Nothing is called on a screen directly.
class PlaythroughPlayer {
public:
    // `shotTag` starts the name of each shot in the shared screenshot folder, so that runs of this
    // program side by side do not write over each other's pictures; the copies in `shotFolder` go without it.
    PlaythroughPlayer(Engine::Application& app, Hands hands, Engine::Gamepad* pad, std::string shotFolder,
                      std::string shotTag = {});

    Hands GetHands() const { return _hands; }
    // The pad after the game started again.
    void SetPad(Engine::Gamepad* pad) { _pad = pad; }
    // Presses the control on the object (a button, a toggle, a field): true once it was reached.
    bool Press(Engine::GameObject* target);
    // The object named so among the active controls on screen, or null.
    static Engine::GameObject* Find(const std::string& name);
    // Presses the control of that name, waiting a moment for it to come on screen.
    bool Press(const std::string& name);
    // "Go on" where the screen waits for any tap: a click in the middle, Return, or the pad's south button.
    // A wait in front (see WaitInFront) must end on it.
    void Tap();
    // The wait a click anywhere or Submit would end now (a line, "tap to continue"), or null.
    static Engine::GameObject* WaitInFront();
    // A stroke across the middle of the screen, as a player slices or drags: the mouse drags from left to
    // right; the pad sweeps its stick and presses south; the keyboard holds the arrows and presses Return.
    void Sweep();
    // A drag with the left mouse button between two points of the screen (renderer pixels, y up).
    void Drag(float fromX, float fromY, float toX, float toY);
    // Moves the pad's left stick to (x, y) and holds it there for `frames`, then lets it go back.
    void HoldStick(float x, float y, int frames);
    // Holds the pad's left stick at (x, y) for `frames`, presses south while it is still held, then lets go.
    void PullStickAndPress(float x, float y, int frames);
    // The pad's south button, or Return.
    void Confirm();
    // Escape, or the pad's east button.
    void Back();
    // Types into the focused field and ends the edit with Return (the keyboard, whatever the hands).
    void Type(const std::string& text);
    // Types into the focused field and leaves the edit open.
    void TypeText(const std::string& text);
    // One key of the keyboard, pressed and let go (SDL key code and modifiers).
    void PressKey(int sdlKey, int modifiers = 0) { Key(sdlKey, modifiers); }
    // Runs frames until the condition holds, at most `frames`: false when it never did.
    bool Wait(const std::function<bool()>& until, int frames = 900);
    void Frames(int count);

    // Photographs the screen when its name was not photographed yet (and always fails the test on
    // what the screen check finds); the pictures are also copied to the playthrough folder.
    void Photograph(const std::string& screen);
    const std::set<std::string>& Photographed() const { return _photographed; }
    // Photographs the screen by its name once it has stayed the same for a few calls (panels slid in)
    // while waiting for the player (a wait in front, or a control of the screen's own).
    void PhotographOnceSettled();
    // Called after a screen is photographed for the first time, with its name.
    std::function<void(const std::string&)> onNewScreen;

    // What is on screen: the scene root, the active sub-scene roots, the open panel, the focus and the
    // controls a player could press — for a failure message.
    static std::string Describe();
    // The screen's name for its picture: the active sub-scene roots (else the scene root), by type.
    static std::string ScreenName();
    // The control of that name a player can press now (on screen, interactable, not behind a panel), or null.
    static Engine::GameObject* Pressable(const std::string& name);
    // Whether a player can press the object's control now.
    static bool CanPress(Engine::GameObject* object);
    // The first control a player can press now whose name starts so, or null.
    static Engine::GameObject* PressableStartingWith(const std::string& prefix);
    // The active, interactable controls on screen.
    static std::vector<Engine::GameObject*> Controls();
    // Holds the keys (SDL key codes) down together for `frames`, then lets them go.
    void HoldKeys(const std::vector<int>& sdlKeys, int frames);
    // Whether the keyboard or pad player sees the focus frame on the object's control now.
    static bool Framed(Engine::GameObject* object);

private:
    bool Focus(Engine::GameObject* target);
    // Every frame the player lets pass goes through here: it watches for a wait left standing.
    void Step();
    void Steps(int count);
    bool StepUntil(const std::function<bool()>& until, int frames);
    void Acted() { _waitStood = 0; }
    void Key(int sdlKey, int modifiers = 0);
    void PadButton(const char* control);
    void Click(Engine::GameObject* target);

    Engine::Application& _app;
    Hands _hands;
    Engine::Gamepad* _pad;
    std::string _shotFolder;
    std::string _shotTag;
    std::set<std::string> _photographed;
    int _shotNumber = 0;
    std::string _settlingScreen;
    int _settledCalls = 0;
    // Frames a live wait has stood in front since the player last did something.
    int _waitStood = 0;
    bool _toldWaitStood = false;
};

} // namespace QOVATest
