#pragma once

namespace Engine {
class Scene;
}

namespace QOVA {

class TitleSceneRoot;

// Builds the title scene: backdrop, the maker's logo, the game's banner, the button set and the
// version line, with the animators and sound timelines the title's content describes.
class TitleScreenBuilder {
public:
    static TitleSceneRoot* Build(Engine::Scene& scene);
    // Registers the "Title" scene unless a builder is registered already.
    static void Register();
};

} // namespace QOVA
