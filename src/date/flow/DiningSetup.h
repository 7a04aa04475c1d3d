#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace QOVA {

// One place setting on the restaurant table: the three dishes, the two cutleries and the three
// food sprites; one dish kind shows at a time.
class DiningSetup : public Engine::Component {
public:
    enum class DiningSetupType { Plate = 0, Bowl = 1, DessertPlate = 2 };

    struct Parts {
        Engine::SpriteRenderer* plate = nullptr;
        Engine::SpriteRenderer* bowl = nullptr;
        Engine::SpriteRenderer* dessertPlate = nullptr;
        Engine::SpriteRenderer* knifeAndFork = nullptr;
        Engine::SpriteRenderer* spoon = nullptr;
        Engine::SpriteRenderer* foodOnPlate = nullptr;
        Engine::SpriteRenderer* foodInBowl = nullptr;
        Engine::SpriteRenderer* dessert = nullptr;
    };
    void SetParts(const Parts& parts);

    // Hides everything, then shows the kind's dish, cutlery and food (with the sprite); an unknown
    // kind leaves everything hidden.
    void Setup(Engine::SpritePtr foodSprite, DiningSetupType setupType);
    void HideAll();
    // Leaves the dishes, takes the food and the cutlery away.
    void HideFoodAndCutlery();
    bool IsPlate() const;

    Engine::SpriteRenderer* Plate() const { return _plate.Get(); }
    Engine::SpriteRenderer* Bowl() const { return _bowl.Get(); }
    Engine::SpriteRenderer* DessertPlate() const { return _dessertPlate.Get(); }
    Engine::SpriteRenderer* KnifeAndFork() const { return _knifeAndFork.Get(); }
    Engine::SpriteRenderer* Spoon() const { return _spoon.Get(); }
    Engine::SpriteRenderer* FoodOnPlate() const { return _foodOnPlate.Get(); }
    Engine::SpriteRenderer* FoodInBowl() const { return _foodInBowl.Get(); }
    Engine::SpriteRenderer* Dessert() const { return _dessert.Get(); }

private:
    static void Show(const Engine::ObjectRef<Engine::SpriteRenderer>& renderer, bool on);
    Engine::ObjectRef<Engine::SpriteRenderer> _plate, _bowl, _dessertPlate, _knifeAndFork, _spoon, _foodOnPlate,
        _foodInBowl, _dessert;
};

} // namespace QOVA
