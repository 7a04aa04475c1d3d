#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/render/Material.h"
#include "minigames/appearance/FindInTheDarkButton.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
} // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class HorizontalLayoutGroup;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageTitle;
class SceneCharacter;

// The lights go out: the player picks the candidate from three dark figures whose eyes still shine.
// The decoys look more like the candidate the higher the difficulty; a wrong pick hands the story
// the person picked.
class FindInTheDarkMiniGame : public MiniGameObject<CharacterMiniGameParams> {
public:
    using Result = FindInTheDarkMiniGameResult;
    struct Parts {
        Engine::UI::RectTransform* lineUp = nullptr;
        Engine::UI::CanvasGroup* lineUpCanvasGroup = nullptr;
        Engine::UI::HorizontalLayoutGroup* horizontalLayoutGroup = nullptr;
        std::vector<FindInTheDarkButton*> buttons;
        std::vector<SceneCharacter*> gameSceneCharacters;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        Engine::MaterialPtr sceneCharacterDarkMaterial;
    };

    std::function<void(Result, std::shared_ptr<Model::Character>)> OnComplete;

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Longest pause between two expression changes in the line-up, 0.1..3 s.
    void SetMaxTimeToChangeExpression(float seconds) { _maxTimeToChangeExpression = seconds; }

    void OnSceneLoaded() override;
    void Setup(const CharacterMiniGameParams& params) override;
    void Show(bool animate) override;
    void TurnLights(bool on);
    void SetupCharacters(const std::shared_ptr<Model::Character>& candidate, Model::Difficulty difficulty);
    void OnButtonPressed(std::size_t index);

    // The tags of the six hair shapes that the hairstyle row lacks, in their order.
    static std::vector<std::string> FreeHairTags(std::int32_t hairstyleRow);
    static const std::vector<std::string>& HairShapeTags();

    const std::vector<std::shared_ptr<Model::Character>>& Characters() const { return _characters; }
    FindInTheDarkButton* CorrectButton() const { return _correctButton; }
    Result GetResult() const { return _result; }
    const std::shared_ptr<Model::Character>& PickedCharacter() const { return _pickedCharacter; }

    static constexpr const char* SuccessKey = "#dark";
    static constexpr float SlideFrom = -1200, SlideSeconds = 1.5f, RevealSeconds = 2;
    // How much of its colour the dining room keeps with the lights off.
    static constexpr float RoomDarkness = 0.2f;
    bool IsRoomDark() const { return _roomDark; }

protected:
    void Update() override;
    void OnCheatApplied() override;

private:
    // Longest pause between two expression changes in the line-up, 0.1..3 s.
    float _maxTimeToChangeExpression = 1.5f;
    void StartPlay();
    void LookAround();
    void EndGame();
    void SetLineUpInput(bool on);
    void TurnRoomLights(Engine::GameObject* room, bool on);

    Parts _parts;
    Result _result = Result::Fail;
    std::shared_ptr<Model::Character> _pickedCharacter;
    std::vector<std::shared_ptr<Model::Character>> _characters;
    FindInTheDarkButton* _correctButton = nullptr;
    std::vector<Engine::ObjectRef<SceneCharacter>> _cachedSceneCharacters;
    bool _collected = false;
    bool _materialsKnown[2] = {false, false};
    Engine::MaterialPtr _sceneCharacterDefaultMaterial, _backgroundSceneCharacterDefaultMaterial;
    float _lookAroundTimer = 0, _timeToLookAround = 0;
    bool _picked = false;
    std::vector<std::pair<Engine::ObjectRef<Engine::SpriteRenderer>, Platform::Color>> _roomColours;
    bool _roomDark = false;
};

} // namespace QOVA
