#pragma once
#include <functional>
#include <memory>

#include "engine/render/Material.h"
#include "minigames/appearance/AppearanceLineUpButton.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(FindInTheDarkMiniGameResult, Success = 0, Fail = 1)

// One place of the dark line-up: a person shown dark but for the eyes, and the verdict after the pick.
class FindInTheDarkButton : public AppearanceLineUpButton {
public:
    struct Parts : LineUpParts {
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

    bool IsLit() const { return _lit; }

    // Eyes and irises keep shining in the dark; brows, eye shadow and skin do not.
    static bool KeepsMaterialInTheDark(const std::string& objectName);

private:
    Parts _parts;
    bool _lit = true;
};

} // namespace QOVA
