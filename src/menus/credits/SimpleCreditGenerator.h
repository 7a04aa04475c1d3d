#pragma once

namespace Engine {
class Camera;
class Transform;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace QOVA {

// Copies world-space credits into an interface rectangle: every object becomes a rectangle at the
// place the camera shows it, its sprite an image and its text a label, so the same credits can scroll
// across a panel of the pause menu.
class SimpleCreditGenerator {
public:
    Engine::Transform* _sourceTransform = nullptr;
    Engine::UI::RectTransform* _targetRoot = nullptr;
    // The size of every copied text, in canvas units.
    float _fontSize = 24;
    // The camera the world credits are seen through; the main camera when unset.
    Engine::Camera* _referenceCamera = nullptr;

    // Empties the target and copies the source into it; false, logged, when a part is missing.
    bool Generate();
    bool GenerateFromSource(Engine::Transform* source, Engine::UI::RectTransform* target);

private:
    void Convert(Engine::Transform& source, Engine::UI::RectTransform& parent, const Engine::Camera& camera);
};

} // namespace QOVA
