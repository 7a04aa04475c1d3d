#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {
class SceneCharacter;
class UICharacter;
} // namespace QOVA

namespace QOVA::Tools {

// Fills the screen with people, and on demand with their interface mirrors, to see what the rig
// costs.
class CharacterStressTestScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "CharacterStressTestScene";
    static void Register();

    enum class TestType { SceneCharacters = 0, UICharacters = 1 };

    // Where the items of one kind go: the grid's start, spacing, scale, and how far each block of
    // three rows moves right once the rows run out.
    struct Layout {
        Platform::Vector2 start{0, 0};
        Platform::Vector2 spacing{1, 1};
        float scale = 1;
        float repeatOffset = 0;
    };
    struct Placement {
        Platform::Vector3 position;
        Platform::Vector3 scale;
    };
    static Placement Place(int index, const Layout& layout, int charactersPerRow, int numRows);

    struct Parts {
        Engine::GameObject* sceneCharactersParent = nullptr;
        Engine::GameObject* uiCharactersParent = nullptr;
        Engine::UI::Label* testTypeLabel = nullptr;
        Engine::UI::Label* numCharactersLabel = nullptr;
    };
    void Setup(const Parts& parts, Layout sceneLayout, Layout uiLayout, int charactersPerRow, int numRows);
    // Starts with one person.
    void OnLoaded();

    void AddCharacterClicked();
    void RemoveCharacterClicked();
    void ResetClicked();
    void ChangeTestModeClicked();

    TestType Mode() const { return _testType; }
    const std::vector<SceneCharacter*>& SceneCharacters() const { return _instantiatedSceneCharacters; }
    const std::vector<UICharacter*>& UICharacters() const { return _instantiatedUICharacters; }
    std::string CountText() const;
    std::string ModeText() const;

private:
    void AddUICharacter(int index);
    void DestroyUICharacters();
    void UpdateCountLabel();

    Parts _parts;
    Layout _scene;
    Layout _ui;
    int _charactersPerRow = 4;
    int _numRows = 3;
    TestType _testType = TestType::SceneCharacters;
    std::vector<SceneCharacter*> _instantiatedSceneCharacters;
    std::vector<UICharacter*> _instantiatedUICharacters;
};

} // namespace QOVA::Tools
