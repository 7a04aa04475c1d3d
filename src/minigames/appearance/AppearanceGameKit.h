#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Math.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine {
class GameObject;
class Material;
namespace UI {
class Image;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class BelvyMessageTitle;
class SceneCharacter;
class UIButton;
class UICharacter;
class UICheatButton;
class UIResultLabel;
class UIImage;

// What the look games share: their tuning files, button looks from a colour, and the placeholder
// layout pieces (panels, captions, buttons, people mirrored into the interface).
class AppearanceGameKit {
public:
    // A rig in the world and its mirror inside an interface rectangle.
    struct Figure {
        SceneCharacter* rig = nullptr;
        UICharacter* mirror = nullptr;
        Engine::UI::RectTransform* frame = nullptr;
    };

    // The tuning object at the address; an empty object (logged) when it is missing or not JSON.
    static nlohmann::json ReadTuning(const std::string& address, const std::string& prefix);
    // Each reader keeps the default for a missing or wrong entry (logged) and clamps to the range.
    static void Read(const nlohmann::json& json, const char* name, float& value, float low, float high,
                     const std::string& prefix);
    static void Read(const nlohmann::json& json, const char* name, std::int32_t& value, std::int32_t low,
                     std::int32_t high, const std::string& prefix);
    static void Read(const nlohmann::json& json, const char* name, std::vector<std::int32_t>& list,
                     const std::string& prefix);
    static void Read(const nlohmann::json& json, const char* name, std::vector<std::string>& list,
                     const std::string& prefix);
    // "#RRGGBB" or "#RRGGBBAA"; the default stays for anything else.
    static void Read(const nlohmann::json& json, const char* name, Platform::Color& colour, const std::string& prefix);

    // A button look of one fill colour over the pack's base button (its sprite, scales and caption).
    static UIButtonStyle StyleOfColour(const std::string& name, Platform::Color fill);

    // Layout pieces under `parent`, positions and sizes in canvas units from the parent's centre.
    static Engine::UI::RectTransform* Rect(Engine::GameObject* parent, const std::string& name,
                                           Platform::Vector2 position, Platform::Vector2 size);
    static Engine::UI::Image* Panel(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                    Platform::Vector2 size, Platform::Color colour);
    static Engine::UI::Label* Text(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                   Platform::Vector2 size, float fontSize, Platform::Color colour,
                                   const std::string& text = {});
    // A styled button with a caption; the style decides its colours.
    static UIButton* Button(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                            Platform::Vector2 size, const std::string& caption, const UIButtonStyle& style);
    // The label shows the key's text in the current language, renewed whenever it is shown.
    static void Localise(Engine::UI::Label* label, const std::string& key);
    // The hint button with its price tag.
    static UICheatButton* CheatButton(Engine::GameObject* parent, Platform::Vector2 position);
    static BelvyMessageTitle* Banner(Engine::GameObject* parent, Platform::Vector2 position);
    // "Correct" and "Wrong" captions in one label widget.
    static UIResultLabel* ResultLabel(Engine::GameObject* parent, Platform::Vector2 position);
    // The rig lives far off in the world, where no camera looks; `scale` sizes the mirrored person.
    static Figure MakeFigure(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                             Platform::Vector2 size, float scale);

    // A material that turns what it tints to the colour's shade (the lights-out look).
    static std::shared_ptr<Engine::Material> TintMaterial(const std::string& name, Platform::Color colour);

    // The face set of a rig when it has one.
    static void Expression(SceneCharacter* rig, const std::string& expression);

    // The tick and cross of the games' result images, "IC_Accept" and "IC_Cancel" in this atlas.
    static constexpr const char* IconAtlas = "MinigameIcons";
    static void RegisterResultIcons();
    // A result image (hidden) reading its sprites from the icon atlas.
    static UIImage* ResultImage(Engine::GameObject* parent, Platform::Vector2 position, Platform::Vector2 size);

    static constexpr int FigurePoolSize = 96;
};

} // namespace QOVA
