/*
 * Declares the bubble and the data that describes one choice. A caller fills a Config with a
 * header and items and passes it to ShowChoice, after SetParts has supplied the slots and the
 * style table. The items' order matters, because it decides which slot shows each of them and
 * which item a click reports.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"
#include "platform/EnumInfo.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine::UI {
class Button;
}

namespace QOVA {

class UIButton;
class UIChoiceBubbleButton;

// A header and a column of option buttons, each styled and marked as truth or lie; the chosen
// option is reported through OnChoice and then the option's own action, after the bubble hid.
class UIChoiceBubble : public Engine::Component {
public:
    // Disabled is more than a look: UIChoiceBubbleButton::Setup makes an option of this style not
    // interactable.
    QOVA_NESTED_ENUM(ButtonStyle, Disabled = 0, Pink = 1, Green = 2, Yellow = 3, Red = 4, Blue = 5)
    QOVA_NESTED_ENUM(TruthOrLie, Neither = 0, Truth = 1, Lie = 2)
    static constexpr float ShowSeconds = 0.5f;
    static constexpr const char* LieTutorial = "#tutorial29";
    // The atlas the options' icons are looked up in.
    static constexpr const char* IconAtlas = "ChoiceIcons";

    // Left at its defaults, an item is a Pink option that can be chosen, with no marker and no
    // icon. onSelected may stay empty; it is tested before the call.
    struct ConfigItem {
        std::string displayText;
        std::string iconName;
        ButtonStyle style = ButtonStyle::Pink;
        TruthOrLie truthOrLie = TruthOrLie::Neither;
        std::function<void()> onSelected;
    };
    class Config {
    public:
        const std::string& Header() const { return _header; }
        void SetHeader(std::string header) { _header = std::move(header); }
        const std::vector<ConfigItem>& Items() const { return _items; }
        std::vector<ConfigItem>& Items() { return _items; }

    private:
        std::string _header;
        std::vector<ConfigItem> _items;
    };
    struct ButtonStyleDataPair {
        ButtonStyle style = ButtonStyle::Pink;
        UIButtonStyle styleData;
        ButtonStyle Style() const { return style; }
        const UIButtonStyle& StyleData() const { return styleData; }
    };

    // The item passed is a copy that lives only for the click, so a listener that needs it later
    // has to copy it.
    Engine::Event<const ConfigItem&> OnChoice;

    void SetParts(Engine::UI::Label* header, std::vector<UIChoiceBubbleButton*> buttons,
                  std::vector<ButtonStyleDataPair> styles);

    void ShowChoice(const Config& config);
    // The slot passes itself; its place in _buttons, not its caption, picks the item.
    void ButtonClicked(UIChoiceBubbleButton* button);
    UIChoiceBubbleButton* GetChoiceButtonForIndex(int index) const;
    UIButton* GetButtonForIndex(int index) const;
    UIButtonStyle GetButtonStyleData(ButtonStyle style) const;

    Engine::UI::Label* HeaderLabel() const { return _headerLabel.Get(); }
    const std::vector<Engine::ObjectRef<UIChoiceBubbleButton>>& Buttons() const { return _buttons; }
    bool ContainsLie() const { return _containsLie; }

private:
    void FitHeader();

    // Entries may be null, and they keep their place so that the indices still match the items.
    std::vector<Engine::ObjectRef<UIChoiceBubbleButton>> _buttons;
    std::vector<ButtonStyleDataPair> _buttonStyles;
    Engine::ObjectRef<Engine::UI::Label> _headerLabel;
    Config _config;
    // Worked out anew by each ShowChoice, from the options that got a slot.
    bool _containsLie = false;
};

} // namespace QOVA
