#pragma once
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "model/characters/AttractedTo.h"
#include "model/characters/Gender.h"

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace QOVA {

class SceneCharacter;
class SpreadsheetTable;
class UICharacter;

// The main menu's card of the player: their character with name, gender, birthday, star sign,
// preferences and the five personality traits.
class MainMenuPlayerSummary : public Engine::Component {
public:
    static constexpr int Traits = 5;
    Engine::ObjectRef<Engine::UI::Label> _nameLabel, _birthdateLabel, _horoscopeLabel;
    std::array<Engine::ObjectRef<Engine::UI::Label>, Traits> _personalityLabels;
    Engine::ObjectRef<Engine::UI::Image> _genderImage, _horoscopeImage, _attractedToImage, _eyeColorImage,
        _hairColorImage, _vegetarianImage, _believesInHoroscopeImage;
    std::array<Engine::ObjectRef<Engine::UI::Image>, Traits> _personalityImages;
    Engine::ObjectRef<SceneCharacter> _sceneCharacter;
    Engine::ObjectRef<UICharacter> _uiCharacter;

    // The sprites: by gender, star sign (Aries first), attraction, each trait's two poles, yes and no.
    Engine::SpritePtr _maleIcon, _femaleIcon, _nonBinaryIcon;
    std::array<Engine::SpritePtr, 12> _starSignIcons;
    Engine::SpritePtr _menIcon, _womenIcon, _menWomenIcon, _likesNonBinaryIcon, _nonBinaryAndMenIcon,
        _nonBinaryAndWomenIcon, _allIcon;
    // Per trait row: the sprite when the flag is set, and when it is not.
    std::array<std::pair<Engine::SpritePtr, Engine::SpritePtr>, Traits> _traitSprites;
    Engine::SpritePtr _yesIcon, _noIcon;

    void Setup();
    void Show();
    void Hide();

    Engine::SpritePtr GenderSprite(Model::Gender gender) const;
    Engine::SpritePtr AttractionSprite(Model::AttractedTo attraction) const;

private:
    std::shared_ptr<SpreadsheetTable> _eyeColorTable, _hairColorTable;
};

} // namespace QOVA
