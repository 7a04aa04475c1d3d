#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine {
class Scene;
class Transform;
namespace UI {
class Button;
class Dropdown;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {
class SceneCharacter;
class UICharacter;
namespace Model {
class Character;
class CharacterAppearance;
} // namespace Model
} // namespace QOVA

// What the two authoring screens share: their stage, the stepped lists and the frozen preview people.
namespace QOVA::Tools::ToolScreen {

struct Stage {
    Engine::GameObject* root = nullptr;
    Engine::Transform* canvas = nullptr;
    // Where the preview rigs stand, far from the camera: only their mirrors are seen.
    Engine::Transform* rigs = nullptr;
};
// A root object named after the scene with a camera, the event system and a 1920x1080 canvas.
Stage Build(Engine::Scene& scene, const char* name);

// A caption over a list with a step button on each side; the group is shown or hidden as a whole.
struct SteppedList {
    Engine::GameObject* group = nullptr;
    Engine::UI::Dropdown* dropdown = nullptr;
    Engine::UI::Button* previous = nullptr;
    Engine::UI::Button* next = nullptr;
};
SteppedList Stepped(Engine::Transform* parent, const std::string& name, const std::string& caption, float x, float y,
                    float width, std::function<void(int step)> step);
// The list's entries replaced, showing `value`, without telling its listeners.
void Fill(Engine::UI::Dropdown* dropdown, const std::vector<std::string>& entries, int value);
// The list's value without telling its listeners (an index past the end shows nothing chosen).
void Show(Engine::UI::Dropdown* dropdown, int value);

// A clipped area that scrolls up and down (wheel or drag) over its content; the content's height is
// set by whoever fills it.
Engine::GameObject* ScrollArea(Engine::Transform* parent, const std::string& name, float x, float y, float width,
                               float height);
void SetContentHeight(Engine::GameObject* content, float height);
// Scrolls the area just enough for the item (a child of its content) to be seen whole: a control the
// keys move onto must not stay hidden under the area's edge.
void KeepInView(Engine::GameObject* item, Engine::GameObject* content);

// Keeps a list's open entries on screen: the engine's list hangs below its field at full length, so
// a long one (the forty-odd items of a clothing sheet) would run off the bottom. Fitted, it ends
// above the screen's edge and scrolls, following the key focus.
class ListFitter : public Engine::Component {
protected:
    void LateUpdate() override;

private:
    Engine::ObjectRef<Engine::GameObject> _fitted;
};

// One person drawn into the interface from a rig of its own, then frozen: a moment after set-up the
// mirror stops following the rig and the rig is switched off, so a screen of previews costs no more
// than its pictures.
class PreviewFigure : public Engine::Component {
public:
    static constexpr float FreezeSeconds = 0.25f;
    struct Cell {
        float x = 0, y = 0, width = 200, pictureHeight = 230, captionHeight = 50;
        // The person's `focusHeight` (world units above its feet) sits in the middle of the picture
        // area, drawn at `pixelsPerUnit`; the caption goes under it.
        float pixelsPerUnit = 128, focusHeight = 2.45f;
    };
    // A figure of kind T (a PreviewFigure) in a cell of the parent, its rig under `rigs`.
    template <class T>
    static T* Create(Engine::Transform* parent, Engine::Transform* rigs, const std::string& name, const Cell& cell) {
        auto* figure = CellObject(parent, name, cell)->template AddComponent<T>();
        static_cast<PreviewFigure*>(figure)->BuildParts(rigs, name, cell);
        return figure;
    }

    // A live figure (freeze false) follows its rig and is set up again whenever the look changes.
    void Setup(const std::shared_ptr<Model::Character>& character, const Model::CharacterAppearance& look,
               const std::string& caption, bool freeze = true);
    bool Frozen() const { return _frozen; }
    SceneCharacter* Rig() const { return _sceneCharacter.Get(); }
    UICharacter* Mirror() const { return _uiCharacter.Get(); }
    Engine::UI::Label* Caption() const { return _colorLabel.Get(); }

protected:
    void OnDestroy() override;

private:
    static Engine::GameObject* CellObject(Engine::Transform* parent, const std::string& name, const Cell& cell);
    void BuildParts(Engine::Transform* rigs, const std::string& name, const Cell& cell);
    void Freeze();
    Engine::ObjectRef<SceneCharacter> _sceneCharacter;
    Engine::ObjectRef<UICharacter> _uiCharacter;
    Engine::ObjectRef<Engine::UI::Label> _colorLabel;
    bool _frozen = false;
};

} // namespace QOVA::Tools::ToolScreen
