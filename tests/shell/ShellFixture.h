/*
 * Gives the shell tests a headless game with the persistent root in it, and doubles that write
 * down what happens to them. Roots, scene builders and the fake loading screen all append to one
 * journal, which the fixture clears before a test and its helpers search. A test registers scenes,
 * builds a set from their names and hands it to the change helper, which runs frames until the
 * change is over. The fixture must have set up the engine before the persistent root is created.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "engine/input/InputFixture.h"
#include "input/InputManager.h"
#include "shell/LoadingScreenControl.h"
#include "shell/PlayableSceneData.h"
#include "shell/SubSceneRoot.h"
#include "shell/Top.h"
#include "support/LogCapture.h"

namespace ShellTest {

// Every hook a test root receives, as "<scene>.<hook>".
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so every test file
    // that includes this header sees the same journal.
    static std::vector<std::string> journal;
    return journal;
}

// Puts the same recording on top of either kind of root. The label is the scene name that
// RegisterScene passes in.
template <class Base>
class RecordingRoot : public Base {
public:
    explicit RecordingRoot(std::string label) : _label(std::move(label)) {}
    // A test sets this to false to hold a change between loading and begin.
    bool loaded = true;
    // Passes the call on, as the base is what reaches the loaded callbacks. The three hooks below
    // only record, so the base's own work in them does not run in these tests.
    void SceneLoaded(int flow) override {
        Note("SceneLoaded");
        Base::SceneLoaded(flow);
    }
    void SceneActivatedBeforeBegin() override { Note("SceneActivatedBeforeBegin"); }
    void SceneBegin() override { Note("SceneBegin"); }
    void SceneEnd() override { Note("SceneEnd"); }
    bool IsLoaded() override { return loaded; }

private:
    void Note(const char* hook) { Journal().push_back(_label + "." + hook); }
    std::string _label;
};

// The recording roots differ only in type, which is what the lookups by exact type need to tell
// them apart.
class MainRoot : public RecordingRoot<QOVA::SceneRoot> {
    using RecordingRoot::RecordingRoot;
};
class DerivedMainRoot : public MainRoot {
    using MainRoot::MainRoot;
};
class SubRoot : public RecordingRoot<QOVA::SubSceneRoot> {
    using RecordingRoot::RecordingRoot;
};
class OtherSubRoot : public RecordingRoot<QOVA::SubSceneRoot> {
    using RecordingRoot::RecordingRoot;
};

// A loading screen that takes two frames to come in and to go, and counts as shown long enough after five.
class FakeLoadingScreen : public QOVA::LoadingScreenControl {
public:
    int shows = 0, hides = 0;
    // Clearing the hide frame lets the screen be shown again after a Hide; otherwise State would
    // go on answering from the old one.
    void Show(bool) override {
        ++shows;
        _shownAt = Engine::Time::FrameCount();
        _hiddenAt = -1;
        Journal().push_back("loading.Show");
    }
    void Hide() override {
        ++hides;
        _hiddenAt = Engine::Time::FrameCount();
        Journal().push_back("loading.Hide");
    }
    // Shown at frame 10, it is coming in during 10 and 11 and showing from 12. Hidden at 20, it is
    // going out during 20 and 21 and hidden from 22.
    QOVA::LoadingScreenState State() const override {
        long long now = Engine::Time::FrameCount();
        if (_shownAt < 0) return QOVA::LoadingScreenState::Hidden;
        if (_hiddenAt >= 0)
            return now - _hiddenAt >= 2 ? QOVA::LoadingScreenState::Hidden : QOVA::LoadingScreenState::TransitionOut;
        return now - _shownAt >= 2 ? QOVA::LoadingScreenState::Showing : QOVA::LoadingScreenState::TransitionIn;
    }
    // Shown at frame 10, this turns true at 15. Hide does not reset it; the next Show does.
    bool HasBeenShownForMinimumTime() const override {
        return _shownAt >= 0 && Engine::Time::FrameCount() - _shownAt >= 5;
    }

private:
    // Minus one means that it has not happened, since frame 0 could be a real time.
    long long _shownAt = -1;
    long long _hiddenAt = -1;
};

// A headless game with the persistent root, the holding scene and scenes registered by the test.
class ShellFixture : public EngineTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Journal().clear();
        // The holding scene is registered before the persistent root exists, so it is there for
        // the first change.
        Engine::SceneRegistry::Register("Empty", [](Engine::Scene&) {});
        top = QOVA::Top::Create();
        ASSERT_NE(top, nullptr);
    }
    // The root pointer is tested because this also runs when SetUp failed early. Scene names are
    // unregistered after the game is gone, so nothing can still be loading from them.
    void TearDown() override {
        if (top) top->SetLoadingScreen(nullptr);
        InputFixture::TearDown();
        for (const auto& name : _registered) Engine::SceneRegistry::Unregister(name);
    }

    // A scene holding one top-level object "<name>Root" with the given root component (or none),
    // then a second object; its build is journaled with the frame.
    template <class RootType = void>
    void RegisterScene(const std::string& name) {
        _registered.push_back(name);
        // The name is captured by value: the builder runs when the scene loads, long after the
        // caller's string may be gone.
        Engine::SceneRegistry::Register(name, [name](Engine::Scene& scene) {
            Journal().push_back(name + ".built@" + std::to_string(Engine::Time::FrameCount()));
            auto* object = Engine::GameObject::Create(name + "Root", scene);
            // Decided at compile time, so AddComponent is not instantiated with void for a scene
            // without a root.
            if constexpr (!std::is_void_v<RootType>) object->AddComponent<RootType>(name);
            Engine::GameObject::Create(name + "Other", scene);
        });
    }

    static std::shared_ptr<const QOVA::PlayableSceneData>
    Set(const std::string& name, std::vector<QOVA::SceneRef> scenes,
        std::shared_ptr<const QOVA::PlayableSceneData> parent = nullptr) {
        return std::make_shared<QOVA::PlayableSceneData>(name, std::move(scenes), std::move(parent));
    }

    // True says only that no change is running any more, within the frame limit. Whether the right
    // scenes came in is for the caller to check.
    bool ChangeAndWait(const std::shared_ptr<const QOVA::PlayableSceneData>& set, int maxFrames = 120) {
        top->ChangeScene(set);
        return app.RunUntil([&] { return !top->IsChangingScene(); }, maxFrames);
    }

    // Compares whole lines, unlike Matching, which takes a fragment anywhere in a line.
    static int CountOf(const std::string& line) {
        int n = 0;
        for (const auto& l : Journal()) n += l == line;
        return n;
    }
    // Gives the first match, or -1 for a missing line, which sorts before every real position.
    static int IndexOf(const std::string& line) {
        for (std::size_t i = 0; i < Journal().size(); ++i)
            if (Journal()[i] == line) return static_cast<int>(i);
        return -1;
    }
    static std::vector<std::string> Matching(const std::string& fragment) {
        std::vector<std::string> out;
        for (const auto& l : Journal())
            if (l.find(fragment) != std::string::npos) out.push_back(l);
        return out;
    }

    QOVA::Top* top = nullptr;

private:
    std::vector<std::string> _registered;
};

} // namespace ShellTest
