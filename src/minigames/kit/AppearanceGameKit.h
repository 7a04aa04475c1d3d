#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "minigames/frame/MiniGameTuning.h"
#include "platform/Math.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine {
class GameObject;
class Material;
class Scene;
namespace UI {
class CanvasGroup;
class HorizontalLayoutGroup;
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
class UIFullscreenButton;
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

    // "#RRGGBB" or "#RRGGBBAA"; the default stays (logged) for anything else.
    static void ReadColour(const MiniGameTuningReader& reader, const char* name, Platform::Color& colour);
    // A list of texts, such as appearance keys; the default stays (logged) unless it is a list.
    static void ReadKeys(const MiniGameTuningReader& reader, const char* name, std::vector<std::string>& list);

    // A button look of one fill colour over the pack's base button (its sprite, scales and caption).
    static UIButtonStyle StyleOfColour(const std::string& name, Platform::Color fill);

    // A row of places, centred and spaced, that takes input only while its group is interactable.
    struct LineUp {
        Engine::UI::RectTransform* rect = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        Engine::UI::HorizontalLayoutGroup* layout = nullptr;
    };
    static LineUp MakeLineUp(Engine::GameObject* parent, Platform::Vector2 position, Platform::Vector2 size,
                             float spacing);
    // A styled button with a caption; the style decides its colours.
    static UIButton* Button(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                            Platform::Vector2 size, const std::string& caption, const UIButtonStyle& style);
    // The label shows the key's text in the current language, renewed whenever it is shown.
    static void Localise(Engine::UI::Label* label, const std::string& key);
    // The hint button at the screen's lower right, clear of the hostess's banner.
    static UICheatButton* CheatButton(Engine::GameObject* parent, Platform::Vector2 position = {720, -470});
    // An invisible button over the whole canvas: a tap anywhere.
    static UIFullscreenButton* FullscreenTap(Engine::GameObject* parent, const std::string& name);
    // A tap anywhere with a line of instruction, for the stand-alone scenes' "look first" step.
    static UIFullscreenButton* TapToStart(Engine::GameObject* parent, const std::string& caption);
    static BelvyMessageTitle* Banner(Engine::GameObject* parent, Platform::Vector2 position);
    // "Correct" and "Wrong" captions in one label widget.
    static UIResultLabel* ResultLabel(Engine::GameObject* parent, Platform::Vector2 position);
    // The rig lives far off in the world, where no camera looks; `scale` sizes the mirrored person.
    static Figure MakeFigure(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                             Platform::Vector2 size, float scale);

    // A stand-alone scene's inactive root and its shared canvas, backed by a panel of the game's own colour.
    struct SceneCanvas {
        Engine::GameObject* root = nullptr;
        Engine::GameObject* canvas = nullptr;
    };
    static SceneCanvas MakeSceneCanvas(Engine::Scene& scene, const char* name, Platform::Color restaurant);

    // Moves the rectangle to `fromY` and slides it back up to where it rests; `done` runs on arrival.
    static void SlideIn(Engine::UI::RectTransform* rect, float fromY, float seconds, std::function<void()> done);
    // The tutorial of the key first when the game's top screen is there, then `play`.
    static void AfterTutorial(const std::string& tutorialKey, std::function<void()> play);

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
