/*
 * Holds the state and the interface of the topic slot machine. A scene builder fills in a Parts
 * struct and hands it over with SetParts, followed by the numbers through SetTuning. The slots sit
 * below the game in the object tree and report back to it: a slot's button calls
 * ChooseConversationTopic with the type it shows. Random layouts are passed around as Grid values,
 * while the lamp, shuffle and row-opening work is split into routines that run over several frames
 * on the same lists and flags.
 */
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "minigames/topics/ConversationPicker2Lever.h"
#include "model/progression/ConversationType.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class BelvyMessageMultilineTitle;
class BelvyMessageTitle;
// Declared here without its header, because pointers are enough. The slot's source includes this
// header to reach the machine, so the two headers stay free of each other.
class ConversationPicker3Slot;
class UICheatButton;

// The designer's values of the topic slot machine, read from "ConversationPicker3MiniGame" in the tuning folder.
struct ConversationPicker3Tuning {
    std::int32_t numberOfShuffles = 3; // 1..3
    // Showing one new type takes both clips, so 0.12 means about 0.24 s for a type at speed 1, and
    // about 0.72 s for three types.
    float flipSeconds = 0.12f;         // each of the two flip clips, 0.05..1
    float spinSpeedModifier = 1;       // 0.25..4
    std::int32_t cheatCost = 10;
    std::int32_t timesCanCheat = 2; // -1 unlimited
    LeverTuning lever;

    static ConversationPicker3Tuning Load(const std::string& address = "tuning/ConversationPicker3MiniGame.json");
};

// The slot machine that picks the type of the next conversation: pull the lever, nine panels
// flip through random types, the middle row opens and the other two can be bought open.
class ConversationPicker3MiniGame : public MiniGameObject<MiniGameParams> {
public:
    using ConversationType = Model::ConversationType;
    using Grid = std::vector<ConversationType>;
    // Three rows of ROW_SIZE. The scene builder lays out its rows and columns with literal threes,
    // so changing these constants alone does not change the number of panels on screen.
    static constexpr int GRID_SIZE = 9;
    static constexpr int ROW_SIZE = 3;
    static constexpr float IntroDrop = 810;
    static constexpr const char* SpinLoopGroup = "conversation_picker_spinning_panels_loop";

    Engine::Event<ConversationType> OnConversationPicked;

    // Plain pointers into the object tree, which this struct does not own. The builder puts three
    // slots in each list, from left to right, and names them 0 to 8 from the top row down.
    struct Parts {
        std::vector<ConversationPicker3Slot*> topSlots, middleSlots, bottomSlots;
        Engine::GameObject* lightsLeftParent = nullptr;
        Engine::GameObject* lightsRightParent = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        BelvyMessageMultilineTitle* belvyMessageMultilineTitle = nullptr;
        Engine::UI::CanvasGroup* gameCanvasGroup = nullptr;
        ConversationPicker2Lever* lever = nullptr;
        Engine::UI::RectTransform* topicPickerTransform = nullptr;
        Engine::UI::RectTransform* machineTransform = nullptr;
        UICheatButton* unlockBottomCheatButton = nullptr;
        Engine::UI::Image* topChainImage = nullptr;
        Engine::UI::Image* bottomChainImage = nullptr;
    };
    // Copies the struct, so anything the builder adds to its own Parts afterwards does not arrive
    // here.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const ConversationPicker3Tuning& tuning);
    const ConversationPicker3Tuning& Tuning() const { return _tuning; }

    void Setup(const MiniGameParams& params) override;
    void Show(bool animate) override;
    void OnCheat() override;

    // Public because the click handler that ConversationPicker3Slot::SetType installs calls it,
    // with the type given to that SetType call.
    void ChooseConversationTopic(ConversationType type);
    void FillConversationTopicsList();
    void ChangeSlotTopic(ConversationPicker3Slot* slot, int shuffleIndex);
    void OnLeverPulled();
    void TweenMachineAndLever();
    void ShowChooseTopicBelvyMessage();
    void UnlockTopRowCheat();
    void TryUnlockBottomRowCheat();

    // One grid drawn from the unlocked types, no type twice in a row.
    static Grid DrawGrid(const std::vector<ConversationType>& unlocked);
    static bool TryPlaceTopicInSlots(ConversationType type, const std::vector<int>& shuffledSlotIndices, Grid& grid,
                                     std::vector<bool>& filled, std::vector<std::set<ConversationType>>& rowSets);
    static void PlaceTopic(ConversationType type, int slotIndex, Grid& grid, std::vector<bool>& filled,
                           std::vector<std::set<ConversationType>>& rowSets);

    const std::vector<Grid>& ConversationTopicsList() const { return _conversationTopicsList; }
    const std::vector<ConversationPicker3Slot*>& Slots() const { return _slots; }
    const std::vector<Engine::UI::Image*>& LightsLeft() const { return _lightsLeftList; }
    const std::vector<Engine::UI::Image*>& LightsRight() const { return _lightsRightList; }
    bool IsTopRowUnlocked() const { return _isTopRowUnlocked; }
    bool IsBottomRowUnlocked() const { return _isBottomRowUnlocked; }

protected:
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    // The frame's cheat hook stands for the top row. The bottom row has a button of its own in
    // Parts and goes through TryUnlockBottomRowCheat.
    void OnCheatApplied() override { UnlockTopRowCheat(); }

private:
    enum class Pattern { Trail, Alternating };
    void SetupLightsList(std::vector<Engine::UI::Image*>& list, Engine::GameObject* parent);
    static void TurnOffAllLights(std::vector<Engine::UI::Image*>& list);
    void StopLamps();
    void StartLampPattern(Pattern pattern);
    // The list comes in as a pointer, and a routine that waits between steps keeps just that
    // pointer. The list has to outlive the routine, as a member does and a caller's local would
    // not.
    Engine::Routine TrailRoutine(std::vector<Engine::UI::Image*>* lights);
    Engine::Routine AlternatingRoutine(std::vector<Engine::UI::Image*>* lights);
    Engine::Routine BlinkRoutine(float interval);
    Engine::Routine ShuffleRoutine();
    Engine::Routine RandomSlotStartRoutine();
    Engine::Routine FinishRoutine();
    // Takes the row by value, so the routine keeps its own copy of the list across its waits and a
    // caller may pass a temporary.
    Engine::Routine OpenRowRoutine(std::vector<ConversationPicker3Slot*> slots, Engine::UI::Image* chain);
    // Turns the row into buttons and waits for their animation.
    Engine::Routine RowToButtons(std::vector<ConversationPicker3Slot*> slots);
    static void BounceAppear(Engine::GameObject* object);
    static std::vector<ConversationType> UnlockedTypes();

    Parts _parts;
    ConversationPicker3Tuning _tuning;
    int _numberOfShuffles = 3;
    std::vector<ConversationPicker3Slot*> _slots;
    std::vector<Grid> _conversationTopicsList;
    std::vector<Engine::UI::Image*> _lightsLeftList, _lightsRightList;
    // Separate handles, so the left lamps, the right lamps and the blinking can be stopped
    // independently.
    Engine::RoutineHandle _leftLamps, _rightLamps, _blink;
    bool _isTopRowUnlocked = false;
    bool _isBottomRowUnlocked = false;
    Engine::Subscription _tapInput, _cheatAltInput;
};

} // namespace QOVA
