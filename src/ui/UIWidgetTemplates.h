#pragma once

namespace Engine {
class GameObject;
}

namespace QOVA {

class BelvyMessageMultilineTitle;
class BelvyMessageSpeech;
class BelvyMessageSpeechClickthrough;
class BelvyMessageTitle;
class BelvyPersonalityQuestion;
class TopBelvyMessage;
class UIChoiceBubble;
class UIFader;
class UISpeechBubble;

// The shared interface pieces of the hostess and the fades, each built in one place and
// registered as an object template under "UI/<Type>". A builder fills a fresh object that sits
// under a canvas (or under a rectangle of one).
class UIWidgetTemplates {
public:
    static void Register();

    static UIFader* BuildFader(Engine::GameObject& root);
    static BelvyMessageTitle* BuildBelvyMessageTitle(Engine::GameObject& root);
    static BelvyMessageMultilineTitle* BuildBelvyMessageMultilineTitle(Engine::GameObject& root);
    // The hostess's face beside her speech bubble.
    static BelvyMessageSpeech* BuildBelvyMessageSpeech(Engine::GameObject& root);
    // A speech message over its own click-anywhere button; fills its parent.
    static BelvyMessageSpeechClickthrough* BuildBelvyMessageSpeechClickthrough(Engine::GameObject& root);
    // The root's message over everything; fills its parent.
    static TopBelvyMessage* BuildTopBelvyMessage(Engine::GameObject& root);
    static BelvyPersonalityQuestion* BuildBelvyPersonalityQuestion(Engine::GameObject& root);
    // A character's bubble; its root is the point the tail points from.
    static UISpeechBubble* BuildSpeechBubble(Engine::GameObject& root);
    // A header and option slots (four unless asked) styled by the choice styles of the content pack.
    static UIChoiceBubble* BuildChoiceBubble(Engine::GameObject& root, int slotCount = ChoiceSlotCount);

    static constexpr int ChoiceSlotCount = 4;

    // Lights in a title's pool: enough for a banner of the widest fitted text.
    static constexpr int TitleLightPoolSize = 64;
    static constexpr float TitleLightSize = 22;
};

} // namespace QOVA
