#pragma once

namespace Engine {
class GameObject;
}

namespace QOVA {

class BelvyMessageMultilineTitle;
class BelvyMessageTitle;
class UIFader;

// The shared interface pieces of the hostess and the fades, each built in one place and
// registered as an object template under "UI/<Type>". A builder fills a fresh object that sits
// under a canvas (or under a rectangle of one).
class UIWidgetTemplates {
public:
    static void Register();

    static UIFader* BuildFader(Engine::GameObject& root);
    static BelvyMessageTitle* BuildBelvyMessageTitle(Engine::GameObject& root);
    static BelvyMessageMultilineTitle* BuildBelvyMessageMultilineTitle(Engine::GameObject& root);

    // Lights in a title's pool: enough for a banner of the widest fitted text.
    static constexpr int TitleLightPoolSize = 64;
    static constexpr float TitleLightSize = 22;
};

} // namespace QOVA
