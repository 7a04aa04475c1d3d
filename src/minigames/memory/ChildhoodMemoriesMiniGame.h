/*
 * Declares the pairs game together with its clouds and its tuning. The owner hands over the scene
 * pieces with SetParts and the values with SetTuning, then calls Setup and Show and waits for
 * OnComplete. Each cloud carries its topic and its icon, while the game holds the state of the
 * round: the first opened cloud, the attempts left and the result. The topic's number also picks
 * the rows of the client's lines in the spreadsheet table.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageTitle;
class DialoguePlayer;
class Earpiece;
class SpreadsheetTable;
class UIButton;
class UIResultLabel;
class UIStrikesDisplay;
struct ConversationCharacter;

// Unknown means the round is still running; OnCloudSelected accepts clicks only in that state.
QOVA_ENUM(ChildhoodMemoriesMiniGameResult, Fail = -1, Unknown = 0, Success = 1)
QOVA_ENUM(ChildhoodMemoriesTopic, Pets = 0, Vehicles = 1, Talent = 2, Nature = 3, Music = 4, Adventures = 5, School = 6,
          Sport = 7, Spooky = 8, Holiday = 9)

// One cloud hiding a memory; its icon shows once it is opened.
class ChildhoodMemoryCloud : public Engine::Component {
public:
    // Draws the topic's icon; the placeholder art gives each topic a colour and a caption.
    std::function<void(ChildhoodMemoryCloud&, ChildhoodMemoriesTopic)> iconPainter;
    // Switched on and off as a whole object, and IsIconShown reads that same state, so no separate
    // flag can drift from it.
    Engine::ObjectRef<Engine::GameObject> topicIcon;
    // The part that grows in at the start; it also pulses when the cloud has no button.
    Engine::ObjectRef<Engine::UI::RectTransform> backgroundRect;
    Engine::ObjectRef<UIButton> button;

    Engine::UI::RectTransform* BackgroundRect() const { return backgroundRect.Get(); }
    ChildhoodMemoriesTopic Topic() const { return _topic; }
    void SetTopic(ChildhoodMemoriesTopic topic);
    bool IsIconShown() const;
    void ShowIcon(bool shown);

private:
    ChildhoodMemoriesTopic _topic = ChildhoodMemoriesTopic::Pets;
};

// The designer's values of the memory pairs, read from "ChildhoodMemoriesMiniGame" in the tuning folder.
struct ChildhoodMemoriesTuning {
    // Counts of clouds, not of pairs: 6 clouds make 3 pairs.
    int easyCloudsCount = 6, mediumCloudsCount = 8, hardCloudsCount = 10; // 4..16, even
    std::string thinkingAnimationSpeech = "characterAnim_thinking_speech";
    std::string correctChoiceAnimationSpeech = "characterAnim_happy03_speech";
    std::string wrongChoiceAnimationSpeech = "characterAnim_disappointed01";
    // Added to the bubble's anchored y when the round is set up and subtracted when it ends.
    float speechBubbleOffsetY = 120;
    int timesCanCheat = 2;
    int cheatCost = 20;

    static ChildhoodMemoriesTuning Load(const std::string& address = "tuning/ChildhoodMemoriesMiniGame.json");
};

// Pairs of clouds hide childhood memories; the client tells each one through the earpiece.
class ChildhoodMemoriesMiniGame : public MiniGameObject<DialogueMiniGameParams> {
public:
    // Has to match the number of topics above, because SetupClouds casts 0 to TopicCount - 1
    // straight to the enum.
    static constexpr int TopicCount = 10;
    static constexpr int StartingAttempts = 3;
    // Follows the last topic's pair row, 3 * 9 + 3 = 30. This row and the next hold the two "try
    // again" lines.
    static constexpr int FirstRetryRow = 31;
    static constexpr const char* TableName = "childhood_memories_game";
    static constexpr const char* TutorialKey = "#tutorial52";
    static constexpr const char* BannerKey = "#belvychildhood01";
    static constexpr const char* SuccessKey = "#childhood";
    static constexpr float EndDelay = 1.5f;
    static constexpr float LabelRise = 300;

    using CloudFactory = std::function<ChildhoodMemoryCloud*(Engine::GameObject* parent, int index, int count)>;

    // Runs after EndDelay, once the scene has been tidied; it may be left empty.
    std::function<void(ChildhoodMemoriesMiniGameResult)> OnComplete;

    // Only the clouds' parent and the template are needed to make clouds. The other pieces are
    // checked before use and may be null, which drops their part of the show.
    struct Parts {
        Engine::GameObject* cloudsParent = nullptr;
        Engine::UI::CanvasGroup* cloudsCanvasGroup = nullptr;
        BelvyMessageTitle* belvyMessage = nullptr;
        UIResultLabel* resultLabel = nullptr;
        Engine::UI::Image* darkBackground = nullptr;
        UIStrikesDisplay* strikesDisplay = nullptr;
        // Makes one cloud under the parent and is told its index and the total, so it can place
        // it; returning null skips that place.
        CloudFactory cloudTemplate;
    };
    void SetParts(const Parts& parts);
    void SetTuning(const ChildhoodMemoriesTuning& tuning);
    const ChildhoodMemoriesTuning& Tuning() const { return _tuning; }

    bool CanCheat() const override;
    void OnSceneLoaded() override;
    void Setup(const DialogueMiniGameParams& params) override;
    void Show(bool animate) override;

    int GetCloudsCount(Model::Difficulty difficulty) const;
    void SetupClouds(Model::Difficulty difficulty);
    static std::string GetTopicsString(const std::vector<ChildhoodMemoriesTopic>& topics);
    void OnCloudSelected(ChildhoodMemoryCloud* cloud);

    int RemainingAttempts() const { return _remainingAttempts; }
    void SetRemainingAttempts(int value);
    ChildhoodMemoriesMiniGameResult Result() const { return _result; }
    const std::vector<ChildhoodMemoryCloud*>& Clouds() const { return _clouds; }
    // Null unless exactly one cloud of the current try is open.
    ChildhoodMemoryCloud* FirstSelectedCloud() const { return _firstSelectedCloud; }
    bool CloudsClickable() const;
    UIStrikesDisplay* StrikesDisplay() const { return _strikesDisplay.Get(); }
    // The table's key for a line: row 3t + 1 on opening, 3t + 2 after the last miss, 3t + 3 for a pair.
    std::string LineKey(int row) const;
    // Each topic takes three rows in a block. Talent, number 2, gets 7 on opening, 8 after the
    // last miss and 9 for a pair.
    static int OpenedRow(ChildhoodMemoriesTopic t) { return 3 * static_cast<int>(t) + 1; }
    static int FailedRow(ChildhoodMemoriesTopic t) { return 3 * static_cast<int>(t) + 2; }
    static int PairRow(ChildhoodMemoriesTopic t) { return 3 * static_cast<int>(t) + 3; }

protected:
    void OnCheatApplied() override;

private:
    void ClearClouds();
    void SetCloudsClickable(bool clickable);
    void TransitionInClouds();
    // The room is dimmed, not the client talking about the clouds: the dimming's canvas goes just
    // under the one the client's bubble is drawn on.
    void PutDimmingUnderTheClientsSpeech(Engine::UI::Image& dark);
    void HideIcons(std::initializer_list<ChildhoodMemoryCloud*> clouds);
    void Pulse(ChildhoodMemoryCloud* cloud);
    void GiveFocus(ChildhoodMemoryCloud* cloud);
    void Say(int row, const std::string& animation);
    void OffsetCharacterSpeechBubble();
    void ResetCharacterSpeechBubbleOffset();
    void EndGame();

    ChildhoodMemoriesTuning _tuning;
    Engine::ObjectRef<Engine::GameObject> _cloudsParent;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _cloudsCanvasGroup;
    Engine::ObjectRef<BelvyMessageTitle> _belvyMessage;
    Engine::ObjectRef<UIResultLabel> _resultLabel;
    Engine::ObjectRef<Engine::UI::Image> _darkBackground;
    Engine::ObjectRef<UIStrikesDisplay> _strikesDisplay;
    CloudFactory _cloudTemplate;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    // Looked up in the dialogue player during Setup and not owned here; null turns off the
    // client's lines and the bubble offset.
    ConversationCharacter* _character = nullptr;
    Engine::ObjectRef<Earpiece> _characterEarpiece;
    std::shared_ptr<SpreadsheetTable> _table;
    // Points to one of _clouds, so it must not outlive them.
    ChildhoodMemoryCloud* _firstSelectedCloud = nullptr;
    int _remainingAttempts = StartingAttempts;
    bool _useSecondWrongAttemptLineToggle = false;
    // Set as soon as the round is decided, before the verdict and the closing delay have run.
    ChildhoodMemoriesMiniGameResult _result = ChildhoodMemoriesMiniGameResult::Unknown;
    // Plain pointers to the clouds in the order they were made; ClearClouds destroys the objects
    // and empties the list.
    std::vector<ChildhoodMemoryCloud*> _clouds;
    // True while the bubble is raised, so raising and lowering stay paired.
    bool _bubbleOffset = false;
    // Set from the first EndGame until the next Setup, so the closing steps are scheduled once a
    // round.
    bool _ending = false;
};

} // namespace QOVA
