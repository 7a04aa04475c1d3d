#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/render/RenderTexture.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine {
class Component;
class GameObject;
} // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RawImage;
class RectTransform;
} // namespace Engine::UI
namespace QOVA::Model {
class Character;
}

namespace QOVA {

class BelvyMessageTitle;
class RenderTextureCamera;
class SceneCharacter;
class UIButton;
class UICharacter;
class UIResultLabel;

QOVA_ENUM(TakeSelfieMiniGameResult, BothGreat = 0, BothGood = 1, ClientAwful = 2, CandidateAwful = 3, BothAwful = 4)

// The designer's values of the selfie game, read from "TakeSelfieMiniGame" in the tuning folder.
struct TakeSelfieTuning {
    float maxTimeUntilNextPoseEasy = 2.5f, maxTimeUntilNextPoseMedium = 1.8f, maxTimeUntilNextPoseHard = 1.2f;
    std::vector<std::string> awfulExpressions{"distraught player", "disappointed player", "irritated player"};
    std::vector<std::string> goodExpressions{"content player", "default player"};
    std::vector<std::string> greatExpressions{"happy player", "ecstatic player"};
    Platform::Color green{0.2f, 0.95f, 0.3f, 1}, yellow{1, 0.9f, 0.1f, 1}, red{1, 0.25f, 0.2f, 1};
    float phoneRiseFrom = -1000; // anchored y the phone starts from
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;

    // Waits are kept within 0.5 to 5 seconds; an unknown key keeps its default.
    static TakeSelfieTuning Load(const std::string& address = "tuning/TakeSelfieMiniGame.json");
};

// The client and the candidate pose for a selfie and keep pulling faces; the player takes the
// photo when both look good. The hint shows, live, how the photo would turn out.
class TakeSelfieMiniGame : public MiniGameObject<CharactersMiniGameParams> {
public:
    QOVA_NESTED_ENUM(ExpressionType, Awful = 0, Good = 1, Great = 2)

    // The indicator text's look: its colour and the outline its font material gives it.
    struct LabelColorMaterialPair {
        Platform::Color color = Platform::Color::White();
        Platform::Color outlineColor = {0.1f, 0.1f, 0.1f, 1};
        int outlineWidth = 2;
    };

    static constexpr int AWFUL_EXPRESSION_WEIGHT = 3;
    static constexpr int GOOD_EXPRESSION_WEIGHT = 2;
    static constexpr int GREAT_EXPRESSION_WEIGHT = 2;
    static constexpr float FlashSeconds = 2;
    static constexpr float PhoneRiseSeconds = 1;
    static constexpr const char* TutorialKey = "#tutorial64";
    static constexpr const char* SuccessKey = "#selfie";

    std::function<void(TakeSelfieMiniGameResult)> OnComplete;

    struct Parts {
        Engine::UI::RectTransform* phone = nullptr;
        UIButton* cameraButton = nullptr;
        Engine::GameObject* cameraFocus = nullptr;
        Engine::UI::RawImage* sceneBackgroundRawImage = nullptr;
        Engine::UI::Image* cameraFlash = nullptr;
        Engine::UI::Label* photoQualityIndicator = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        UIResultLabel* resultLabel = nullptr;
        SceneCharacter* clientCharacter = nullptr;
        SceneCharacter* candidateCharacter = nullptr;
        UICharacter* clientUICharacter = nullptr;
        UICharacter* candidateUICharacter = nullptr;
        RenderTextureCamera* renderTextureCamera = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const TakeSelfieTuning& tuning);
    const TakeSelfieTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const CharactersMiniGameParams& params) override;
    void Show(bool animate) override;

    float GetMaxTimeUntilNextPose(Model::Difficulty difficulty) const;
    // One step of the faces: unforced it waits out the countdown; forced it changes at once,
    // "client" or "candidate" naming who (empty: a coin flip).
    void UpdatePose(bool forceUpdate, const std::string& forceCharacter);
    std::string GetRandomExpression();
    ExpressionType GetExpressionType(const std::string& expression) const;
    void UpdateResult();
    void TakePhoto();
    void SetRenderTextureCameraPosition(Platform::Vector3 position);
    void OnBackgroundRenderTextureUpdated(const Engine::RenderTexturePtr& texture);

    TakeSelfieMiniGameResult Result() const { return _result; }
    const std::string& CurrentClientExpression() const { return _currentClientExpression; }
    const std::string& CurrentCandidateExpression() const { return _currentCandidateExpression; }
    bool CanTakePhoto() const { return _canTakePhoto; }
    bool CanChangePoses() const { return _canChangePoses; }
    float TimeBetweenPoses() const { return _timeBetweenPoses; }
    // The number of distinct names in the three pools.
    std::size_t DistinctExpressionCount() const;

protected:
    void OnCheatApplied() override;
    void Update() override;

private:
    void StartStep();
    void ShowResult();
    void EndGame();
    void FreezeFaces(bool frozen);
    void ApplyLook(const LabelColorMaterialPair& look);
    bool IsBlinking(SceneCharacter* character) const;

    TakeSelfieTuning _tuning;
    Parts _parts;
    LabelColorMaterialPair _greenLook, _yellowLook, _redLook;
    std::shared_ptr<Model::Character> _client, _candidate;
    bool _canChangePoses = true;
    float _timeBetweenPoses = 0;
    float _timeUntilNextPose = 0;
    std::string _currentClientExpression, _currentCandidateExpression;
    bool _canTakePhoto = false;
    TakeSelfieMiniGameResult _result = TakeSelfieMiniGameResult::BothAwful;
    Engine::Subscription _textureUpdated;
};

} // namespace QOVA
