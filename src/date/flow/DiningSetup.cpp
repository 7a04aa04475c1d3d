/*
 * Shows a place setting by switching its parts' game objects on and off. Setup hides all eight
 * parts and then switches on one dish, one cutlery and one food. Parts are looked up through their
 * references at each use, so a missing part is skipped and the others still change.
 */
#include "date/flow/DiningSetup.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

void DiningSetup::SetParts(const Parts& p) {
    _plate = p.plate;
    _bowl = p.bowl;
    _dessertPlate = p.dessertPlate;
    _knifeAndFork = p.knifeAndFork;
    _spoon = p.spoon;
    _foodOnPlate = p.foodOnPlate;
    _foodInBowl = p.foodInBowl;
    _dessert = p.dessert;
}

void DiningSetup::Show(const Engine::ObjectRef<Engine::SpriteRenderer>& renderer, bool on) {
    if (auto* r = renderer.Get()) r->GetGameObject()->SetActive(on);
}

void DiningSetup::HideAll() {
    for (auto* part : {&_plate, &_bowl, &_dessertPlate, &_knifeAndFork, &_spoon, &_foodOnPlate, &_foodInBowl, &_dessert})
        Show(*part, false);
}

void DiningSetup::HideFoodAndCutlery() {
    for (auto* part : {&_foodOnPlate, &_foodInBowl, &_dessert, &_knifeAndFork, &_spoon}) Show(*part, false);
}

// Reads the plate's own active flag, which HideFoodAndCutlery leaves alone, so the answer stays
// true after the food is cleared.
bool DiningSetup::IsPlate() const {
    auto* plate = _plate.Get();
    return plate && plate->GetGameObject()->ActiveSelf();
}

void DiningSetup::Setup(Engine::SpritePtr foodSprite, DiningSetupType setupType) {
    // Without this, going from Plate to Bowl would leave the plate, its food and the knife and
    // fork showing.
    HideAll();
    const Engine::ObjectRef<Engine::SpriteRenderer>* dish = nullptr;
    const Engine::ObjectRef<Engine::SpriteRenderer>* cutlery = nullptr;
    const Engine::ObjectRef<Engine::SpriteRenderer>* food = nullptr;
    switch (setupType) {
    case DiningSetupType::Plate: dish = &_plate, cutlery = &_knifeAndFork, food = &_foodOnPlate; break;
    case DiningSetupType::Bowl: dish = &_bowl, cutlery = &_spoon, food = &_foodInBowl; break;
    case DiningSetupType::DessertPlate: dish = &_dessertPlate, cutlery = &_knifeAndFork, food = &_dessert; break;
    default: return;
    }
    Show(*dish, true);
    Show(*cutlery, true);
    Show(*food, true);
    if (auto* f = food->Get()) f->SetSprite(std::move(foodSprite));
}

} // namespace QOVA
