#pragma once
#include <map>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine {
class Transform;
namespace UI {
class Button;
class Image;
} // namespace UI
} // namespace Engine

namespace QOVA {

class ChocolateBoxChocolateWrap;
class ChocolateBoxMiniGame;

QOVA_ENUM(ChocolateBoxChocolateType, Wrong = 0, Correct = 1, Favorite = 2)
QOVA_ENUM(ChocolateFlavour, BiscuitRapture = 0, ChocolateSupreme = 1, CoconutCharm = 2, FancyFondant = 3,
          FudgeSurprise = 4, HoneycombJoy = 5, Limeplosion = 6, NougatEuphoria = 7, NutsAhoy = 8, OrangeEnchantment = 9,
          StrawberryAllure = 10, TurkisDelight = 11)

// One place of the box: a wrapped chocolate the player can pick for the candidate.
class ChocolateBoxChocolate : public Engine::Component {
public:
    static constexpr int FlavourCount = 12;
    static constexpr float CheatGrowSeconds = 0.5f;
    static constexpr float CheatShrinkSeconds = 0.5f;

    void SetParts(Engine::UI::Button* button, Engine::UI::Image* image);
    // The twelve flavour sprites in flavour order.
    void SetFlavourSprite(ChocolateFlavour flavour, Engine::SpritePtr sprite) { _flavourSprites[flavour] = sprite; }

    void Setup(ChocolateBoxMiniGame* game, ChocolateBoxChocolateType type, ChocolateBoxChocolateWrap* wrap,
               ChocolateFlavour flavour);
    void OnClicked();
    void ShowResultAround(int favoriteAround, int wrongAround);
    // Taken away by the hint: grows, shrinks to nothing and hands the hint back.
    void CheatDisable();
    // Back in its place in the box, wrapped, for a new play.
    void ResetPlace();
    // Its image shows its flavour (after it was bitten).
    void ShowFlavour();

    bool Available() const { return _available; }
    void SetAvailable(bool available);
    ChocolateBoxChocolateType Type() const { return _type; }
    ChocolateFlavour Flavour() const { return _chocolateFlavour; }
    ChocolateBoxChocolateWrap* Wrap() const { return _wrap.Get(); }
    Engine::UI::Button* Button() const { return _button.Get(); }
    Engine::UI::Image* Image() const { return _image.Get(); }

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<Engine::UI::Image> _image;
    std::map<ChocolateFlavour, Engine::SpritePtr> _flavourSprites;
    std::map<ChocolateFlavour, Engine::SpritePtr> _flavourSpriteMap;
    bool _available = false;
    ChocolateBoxChocolateType _type = ChocolateBoxChocolateType::Correct;
    Engine::ObjectRef<ChocolateBoxChocolateWrap> _wrap;
    ChocolateFlavour _chocolateFlavour = ChocolateFlavour::BiscuitRapture;
    Engine::ObjectRef<ChocolateBoxMiniGame> _chocolateBoxMiniGame;
    Engine::Transform* _homeParent = nullptr;
    Platform::Vector2 _homePosition;
    Engine::SpritePtr _wrappedSprite;
};

} // namespace QOVA
