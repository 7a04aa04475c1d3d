/*
 * Declares the lobby's scene root: one Parts bundle holds the scene's widgets, and the members
 * below it hold the state that the click handlers and the two coroutines share. That state is the
 * selected and hovered slot, the bell count, the megaphone price, the looping sounds and the event
 * subscriptions. Public methods take the button presses and answer what should be visible, while
 * the private ones do the work behind them. Several getters compute their answer from a handle
 * instead of a stored flag, so the handle is the single source for that fact.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "platform/Math.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
// Bare declarations are enough because the header uses these types through pointers, references
// and smart references. Code that calls into them must include their own headers.
class Animation;
class GameObject;
class Light2D;
class Transform;
namespace UI {
class Label;
}
} // namespace Engine

namespace QOVA {

class BelvyMessageTitle;
class SceneCharacter;
class UIButton;
class LobbyTimer;
class UILobbyClock;
class UIPhoneAFriendMenu;
class UISpeechBubble;
class UISelectableCandidate;

namespace Model {
class Character;
}

// The agency's lobby: the waiting clients in their slots, their arrival through the door, the timed
// queue after the first date, and the lobby's extras (megaphone, panic alarm, bell and telephone).
class LobbySubSceneRoot : public SubSceneRoot {
public:
    // The {0} is a positional placeholder: formatting with 2 gives
    // "characterAnim_enter_lobby_client2".
    static constexpr const char* EnterClipFormat = "characterAnim_enter_lobby_client{0}";
    static constexpr const char* SelectedClip = "characterAnim_selected";
    static constexpr const char* PresentExpression = "happy player";
    static constexpr int BellRingsForSecret = 8;
    static constexpr float DoorSwingSeconds = 0.75f;
    static constexpr const char* BellClip = "LobbyBellRing";
    static constexpr const char* PhoneClip = "LobbyPhoneRing";
    static constexpr const char* PanicPressClip = "LobbyPanicButtonPress";
    static constexpr const char* PanicBlinkingClip = "LobbyPanicButtonBlinking";
    // The scene's global light, which the panic alarm tints.
    static constexpr const char* GlobalLightName = "GlobalLight2D";

    // Plain pointers, null until filled in. A slot has no destructor, so it deletes nothing, and
    // copying one copies the pointers but not the widgets.
    struct Slot {
        SceneCharacter* character = nullptr;
        UIButton* button = nullptr;
        UISpeechBubble* bubble = nullptr;
        // The pad's first focus: only the highest occupied slot's is on.
        UISelectableCandidate* focusCandidate = nullptr;
    };
    // Everything the scene root needs handed to it through SetParts(). The pointers start as null,
    // so a missing widget is a state to check for before use.
    struct Parts {
        std::vector<Slot> slots;
        UIButton* continueButton = nullptr;
        BelvyMessageTitle* belvyMessage = nullptr;
        UIButton* backButton = nullptr;
        UIButton* locationsButton = nullptr;
        UIButton* phoneAFriendButton = nullptr;
        UIPhoneAFriendMenu* phoneAFriendMenu = nullptr;
        Engine::Transform* door = nullptr;
        UILobbyClock* lobbyClock = nullptr;
        LobbyTimer* lobbyTimer = nullptr;
        // The clips of the bell, the telephone and the panic button, each restarted when pressed.
        Engine::Animation* sceneBellAnimation = nullptr;
        Engine::Animation* scenePhoneAnimation = nullptr;
        Engine::Animation* scenePanicButtonAnimation = nullptr;
        Engine::GameObject* panicButton = nullptr;
        // Opaque, with full red and a quarter of green and blue.
        Platform::Color alarmLightColor{1, 0.25f, 0.25f, 1};
        float alarmLightIntensity = 0.65f;
        Engine::GameObject* megaphoneButton = nullptr;
        Engine::UI::Label* megaphoneCostLabel = nullptr;
        UIButton* bellButton = nullptr;
        UIButton* phoneButton = nullptr;
        int megaphoneCost = 50;
    };
    void SetParts(const Parts& parts);

    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void SceneEnd() override;
    // Answers true from the start, so code that polls this root for loading has nothing to wait
    // for.
    bool IsLoaded() override { return true; }

    void LoadLobby(bool enforceMinimumTimer, int additionalNewCharacters);

    void CharacterButtonClicked(int index);
    void CharacterButtonSelected(int index);
    void DeselectClicked();
    void ContinueButtonClicked();
    void OnBack();
    void TriggerMegaphone();
    void TriggerPhoneAFriend();
    void ScenePanicAlarmButtonClicked();
    void SceneBellButtonClicked();
    void ScenePhoneButtonClicked();
    void LocationsButtonClicked();
    void ResetCharacters();
    // The door swings open or shut about its hinge; both return how long that takes.
    float OpenDoor();
    float CloseDoor();

    bool ShouldShowMegaphoneButton() const;
    bool ShouldShowPanicButton() const;
    bool ShouldShowLobbyClockCountdown() const;
    // Online play unlocked and the player signed up.
    bool ShouldShowPhoneAFriendButton() const;
    bool IsPhoneFriendMenuActive() const;
    bool PlayedEnterAnimations() const { return _playedEnterAnimations; }
    // No separate flag exists for the alarm: it counts as on exactly while its looping sound
    // plays, so stopping that sound also changes this answer.
    bool IsPanicAlarmOn() const { return _panicAlarmLoopSFX.IsPlaying(); }
    int SelectedSlot() const { return _selectedSlot; }
    int HoveredSlot() const { return _hoveredSlot; }
    int BellSequenceCounter() const { return _bellSequenceCounter; }
    int MegaphoneCost() const { return _megaphoneCost; }
    // Computed from the routine's handle, so it turns false when the routine ends, with nothing to
    // reset by hand.
    bool IsQueueRoutineRunning() const { return !_queueRoutine.IsDone(); }
    // Returns a reference to the member, not a copy, so it must not be kept beyond the life of
    // this object.
    const Parts& GetParts() const { return _parts; }
    UILobbyClock* Clock() const { return _parts.lobbyClock; }
    LobbyTimer* Gauge() const { return _parts.lobbyTimer; }
    // May be null, since the reference starts empty; check it before use.
    Engine::Light2D* GlobalLight() const { return _globalLight.Get(); }

    // The speech text a selected client says about themself, and the bubble's three icons.
    static std::string SpeechTextFor(const Model::Character& client);
    // Static like the speech text, these three work from the number alone and cannot depend on the
    // selected slot or other scene state.
    static std::string AffluenceIcon(int affluence);
    static std::string GenderIcon(int gender);
    static std::string SexualityIcon(int attractedTo);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine WalkIn();
    Engine::Routine QueueRoutine();
    void StartWalkIn();
    void EnableControls();
    void DisableControls();
    void AfterTutorial();
    void ShowHostessTitle();
    void PhoneAFriendClosed();
    void FriendChosen(const std::shared_ptr<Model::Character>& client);
    void UpdateMegaphone();
    void SelectCharacter(int index);
    void DeselectCharacter(int slot, bool showTitle);
    void PointAtCharacter(int index);
    void ShowSlotButtons();
    void RemoveTextSymbols();
    void ShowClockOrDashes();
    float SwingDoor(float degrees, bool opening);
    static void Restart(Engine::Animation* animation, const char* clip);
    void LightTheAlarm();
    void DimTheAlarm(float seconds);
    int LobbySize() const;
    // The two static overloads differ in pointer type alone, so passing a bare nullptr is
    // ambiguous and does not compile; a typed pointer picks the right one.
    static void Show(UIButton* button, bool visible);
    static void Show(Engine::GameObject* object, bool visible);
    bool IsVisible(Engine::GameObject* object) const;

    Parts _parts;
    // MegaphoneCost() reads this member, not the field of the same meaning in _parts. Both start
    // at 50, so a change to one must be carried to the other.
    int _megaphoneCost = 50;
    // -1 means no slot, because 0 is a valid index. Test for it before indexing _parts.slots; the
    // same holds for _hoveredSlot.
    int _selectedSlot = -1;
    int _hoveredSlot = -1;
    int _newCharacters = 0;
    bool _playedEnterAnimations = false;
    int _bellSequenceCounter = 0;
    Engine::RoutineHandle _queueRoutine;
    Engine::RoutineHandle _walkInRoutine;
    Engine::SoundHandle _selectedClientLoopSFX;
    Engine::SoundHandle _panicAlarmLoopSFX;
    // Kept in a list, unlike the two friend subscriptions below, so clearing it destroys these
    // subscriptions together.
    std::vector<Engine::Subscription> _controls;
    Engine::ObjectRef<Engine::Light2D> _globalLight;
    bool _lookedForLight = false;
    Engine::Subscription _friendMenuClosed;
    Engine::Subscription _friendChosen;
};

} // namespace QOVA
