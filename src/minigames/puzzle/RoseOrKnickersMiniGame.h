/*
 * Declares a pick-the-right-box game in three layers: a plain struct of tuning values, a component
 * for a single box, and the game that runs a set of boxes. A box reports through its two events
 * and passes itself along, while the game keeps non-owning pointers to its boxes and groups them
 * as good or wrong and cheap or expensive. The intended path is Setup, Show, StartShuffle on the
 * full-screen click, then a pick, with the outcome handed out through OnComplete. The game owns a
 * copy of the tuning, whereas a box holds just a pointer to one.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "model/characters/Gender.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine::UI {
// The header uses these types through pointers alone, so forward declarations are enough. A source
// file that touches the parts must include the matching UI headers itself.
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageTitle;
class RoseOrKnickersPresent;
class UIButton;
class UIFullscreenButton;

// The values are explicit and follow a pattern: an expensive gift adds 1 and a failure adds 2, so
// FailExpensive is 2 + 1 = 3. Keep that in mind when adding or reordering entries.
QOVA_ENUM(RoseOrKnickersMiniGameResult, SuccessCheap = 0, SuccessExpensive = 1, FailCheap = 2, FailExpensive = 3)

// The designer's values of the gift-box game, read from "RoseOrKnickersMiniGame" in the tuning folder.
struct RoseOrKnickersTuning {
    // With the defaults, count times duration stays in a narrow band: 3 x 0.8 = 2.4, 5 x 0.55 =
    // 2.75 and 7 x 0.35 = 2.45. Harder levels thus get more and quicker moves, not a longer wait.
    // Changing one of the two values alone shifts that balance.
    float easyShuffleDuration = 0.8f, mediumShuffleDuration = 0.55f, hardShuffleDuration = 0.35f; // 0.1..2
    std::int32_t easyNumberOfShuffles = 3, mediumNumberOfShuffles = 5, hardNumberOfShuffles = 7;  // 1..10
    float timeBetweenShuffles = 0.15f;
    float closePresentTime = 0.35f; // 0.2..2
    // The defaults 170 for the gift and 230 for the open lid equal the heights at which the
    // sub-scene's Box() places those parts. If they are changed here or in the tuning file, the
    // built layout and the tuned start no longer agree by themselves.
    float presentStartPositionY = 170, presentInBoxPositionY = 10, presentRevealPositionY = 190;
    float boxLidOpenPositionY = 230, boxLidClosedPositionY = 95, boxLidRevealDisappearPositionY = 260;
    Platform::Vector2 chosenBoxFinalPosition{0, -40};
    float presentStartScale = 1, presentInBoxScale = 0.6f, presentRevealScale = 1.5f, boxLidRevealDisappearScale = 0.2f;
    float closingSeconds = 2;
    std::int32_t timesCanCheat = 2;
    std::int32_t cheatCost = 20;

    // Returns a value, so the caller owns the result. The default address is repeated in the
    // QOVA_MINI_GAME line of the sub-scene, and moving the file means changing both.
    static RoseOrKnickersTuning Load(const std::string& address = "tuning/RoseOrKnickersMiniGame.json");
};

// One gift box: its gift shows above it, sinks in, the lid closes; picked, it opens again.
class RoseOrKnickersPresent : public Engine::Component {
public:
    // The argument is the box itself, so one handler can serve a whole row of boxes and still know
    // which one spoke.
    Engine::Event<RoseOrKnickersPresent*> onPresentClicked;
    Engine::Event<RoseOrKnickersPresent*> onPresentOpened;

    // Non-owning pointers into the box's own object tree, null until a builder fills them.
    struct Parts {
        Engine::UI::RectTransform* presentRT = nullptr;
        Engine::UI::Image* presentImage = nullptr;
        Engine::UI::Label* presentCaption = nullptr;
        Engine::UI::CanvasGroup* selectedRaysGroup = nullptr;
        Engine::UI::Image* boxBottomImage = nullptr;
        Engine::UI::Image* boxBottomFrontImage = nullptr;
        Engine::UI::Image* boxLidImage = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        UIButton* button = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Stores the address, not a copy. The struct must outlive the box, and later edits to it are
    // visible through the same pointer.
    void SetTuning(const RoseOrKnickersTuning* tuning) { _tuning = tuning; }

    void Setup(bool isRose, Model::Gender underwearGender, bool isExpensive);
    void OnPresentClicked();
    void ClosePresentAnimation();
    void OpenPresentAnimation();
    void FadeOut();
    void SetInteractable(bool interactable);
    std::string GetPositionInGrid() const;

    bool IsRose() const { return _isRose; }
    bool IsExpensive() const { return _isExpensive; }
    Model::Gender Gender() const { return _gender; }
    // The name of the gift's picture, as the content names its sprites.
    const std::string& SpriteName() const { return _spriteName; }
    // Where the pack keeps the gifts' pictures: "RoseOrKnickers/<SpriteName>" in this atlas.
    static constexpr const char* PictureAtlas = "MinigameIcons";
    // Static, so a picture can be looked up without a box at hand: the sprite name "X" gives
    // "RoseOrKnickers/X".
    static std::string PictureName(const std::string& spriteName) { return "RoseOrKnickers/" + spriteName; }
    bool IsInteractable() const;

private:
    const RoseOrKnickersTuning& Tune() const;
    Parts _parts;
    const RoseOrKnickersTuning* _tuning = nullptr;
    bool _isRose = false, _isExpensive = false;
    Model::Gender _gender = Model::Gender::Male;
    std::string _spriteName;
};

// Six open gift boxes, shuffled like a shell game: roses for a romantic candidate, knickers for
// anyone else.
class RoseOrKnickersMiniGame : public MiniGameObject<CharacterMiniGameParams> {
public:
    static constexpr const char* TutorialKey = "#tutorial102";
    static constexpr const char* StartKey = "#belvyroseknickers01";
    static constexpr const char* PickKey = "#belvyroseknickers02";
    static constexpr const char* SuccessKey = "#roseKnickers";

    // The result tells success and price but not the kind of gift, hence the separate flag. An
    // empty std::function throws when called, so a caller that leaves this unset relies on a check
    // before the call.
    std::function<void(RoseOrKnickersMiniGameResult, bool pickedRose)> OnComplete;

    struct Parts {
        Engine::UI::RectTransform* presentsParent = nullptr;
        std::vector<RoseOrKnickersPresent*> presents;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        UIFullscreenButton* fullscreenButton = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const RoseOrKnickersTuning& tuning);
    const RoseOrKnickersTuning& Tuning() const { return _tuning; }

    void Setup(const CharacterMiniGameParams& params) override;
    void Show(bool animate) override;

    // What the full-screen click does: close the boxes, then shuffle.
    void StartShuffle();
    void OnPresentClicked(RoseOrKnickersPresent* present);
    void EndGame(RoseOrKnickersPresent* present);
    // Depends on its three flags alone, with no state of the game. The eight possible inputs share
    // four results.
    static RoseOrKnickersMiniGameResult ResultFor(bool romantic, bool isRose, bool isExpensive);

    std::int32_t NumberOfShuffles() const { return _numberOfShuffles; }
    float ShuffleDuration() const { return _shuffleDuration; }
    bool UsesFastShuffleSound() const { return _useFastShuffleSFX; }
    bool IsWaitingForPick() const { return _waitingForPick; }
    std::int32_t ShufflesDone() const { return _shufflesDone; }
    const std::vector<RoseOrKnickersPresent*>& WrongPresents() const { return _wrongPresents; }
    RoseOrKnickersPresent* GoodExpensivePresent() const;
    RoseOrKnickersPresent* SelectedPresent() const { return _selectedPresent; }
    bool PrefersRoses() const { return _prefersRoses; }

protected:
    void OnCheatApplied() override;

private:
    void SetupPresents();
    void SetupDifficulty(Model::Difficulty difficulty);
    void ShuffleStep(std::int32_t remaining);
    void WaitForPick();
    void SetPresentsInteractable(bool interactable);
    void AddSelectableCandidate();
    void LogPositions() const;
    void After(float seconds, std::function<void()> step);

    RoseOrKnickersTuning _tuning;
    Parts _parts;
    std::int32_t _numberOfShuffles = 0;
    float _shuffleDuration = 0;
    bool _useFastShuffleSFX = false;
    RoseOrKnickersPresent* _selectedPresent = nullptr;
    std::vector<RoseOrKnickersPresent*> _goodCheapPresents, _goodExpensivePresents, _wrongCheapPresents,
        _wrongExpensivePresents, _wrongPresents;
    // Shared ownership keeps the character alive for as long as the game still refers to it.
    std::shared_ptr<Model::Character> _character;
    std::vector<Engine::Subscription> _presentSubscriptions;
    bool _prefersRoses = false;
    bool _waitingForPick = false;
    bool _started = false;
    std::int32_t _shufflesDone = 0;
};

} // namespace QOVA
