#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

// A small state machine over clips. States have names ("Idle", "Fly", "End"...) and an
// optional clip; transitions go from one state (or from any state, with from "") to another
// when their trigger is set, their bool parameters match, and (with exit time) the state's
// clip has played through. A trigger stays set until a transition uses it.
class Animator : public Component {
public:
    struct Condition {
        std::string parameter; // a bool parameter
        bool value = true;
    };
    struct Transition {
        std::string from, to;
        std::string trigger; // none when empty
        std::vector<Condition> conditions;
        bool hasExitTime = false;
    };

    void AddState(const std::string& name, AnimationClipPtr clip = nullptr, float speed = 1);
    void AddTransition(Transition transition);
    void SetDefaultState(const std::string& name) { _defaultState = name; }
    // {"default": "Idle", "states": [{"name": "Idle", "clip": "address", "speed": 1}],
    //  "transitions": [{"from": "Idle", "to": "End", "trigger": "Finish", "bools": {"Caught": true},
    //                   "exitTime": false}]}
    bool LoadJson(const std::string& json, std::string* error = nullptr);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Jumps to a state at once.
    bool Play(const std::string& state);
    const std::string& CurrentState() const { return _current; }
    bool IsInState(const std::string& name) const { return _current == name; }
    // Time in the current state divided by its clip's length.
    float NormalizedTime() const;
    // Advances by `delta` (Update does this with the frame's scaled time).
    void Step(float delta);

    Event<const std::string&> OnStateEntered;
    Event<const AnimationEvent&> OnEvent;

protected:
    void Start() override;
    void Update() override;

private:
    struct State {
        AnimationClipPtr clip;
        float speed = 1;
    };
    bool Ready(const Transition& t) const;
    void Enter(const std::string& name);

    std::map<std::string, State> _states;
    std::vector<Transition> _transitions;
    std::map<std::string, bool> _bools;
    std::map<std::string, bool> _triggers;
    std::string _defaultState, _current;
    float _time = 0;
};

} // namespace Engine
