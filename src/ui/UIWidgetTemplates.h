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

// Lights along one side of a title banner at two per 100 pixels, always an odd count.
constexpr int TitleLightsAlong(float side) {
    const int k = static_cast<int>(side / 100 * 2);
    return k % 2 != 0 ? k : k + 1;
}

// The shared interface pieces of the hostess and the fades, each built in one place and
// registered as an object template under "UI/<Type>". A builder fills a fresh object that sits
// under a canvas (or under a rectangle of one).
class UIWidgetTemplates {
public:
    static void Register();
    // Reads the choice styles again on the next choice bubble (tests and tools).
    static void Forget();

    static UIFader* BuildFader(Engine::GameObject& root);
    static BelvyMessageTitle* BuildBelvyMessageTitle(Engine::GameObject& root);
    static BelvyMessageMultilineTitle* BuildBelvyMessageMultilineTitle(Engine::GameObject& root);
    // The hostess's face beside her speech bubble.
    static BelvyMessageSpeech* BuildBelvyMessageSpeech(Engine::GameObject& root);
    // A speech message over its own click-anywhere button; fills its parent.
    static BelvyMessageSpeechClickthrough* BuildBelvyMessageSpeechClickthrough(Engine::GameObject& root);
    // Moves the speech of a message built over `root` to (x, y) on its layout, its bubble
    // `bubbleWidth` wide and the whole `height` high, where the screen has room for it.
    static void PlaceBelvySpeech(Engine::GameObject& root, float x, float y, float bubbleWidth, float height);
    // The root's message over everything; fills its parent.
    static TopBelvyMessage* BuildTopBelvyMessage(Engine::GameObject& root);
    static BelvyPersonalityQuestion* BuildBelvyPersonalityQuestion(Engine::GameObject& root);
    // A character's bubble; its root is the point the tail points from.
    static UISpeechBubble* BuildSpeechBubble(Engine::GameObject& root);
    // A header and option slots (four unless asked) styled by the choice styles of the content pack.
    static UIChoiceBubble* BuildChoiceBubble(Engine::GameObject& root, int slotCount = ChoiceSlotCount);

    static constexpr int ChoiceSlotCount = 4;

    static constexpr float TitleLightSize = 22;
    static constexpr float TitleLineHeight = 84;
    // The widest banner: the widest fitted title, the face, the spacing and the padding; the
    // tallest: the face or the two lines of a multiline title, with the padding.
    static constexpr float TitleMaxBannerWidth = 1400 + 120 + 18 + 44 + 52;
    static constexpr float TitleMaxBannerHeight = 34 * 1.5f + TitleLineHeight + 30 + 30;
    // Lights in a title's pool: enough for both rows and both columns of the largest banner, at
    // two lights per 100 pixels (an odd count per side), with a few to spare.
    static constexpr int TitleLightPoolSize =
        2 * TitleLightsAlong(TitleMaxBannerWidth) + 2 * TitleLightsAlong(TitleMaxBannerHeight) + 4;
};

} // namespace QOVA
