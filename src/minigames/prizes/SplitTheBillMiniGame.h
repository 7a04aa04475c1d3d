/*
 * Keeps the tuning, the scene parts and the running state of a coin-drop round. The owner sets
 * tuning and parts, then calls Setup and Show; after that the drop button calls SpawnCoin, the
 * bins report through CoinLandedInBin, and Update eases the needle. One signed balance, positive
 * towards the client, links them: landings change it, and the needle's target and the result are
 * derived from it. OnComplete delivers that result at the end.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
class Transform;
namespace UI {
class CanvasGroup;
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA::Model {
class Character;
}

namespace QOVA {

class SceneCharacter;
class SplitTheBillBin;
class SplitTheBillCoinDropper;
class SplitTheBillPeg;
class UIButton;
class UICharacter;
class UIResultLabel;

QOVA_ENUM(SplitTheBillMiniGameResult, ClientPays = 0, SplitEvenly = 1, DatePays = 2)

// The designer's values of bill splitting, read from "SplitTheBillMiniGame" in the tuning folder.
struct SplitTheBillTuning {
    std::int32_t startingCoins = 7;                                                          // 1..14
    float spawnCoinCooldown = 1.5f;                                                          // 0..5 s
    std::int32_t goldenPegsCount = 2;                                                        // 0..5
    std::int32_t extraCoinsPerGoldenPegHit = 5;                                              // 1..10
    float easyDropperDuration = 2, mediumDropperDuration = 1.4f, hardDropperDuration = 0.9f; // 0.5..2 s
    // With the defaults the scale has 2 + 3 + 2 = 7 segments, one for each balance from 3 down to
    // -3.
    std::int32_t needleSegmentsPerSide = 2;                                                  // 1..4
    // Halved with integer division where the rules use it, so 2 and 3 give the same limits.
    std::int32_t needleMiddleSegments = 3;                                                   // 1..3
    float maxNeedleAngle = 60;                                                               // 30..90 degrees
    float needleMoveSpeed = 6;                                                               // 1..15
    Platform::Color coinsLeftColor{1, 1, 1, 1}, noCoinsLeftColor{1, 0.35f, 0.35f, 1};
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;

    static SplitTheBillTuning Load(const std::string& address = "tuning/SplitTheBillMiniGame.json");
};

// A coin-drop board decides who pays the bill: coins in the left bin put it on the client, in
// the right bin on the date; the balance at the end splits it or names the payer.
class SplitTheBillMiniGame : public MiniGameObject<CharactersMiniGameParams> {
public:
    static constexpr const char* TutorialKey = "#tutorial67";
    static constexpr const char* SuccessKey = "#splitBill";
    static constexpr float IntroDistance = 30;
    static constexpr float IntroSeconds = 0.7f;

    // Called last, after the game object has been switched off; may be left empty.
    std::function<void(SplitTheBillMiniGameResult)> OnComplete;

    using CoinTemplate = std::function<Engine::GameObject*(Engine::Transform* parent)>;
    // Bare pointers that the game does not own, copied whole by SetParts; they have to stay valid
    // for as long as the game uses them.
    struct Parts {
        // Peg layouts: rows (children) of pegs (grandchildren).
        Engine::GameObject* easyPegs = nullptr;
        Engine::GameObject* mediumPegs = nullptr;
        Engine::GameObject* hardPegs = nullptr;
        Engine::UI::Label* coinCounterLabel = nullptr;
        Engine::Transform* coinSpawnPoint = nullptr;
        Engine::Transform* coinsHolder = nullptr;
        SplitTheBillCoinDropper* coinDropper = nullptr;
        Engine::SpriteRenderer* leftFaceIconBackground = nullptr;
        Engine::SpriteRenderer* rightFaceIconBackground = nullptr;
        Engine::SpritePtr faceIconBackgroundUnlitSprite, faceIconBackgroundLitSprite;
        Engine::Transform* scaleNeedle = nullptr;
        Engine::UI::Image* cheatButtonNeonPurpleImage = nullptr;
        Engine::Transform* pachinkoGame = nullptr;
        // Ordered from the client's end to the date's; Update lights one by index.
        std::vector<Engine::SpriteRenderer*> scaleSegmentHighlightRenderers;
        UIButton* spawnCoinButton = nullptr;
        UIResultLabel* resultLabel = nullptr;
        Engine::GameObject* canvas = nullptr;
        Engine::UI::CanvasGroup* worldCanvasGroup = nullptr;
        SceneCharacter* clientCharacter = nullptr;
        SceneCharacter* candidateCharacter = nullptr;
        UICharacter* clientUICharacter = nullptr;
        UICharacter* candidateUICharacter = nullptr;
        Engine::GameObject* clientEmoteController = nullptr;
        Engine::GameObject* candidateEmoteController = nullptr;
        // Has to return a new coin under the given parent, as SpawnCoin places it right away.
        CoinTemplate coinTemplate;
        // Applied only through the button's state controller; without one, or with an empty style,
        // the button's face is tinted instead.
        UIButtonStyle defaultButtonStyle, inactiveButtonStyle;
        // Compared by address with the bin that reports a landing, to tell left from right.
        SplitTheBillBin* leftBin = nullptr;
        SplitTheBillBin* rightBin = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const SplitTheBillTuning& tuning);
    const SplitTheBillTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const CharactersMiniGameParams& params) override;
    void Show(bool animate) override;

    void SpawnCoin();
    void CoinLandedInBin(SplitTheBillBin* bin, Engine::GameObject* coin);
    void GoldenPegHit(Engine::Transform* peg);

    std::int32_t RemainingCoins() const { return _remainingCoins; }
    void SetRemainingCoins(std::int32_t coins);
    std::int32_t CoinResult() const { return _coinResult; }
    float TargetNeedleAngle() const { return _targetNeedleAngle; }
    SplitTheBillMiniGameResult Result() const { return _result; }
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& CoinsInPlay() const { return _coinsInPlay; }
    float CurrentCoinCooldown() const { return _currentCoinCooldown; }
    // K: the balance that puts the whole bill on one side.
    int MaxCoinsPerSide() const;
    Engine::GameObject* ActivePegs() const;
    std::vector<SplitTheBillPeg*> Pegs() const;
    bool EndStarted() const { return _endStarted; }
    // Success for the result, given the candidate.
    static bool IsSuccess(SplitTheBillMiniGameResult result, const Model::Character* candidate);

protected:
    void Update() override;
    void OnCheatApplied() override;

private:
    void ShowCurrentResult();
    void SetExpressions(const char* candidate, const char* client);
    void RestyleDropButton();
    Engine::Routine EndSequence();
    void ShowTutorialThenPlay(bool enableButtons);

    SplitTheBillTuning _tuning;
    Parts _parts;
    std::shared_ptr<Model::Character> _client, _candidate;
    // Seconds until the next drop is allowed; Update stops it at 0.
    float _currentCoinCooldown = 0;
    // Left landings count up and right ones down, clamped after each to MaxCoinsPerSide() either
    // way.
    std::int32_t _coinResult = 0;
    // In degrees; the needle itself trails behind this in Update.
    float _targetNeedleAngle = 0;
    // Up to date during play as well; final once _endStarted is set.
    SplitTheBillMiniGameResult _result = SplitTheBillMiniGameResult::SplitEvenly;
    std::int32_t _remainingCoins = 0;
    // Coins dropped but not yet landed. Checked references, since a coin may be destroyed before
    // it reaches a bin.
    std::vector<Engine::ObjectRef<Engine::GameObject>> _coinsInPlay;
    // Local position of the board taken in SetParts, where the intro slide ends.
    Platform::Vector3 _boardRest;
    // Set by the landing that ends the round and cleared only by Setup.
    bool _endStarted = false;
    // Last state drawn on the drop button: 0 no coins, 1 ready, 2 cooling down. -1 matches none of
    // them, so the next update restyles the button.
    int _dropButtonState = -1;
};

} // namespace QOVA
