/*
 * Declares a guessing game about one changed part of a character's look, with the enums, tuning
 * values and widget bundle it runs on. A builder hands over the widgets through SetParts and the
 * tuning through SetTuning; the character then arrives in Setup's parameters. The old and the new
 * look, the change type, the offered buttons and the player's choice are kept as separate fields,
 * and accessors expose most of this state for reading. The outcome leaves through the OnComplete
 * callback.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "model/characters/CharacterAppearance.h"
#include "platform/EnumInfo.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// Forward declarations are enough here because these types appear only as pointers. Code that
// calls their members has to include the full headers, as the layout builder does for UIButton.
class BelvyMessageTitle;
class SceneCharacter;
class UIButton;
class UICharacter;
class UIFader;
class UIResultLabel;

// Neither outcome is 0, so a zero-initialised value would be neither Fail nor Success.
QOVA_ENUM(SpotTheDifferenceMiniGameResult, Fail = -1, Success = 1)
QOVA_ENUM(SpotTheDifferenceChangeType, HairAccessory = 0, Hairstyle = 1, HairColour = 2, Makeup = 3, Glasses = 4,
          Earrings = 5, InnerClothing = 6, OuterClothing = 7, FacialHair = 8, Hat = 9)

// The designer's values of the change game, read from "SpotTheDifferenceMiniGame" in the tuning folder.
struct SpotTheDifferenceTuning {
    // The change types each tier favours.
    std::vector<SpotTheDifferenceChangeType> easyChanges{SpotTheDifferenceChangeType::Hairstyle,
                                                         SpotTheDifferenceChangeType::Hat,
                                                         SpotTheDifferenceChangeType::InnerClothing};
    std::vector<SpotTheDifferenceChangeType> mediumChanges{SpotTheDifferenceChangeType::HairColour,
                                                           SpotTheDifferenceChangeType::Glasses,
                                                           SpotTheDifferenceChangeType::FacialHair};
    // The three default lists do not overlap and together hold nine of the ten change types;
    // OuterClothing is in none of them.
    std::vector<SpotTheDifferenceChangeType> hardChanges{SpotTheDifferenceChangeType::Earrings,
                                                         SpotTheDifferenceChangeType::HairAccessory,
                                                         SpotTheDifferenceChangeType::Makeup};
    std::int32_t buttonsToShow = 3;     // 2..4
    float blinkingAnimationTime = 0.5f; // 0.1..1 s
    std::int32_t timesCanCheat = 1;     // kept below buttonsToShow
    std::int32_t cheatCost = 20;
    // The category buttons' colours, as #RRGGBB in the file.
    Platform::Color defaultColour{1, 1, 1, 1}, selectedColour{1, 0.82f, 0.35f, 1},
        disabledColour{0.62f, 0.6f, 0.66f, 1};

    // Returns the tuning by value, so a caller can read colours from its copy while building
    // widgets and pass the same copy on to SetTuning.
    static SpotTheDifferenceTuning Load(const std::string& address = "tuning/SpotTheDifferenceMiniGame.json");
};

// Behind a fade one part of the candidate's look changes; the player names the part that changed.
class SpotTheDifferenceMiniGame : public MiniGameObject<CharacterMiniGameParams> {
public:
    using ChangeType = SpotTheDifferenceChangeType;
    using Result = SpotTheDifferenceMiniGameResult;

    // Raw pointers to objects that belong to the scene; the struct deletes nothing. Each starts as
    // null, so a layout may leave a part out.
    struct Parts {
        BelvyMessageTitle* belvyMessage = nullptr;
        UIResultLabel* resultLabel = nullptr;
        // Nine buttons stand against ten change types, because inner and outer clothing have one
        // clothing button between them.
        UIButton *hairAccessoryButton = nullptr, *hairstyleButton = nullptr, *hairColourButton = nullptr,
                 *makeupButton = nullptr, *facialHairButton = nullptr, *glassesButton = nullptr,
                 *earringsButton = nullptr, *clothingButton = nullptr, *hatButton = nullptr;
        UIButton* confirmButton = nullptr;
        Engine::GameObject* playArea = nullptr;
        SceneCharacter* candidateCharacter = nullptr;
        UICharacter* candidateUICharacter = nullptr;
        // The shell's fade panel for the change; without one the change happens at once.
        UIFader* fader = nullptr;
        UIButtonStyle disabledButtonStyle, selectedButtonStyle, defaultButtonStyle;
    };

    // Empty until a listener is assigned. Calling an empty std::function throws, so it needs a
    // test before the call.
    std::function<void(Result)> OnComplete;

    // Copies the whole bundle: a field set on the caller's struct afterwards does not reach the
    // game.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const SpotTheDifferenceTuning& tuning);
    const SpotTheDifferenceTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const CharacterMiniGameParams& params) override;
    // The sub-scene calls this with useFader false and a null onComplete, so an empty callback has
    // to stay acceptable.
    void ChangeCandidateAppearance(bool useFader, SceneCharacter* candidateSceneCharacter,
                                   std::function<void()> onComplete);
    void Show(bool animate) override;
    void OnOptionConfirmed();
    void OnOptionSelected(UIButton* button, ChangeType changeType);

    // The tier of changes for a difficulty: Hard draws Hard half of the time, Medium draws Medium two
    // times in three; any other difficulty keeps to Easy.
    static Model::Difficulty DrawTier(Model::Difficulty difficulty);
    void SetupChangeType(Model::Difficulty difficulty);
    bool ValidateChange(bool isClothing) const;
    void SetupButtons();
    static bool IsClothing(ChangeType changeType);
    // Returns a reference, so the list must outlive the call; returning a list built on the stack
    // would leave callers with a dangling reference.
    static const std::vector<std::string>& KeysOf(ChangeType changeType);

    const Model::CharacterAppearance& NewAppearance() const { return _newAppearance; }
    const Model::CharacterAppearance& CandidateAppearance() const { return _candidateAppearance; }
    ChangeType GetChangeType() const { return _changeType; }
    const std::vector<std::string>& AppliedChanges() const { return _appliedChanges; }
    UIButton* CorrectButton() const { return _correctButton; }
    UIButton* SelectedButton() const { return _selectedButton; }
    // The offered buttons, the right one first.
    const std::vector<UIButton*>& OfferedButtons() const { return _offered; }
    // The buttons that could be offered, after the gender and head-wear rules.
    const std::vector<UIButton*>& Buttons() const { return _buttons; }
    Result GetResult() const { return _result; }
    bool IsButtonLive(UIButton* button) const;

    static constexpr const char* SuccessKey = "#difference";
    static constexpr float FadeSeconds = 1, HoldSeconds = 2, WorriedSeconds = 1, LabelRise = 600;
    static constexpr int MaxAttempts = 1000;
    // The inline keyword lets the header define this vector without a duplicate definition in each
    // source file that includes it. It is built during static initialisation, so other static
    // initialisers should not rely on it.
    static inline const std::vector<std::int32_t> ForbiddenHairstylesForHairColor{1, 65, 77};

protected:
    void OnCheatApplied() override;

private:
    void ApplyChangeNow(SceneCharacter* candidateSceneCharacter);
    void SetInteractable(UIButton* button, bool on);
    void Restyle(UIButton* button, const UIButtonStyle& style);
    void ShowBanner();
    UIButton* ButtonFor(ChangeType changeType) const;
    Engine::Routine ResultRoutine();
    void ShowResultLabel();
    void EndGame();

    Parts _parts;
    SpotTheDifferenceTuning _tuning;
    // Shared ownership keeps the character alive for as long as the game holds it, unlike the
    // plain pointers in _parts.
    std::shared_ptr<Model::Character> _candidate;
    Model::CharacterAppearance _candidateAppearance;
    Model::CharacterAppearance _newAppearance;
    ChangeType _changeType = ChangeType::Hairstyle;
    // Starts with the same value as _changeType, so equality of the two proves nothing before a
    // choice is made; a null _selectedButton marks that state.
    ChangeType _selectedChangeType = ChangeType::Hairstyle;
    std::vector<std::string> _appliedChanges;
    std::vector<UIButton*> _buttons;
    std::vector<UIButton*> _offered;
    UIButton* _correctButton = nullptr;
    UIButton* _selectedButton = nullptr;
    // Starts as Fail, so a result read before the round is decided does not count as a success.
    Result _result = Result::Fail;
    bool _confirmed = false;
    bool _labelDone = false;
};

} // namespace QOVA
