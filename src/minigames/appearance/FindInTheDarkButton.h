#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "model/characters/CharacterAppearance.h"
#include "platform/EnumInfo.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine {
class SpriteRenderer;
namespace UI {
class Label;
}
} // namespace Engine

namespace QOVA {

namespace Model {
class Character;
}
class SceneCharacter;
class UIButton;
class UICharacter;
class UIImage;

QOVA_ENUM(FindInTheDarkMiniGameResult, Success = 0, Fail = 1)

// One place of the dark line-up: a person shown dark but for the eyes, and the verdict after the pick.
class FindInTheDarkButton : public Engine::Component {
public:
    struct Parts {
        UICharacter* uiCharacter = nullptr;
        Engine::UI::Label* resultLabel = nullptr;
        UIImage* resultImage = nullptr;
        UIButton* button = nullptr;
        UIButtonStyle defaultButtonStyle, correctButtonStyle, incorrectButtonStyle;
        // None means the rig's own look.
        Engine::MaterialPtr uiCharacterDefaultMaterial, uiCharacterDarkMaterial;
    };
    std::function<void()> onButtonPressed;

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(std::shared_ptr<Model::Character> character, SceneCharacter* sceneCharacter, bool isCorrect,
               const Model::CharacterAppearance* appearance);
    void Clicked();
    void TurnLights(bool on);
    void ShowResult(FindInTheDarkMiniGameResult result, bool picked);

    const std::shared_ptr<Model::Character>& Character() const { return _character; }
    SceneCharacter* GetSceneCharacter() const { return _sceneCharacter; }
    bool IsCorrect() const { return _isCorrect; }
    bool IsLit() const { return _lit; }

    // Eyes and irises keep shining in the dark; brows, eye shadow and skin do not.
    static bool KeepsMaterialInTheDark(const std::string& objectName);

private:
    Parts _parts;
    std::shared_ptr<Model::Character> _character;
    SceneCharacter* _sceneCharacter = nullptr;
    bool _isCorrect = false;
    bool _lit = true;
};

} // namespace QOVA
