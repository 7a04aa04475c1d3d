/*
 * Switches lamp sprites in patterns driven by one routine at a time. SetState stops the running
 * routine and starts the one for the new state, and each routine first turns all the lamps off so
 * that nothing is left over from the last pattern. The lamps must be given through SetLights
 * before any pattern can show.
 */
#include "minigames/topics/WheelOfMisfortuneLightAnimator.h"

#include "engine/Wait.h"
#include "engine/ui/Image.h"

namespace QOVA {

// Lamps without an image are skipped, so a group may be partly filled or empty.
void WheelOfMisfortuneLightAnimator::SetGroupState(LightGroup& group, bool on) {
    for (IndividualLightConfig& light : group.LightsInGroup)
        if (light.TargetImage) light.TargetImage->sprite = on ? light.OnSprite : light.OffSprite;
}

// An index outside the side groups is ignored.
void WheelOfMisfortuneLightAnimator::SetSideLightState(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(_sideLightGroups.size())) return;
    SetGroupState(_sideLightGroups[static_cast<std::size_t>(index)], on);
}

void WheelOfMisfortuneLightAnimator::TurnAllLightsOff() {
    for (LightGroup& group : _sideLightGroups) SetGroupState(group, false);
    SetGroupState(_topMiddleLight, false);
    SetGroupState(_bottomMiddleLight, false);
}

void WheelOfMisfortuneLightAnimator::TurnAllLightsOn() {
    for (LightGroup& group : _sideLightGroups) SetGroupState(group, true);
    SetGroupState(_topMiddleLight, true);
    SetGroupState(_bottomMiddleLight, true);
}

void WheelOfMisfortuneLightAnimator::Setup() {
    StopRoutine(_routine);
    _routine = {};
    // Result serves as the idle state here, with no routine running and the lamps dark. A
    // following SetState to Attract or Spinning therefore counts as a change, while one to Result
    // returns early.
    _currentState = LightState::Result;
    TurnAllLightsOff();
}

void WheelOfMisfortuneLightAnimator::SetState(LightState state) {
    // Asking again for Attract or Result leaves the running pattern undisturbed in mid-step;
    // Spinning is let through and restarts.
    if (state == _currentState && state != LightState::Spinning) return;
    // The old routine must end first, or two of them would write to the same lamps.
    StopRoutine(_routine);
    _routine = {};
    _currentState = state;
    // The state is recorded even while the component is inactive, but no routine starts.
    if (!IsActiveAndEnabled()) return;
    switch (state) {
    case LightState::Attract:
        _routine = StartRoutine(AttractRoutine());
        break;
    case LightState::Spinning:
        _routine = StartRoutine(SpinningRoutine());
        break;
    case LightState::Result:
        _routine = StartRoutine(ResultRoutine());
        break;
    }
}

Engine::Routine WheelOfMisfortuneLightAnimator::AttractRoutine() {
    // The first half of the list is one side and the second half the other. With 8 groups the
    // steps light 0 and 4, 1 and 5, 2 and 6, 3 and 7; with an odd count the last group is not part
    // of the chase.
    const int half = static_cast<int>(_sideLightGroups.size()) / 2;
    TurnAllLightsOff();
    SetGroupState(_topMiddleLight, true);
    // Runs until SetState or Setup stops it. With 4 steps a side a round takes 6 waits, counting
    // the top and bottom lamps, or 1.2 seconds at 0.2 each.
    while (true) {
        co_await Engine::Wait::Seconds(_attractFlashSpeed);
        SetGroupState(_topMiddleLight, false);
        // Down both sides at once, then the bottom lamp, then back to the top.
        for (int k = 0; k < half; ++k) {
            SetSideLightState(k, true);
            SetSideLightState(half + k, true);
            co_await Engine::Wait::Seconds(_attractFlashSpeed);
            SetSideLightState(k, false);
            SetSideLightState(half + k, false);
        }
        SetGroupState(_bottomMiddleLight, true);
        co_await Engine::Wait::Seconds(_attractFlashSpeed);
        SetGroupState(_bottomMiddleLight, false);
        SetGroupState(_topMiddleLight, true);
    }
}

// Sets a steady picture once and then idles frame by frame until it is stopped.
Engine::Routine WheelOfMisfortuneLightAnimator::SpinningRoutine() {
    TurnAllLightsOff();
    SetGroupState(_topMiddleLight, true);
    while (true) co_await Engine::Wait::NextFrame();
}

// The lamps stay dark for the first interval and then swap between two halves for ever.
Engine::Routine WheelOfMisfortuneLightAnimator::ResultRoutine() {
    TurnAllLightsOff();
    bool odd = true;
    while (true) {
        co_await Engine::Wait::Seconds(_resultFlashSpeed);
        SetGroupState(_topMiddleLight, odd);
        SetGroupState(_bottomMiddleLight, !odd);
        // While odd is true the groups 1, 3, 5 light up together with the top lamp; on the next
        // flash it is 0, 2, 4 with the bottom lamp.
        for (int i = 0; i < static_cast<int>(_sideLightGroups.size()); ++i) SetSideLightState(i, (i % 2 == 1) == odd);
        odd = !odd;
    }
}

// Only stores the lamps; their sprites change the next time a state or a switch call writes to
// them.
void WheelOfMisfortuneLightAnimator::SetLights(std::vector<LightGroup> sideLightGroups, LightGroup topMiddleLight,
                                               LightGroup bottomMiddleLight) {
    _sideLightGroups = std::move(sideLightGroups);
    _topMiddleLight = std::move(topMiddleLight);
    _bottomMiddleLight = std::move(bottomMiddleLight);
}

// Both values are seconds per step, so a larger one is slower. The routines read them at each
// wait, so a change applies from the next step.
void WheelOfMisfortuneLightAnimator::SetFlashSpeeds(float attractFlashSpeed, float resultFlashSpeed) {
    _attractFlashSpeed = attractFlashSpeed;
    _resultFlashSpeed = resultFlashSpeed;
}

} // namespace QOVA
