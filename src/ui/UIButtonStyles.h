#pragma once
#include <map>
#include <memory>
#include <string>

#include "ui/UIButtonStateStyleData.h"
#include "ui/UIButtonVisualDefinition.h"

namespace QOVA {

// The button styles of the content pack ("button_styles"), by name, with the visual definitions
// they name. Styles name their parent; a parent chain that loops is cut with an error.
class UIButtonStyles {
public:
    struct Library {
        std::map<std::string, UIButtonStyle> styles;
        std::map<std::string, std::shared_ptr<const UIButtonVisualDefinitionData>> visualDefinitions;
    };

    // A style of the shipped pack (read on first use); none, with a warning, for an unknown name.
    static UIButtonStyle Get(const std::string& name);
    static std::shared_ptr<const UIButtonVisualDefinitionData> GetVisualDefinition(const std::string& name);
    // Reads a styles text; bad entries are logged and skipped.
    static Library Parse(const std::string& json, const std::string& file = "button styles text");
    // Forgets the loaded pack (tests).
    static void Reset();

    // The generated panel sprites the styles name ("UI_Button", "UI_ButtonPressed", ...).
    static void RegisterSkinSprites();

private:
    static const Library& Shipped();
};

} // namespace QOVA
