/*
 * Makes the sprites of the creation screens and colours their option buttons. Most icon functions
 * turn a model value into a sprite name, a short caption and a disc colour, often from Hue, and
 * hand these to MiniGameUi::RoundSprite; an index outside a caption table gives null. The chosen
 * state of a button lives in the colour of its face image, which SetChosenStyle writes and
 * HasChosenStyle reads back.
 */
#include "player_creation/PlayerCreationArt.h"

#include <string>

#include "core/helpers/UIImageFilenamesHelper.h"
#include "engine/render/ShapePainter.h"
#include "minigames/frame/MiniGameUi.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/EnumInfo.h"
#include "ui/UIButton.h"

namespace QOVA::PlayerCreationArt {

using Platform::Color;

namespace {
const Color White{1, 1, 1, 1};
const Color Dark{0.12f, 0.1f, 0.16f, 1};

// Walks the colour wheel in six sectors; in each, one channel stays high, one low and the third
// moves. Index 3 of 12 gives h 1.5, sector 1 and f 0.5, so {0.575, 0.85, 0.3}. `count` must not be
// 0 and `index` should lie from 0 to count - 1.
Color Hue(int index, int count) {
    // Evenly spread bright colours, so neighbouring icons differ.
    float h = static_cast<float>(index) / static_cast<float>(count) * 6.0f;
    int sector = static_cast<int>(h) % 6;
    float f = h - static_cast<float>(static_cast<int>(h));
    // `mid` rises and `midDown` falls with f, so neighbouring sectors meet in the same colour:
    // both sides of h 1 come to {0.85, 0.85, 0.3}.
    float hi = 0.85f, lo = 0.3f, mid = lo + (hi - lo) * f, midDown = hi - (hi - lo) * f;
    switch (sector) {
    case 0: return {hi, mid, lo, 1};
    case 1: return {midDown, hi, lo, 1};
    case 2: return {lo, hi, mid, 1};
    case 3: return {lo, midDown, hi, 1};
    case 4: return {mid, lo, hi, 1};
    default: return {hi, lo, midDown, 1};
    }
}
} // namespace

Engine::SpritePtr StarSignIcon(Model::Horoscope sign) {
    // Indexed by the value of Horoscope, so the order must follow the enum.
    static const char* captions[] = {"Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};
    int i = static_cast<int>(sign);
    if (i < 0 || i > 11) return nullptr;
    return MiniGameUi::RoundSprite(UIImageFilenamesHelper::GetHoroscopeImage(i), captions[i], Hue(i, 12), Dark);
}

Engine::SpritePtr GenderIcon(Model::Gender gender) {
    switch (gender) {
    case Model::Gender::Male: return MiniGameUi::RoundSprite("IC_Gender_Male", "M", {0.35f, 0.55f, 0.95f, 1}, White);
    case Model::Gender::Female: return MiniGameUi::RoundSprite("IC_Gender_Female", "F", {0.95f, 0.45f, 0.65f, 1}, White);
    default: return MiniGameUi::RoundSprite("IC_Gender_NonBinary", "NB", {0.65f, 0.5f, 0.9f, 1}, White);
    }
}

Engine::SpritePtr AttractionIcon(Model::AttractedTo attraction) {
    static const char* captions[] = {"M", "W", "MW", "NB", "NM", "NW", "A"};
    int i = static_cast<int>(attraction);
    if (i < 0 || i > 6) return nullptr;
    // The sprite name is built from the enum value's name, so renaming a value changes the sprite
    // asked for.
    return MiniGameUi::RoundSprite("IC_Likes_" + Platform::EnumInfo<Model::AttractedTo>::ToString(attraction),
                                   captions[i], Hue(i, 7), Dark);
}

Engine::SpritePtr FoodIcon(bool vegetarian, bool small) {
    std::string name = UIImageFilenamesHelper::GetFoodPreferenceImage(vegetarian, small);
    return vegetarian ? MiniGameUi::RoundSprite(name, "Vg", {0.4f, 0.8f, 0.35f, 1}, Dark)
                      : MiniGameUi::RoundSprite(name, "Mt", {0.8f, 0.35f, 0.3f, 1}, White);
}

Engine::SpritePtr TraitIcon(int category, bool first) {
    static const char* names[5][2] = {{"Active", "Relaxed"}, {"Controlled", "Carefree"}, {"Introvert", "Extrovert"},
                                      {"Old", "New"},        {"Romantic", "Spicy"}};
    // Two letters stay inside the disc.
    static const char* captions[5][2] = {{"Ac", "Rx"}, {"Ct", "Cf"}, {"In", "Ex"}, {"Ol", "Nw"}, {"Ro", "Sp"}};
    if (category < 0 || category > 4) return nullptr;
    // The two sides of a category get neighbouring hues: category 2 with `first` false is
    // "IC_Trait_Extrovert", caption "Ex" and Hue(5, 10).
    int side = first ? 0 : 1;
    return MiniGameUi::RoundSprite(std::string("IC_Trait_") + names[category][side], captions[category][side],
                                   Hue(category * 2 + side, 10), Dark);
}

Engine::SpritePtr StereotypeIcon(Model::Stereotype stereotype) {
    int i = static_cast<int>(stereotype);
    std::string name = UIImageFilenamesHelper::GetStereotypeImage(i);
    if (name.empty()) return nullptr;
    // The type's name stands beside the icon; two letters stay inside the disc.
    std::string caption = Platform::EnumInfo<Model::Stereotype>::ToString(stereotype).substr(0, 2);
    return MiniGameUi::RoundSprite(name, caption, Hue(i, 10), Dark);
}

Engine::SpritePtr DisbeliefIcon() {
    return Engine::ShapePainter::Registered("IC_NoHoroscope", 64, 64, {}, [](Engine::ShapePainter& p) {
        p.Line(10, 10, 54, 54, 8, {0.9f, 0.2f, 0.2f, 1});
        p.Line(54, 10, 10, 54, 8, {0.9f, 0.2f, 0.2f, 1});
    });
}

Engine::SpritePtr PlainDisc() {
    return Engine::ShapePainter::Registered("PlayerCreationDisc", 64, 64, {}, [](Engine::ShapePainter& p) {
        p.Circle(32, 32, 31, {1, 1, 1, 1});
    });
}

namespace {
// Finds the face by name, as the first direct child ending in "Face". Without such a child the
// result is null, and then SetChosenStyle does nothing and HasChosenStyle answers false.
Engine::UI::Image* FaceOf(const UIButton* button) {
    if (!button) return nullptr;
    Engine::Transform& own = button->GetGameObject()->GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        Engine::GameObject* child = own.GetChild(i)->GetGameObject();
        // The length test comes first, as size() - 4 would wrap round for a shorter name.
        if (child->Name().size() >= 4 && child->Name().compare(child->Name().size() - 4, 4, "Face") == 0)
            return child->GetComponent<Engine::UI::Image>();
    }
    return nullptr;
}
} // namespace

void SetChosenStyle(UIButton* button, bool chosen) {
    if (auto* face = FaceOf(button)) face->SetColor(chosen ? ChosenFace : OptionFace);
}

bool HasChosenStyle(const UIButton* button) {
    auto* face = FaceOf(button);
    if (!face) return false;
    Platform::Color c = face->GetColor();
    // Exact comparison works because SetChosenStyle passes these same constants; alpha is left
    // out, so a faded face still counts as chosen.
    return c.r == ChosenFace.r && c.g == ChosenFace.g && c.b == ChosenFace.b;
}

} // namespace QOVA::PlayerCreationArt
