#include "ui/UIButtonStyles.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

#include "engine/render/RichText.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"
#include "ui/UIPairwrightButtonVisualDefinition.h"

namespace QOVA {

namespace {
using Json = nlohmann::ordered_json;
const char* const Prefix = "[ButtonStyles] ";

std::unique_ptr<UIButtonStyles::Library> g_shipped;

template <class E>
bool ReadEnum(const Json& entry, const char* field, E& value, const std::string& where) {
    if (!entry.contains(field)) return true;
    if (!entry[field].is_string()) {
        Platform::Log::Warning(std::string(Prefix) + where + ": \"" + field + "\" is not a name");
        return false;
    }
    auto parsed = Platform::EnumInfo<E>::Parse(entry[field].get<std::string>());
    if (!parsed) {
        Platform::Log::Warning(std::string(Prefix) + where + ": unknown " + field + " \"" +
                               entry[field].get<std::string>() + "\"");
        return false;
    }
    value = *parsed;
    return true;
}

std::optional<Platform::Color> ReadColor(const Json& entry, const char* field, const std::string& where) {
    if (!entry.contains(field)) return std::nullopt;
    std::optional<Platform::Color> color;
    if (entry[field].is_string()) color = Engine::RichText::ParseHexColor(entry[field].get<std::string>());
    if (!color)
        Platform::Log::Warning(std::string(Prefix) + where + ": \"" + field + "\" is not a colour like #RRGGBBAA");
    return color;
}

float ReadFloat(const Json& entry, const char* field, float fallback) {
    return entry.contains(field) && entry[field].is_number() ? entry[field].get<float>() : fallback;
}
bool ReadBool(const Json& entry, const char* field) {
    return entry.contains(field) && entry[field].is_boolean() && entry[field].get<bool>();
}
std::string ReadString(const Json& entry, const char* field) {
    return entry.contains(field) && entry[field].is_string() ? entry[field].get<std::string>() : std::string();
}

bool ReadState(const Json& entry, UIButtonState& state, const std::string& where) {
    if (!entry.is_object()) {
        Platform::Log::Warning(std::string(Prefix) + where + ": an entry is not an object");
        return false;
    }
    return ReadEnum(entry, "state", state.state, where) && ReadEnum(entry, "inputState", state.inputState, where) &&
           ReadEnum(entry, "platformCondition", state.platformCondition, where);
}

template <class F>
void ForEachEntry(const Json& style, const char* list, const std::string& where, F f) {
    if (!style.contains(list)) return;
    if (!style[list].is_array()) {
        Platform::Log::Warning(std::string(Prefix) + where + ": \"" + list + "\" is not a list");
        return;
    }
    for (const Json& entry : style[list]) f(entry);
}
} // namespace

void UIButtonStyles::RegisterSkinSprites() {
    if (Engine::Sprites::Find("UI_Button")) return;
    Engine::Sprites::Register(Engine::ShapeSprites::RoundedPanel("UI_Button", 18, 3));
    Engine::Sprites::Register(Engine::ShapeSprites::RoundedPanel("UI_ButtonPressed", 18, 5, {0.86f, 0.86f, 0.88f, 1},
                                                                 {0.5f, 0.5f, 0.55f, 1}));
    Engine::Sprites::Register(
        Engine::ShapeSprites::RoundedPanel("UI_Panel", 24, 2, {1, 1, 1, 1}, {0.82f, 0.8f, 0.84f, 1}));
    Engine::Sprites::Register(Engine::ShapeSprites::RoundedPanel("UI_Pill", 30, 3));
}

UIButtonStyles::Library UIButtonStyles::Parse(const std::string& text) {
    Library library;
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Platform::Log::Error(std::string(Prefix) + "the styles text is not a JSON object");
        return library;
    }
    RegisterSkinSprites();
    if (root.contains("visualDefinitions") && root["visualDefinitions"].is_object()) {
        for (const auto& [name, entry] : root["visualDefinitions"].items()) {
            if (ReadString(entry, "kind") != "Pairwright") {
                Platform::Log::Warning(std::string(Prefix) + "visual definition " + name + " has an unknown kind");
                continue;
            }
            auto look = std::make_shared<UIPairwrightButtonVisualDefinition>();
            look->SetName(name);
            UILabelFontMaterial material;
            if (auto c = ReadColor(entry, "faceColor", name)) material.faceColor = *c;
            if (auto c = ReadColor(entry, "outlineColor", name)) material.outlineColor = *c;
            material.outlineWidth = static_cast<int>(ReadFloat(entry, "outlineWidth", 0));
            look->SetFontMaterial(material);
            if (auto c = ReadColor(entry, "highlightColor", name)) look->SetHighlightColor(*c);
            library.visualDefinitions[name] = look;
        }
    }
    if (!root.contains("styles") || !root["styles"].is_object()) {
        Platform::Log::Error(std::string(Prefix) + "the styles text has no \"styles\" object");
        return library;
    }
    std::map<std::string, std::shared_ptr<UIButtonStateStyleData>> built;
    for (const auto& [name, style] : root["styles"].items()) {
        if (!style.is_object()) {
            Platform::Log::Warning(std::string(Prefix) + name + " is not an object");
            continue;
        }
        auto data = std::make_shared<UIButtonStateStyleData>();
        data->SetName(name);
        UIButtonHighlightBehaviour behaviour = UIButtonHighlightBehaviour::None;
        ReadEnum(style, "highlightBehaviour", behaviour, name);
        data->SetHighlightBehaviour(behaviour);
        ForEachEntry(style, "colorStates", name, [&](const Json& e) {
            UIButtonStateColor entry;
            if (!ReadState(e, entry, name)) return;
            if (auto c = ReadColor(e, "color", name)) entry.color = *c;
            data->AddColorState(entry);
        });
        ForEachEntry(style, "spriteStates", name, [&](const Json& e) {
            UIButtonStateSprite entry;
            if (!ReadState(e, entry, name)) return;
            std::string sprite = ReadString(e, "sprite");
            // An empty sprite is kept: it passes the key on to the parents.
            if (!sprite.empty()) entry.sprite = Engine::Sprites::Get(sprite);
            data->AddSpriteState(entry);
        });
        ForEachEntry(style, "scaleStates", name, [&](const Json& e) {
            UIButtonStateScale entry;
            if (!ReadState(e, entry, name)) return;
            entry.scale = ReadFloat(e, "scale", 0);
            entry.animationDuration = ReadFloat(e, "animationDuration", 0.1f);
            data->AddScaleState(entry);
        });
        ForEachEntry(style, "visualDefinitionStates", name, [&](const Json& e) {
            UIButtonStateVisualDefinition entry;
            if (!ReadState(e, entry, name)) return;
            auto found = library.visualDefinitions.find(ReadString(e, "definition"));
            if (found == library.visualDefinitions.end()) {
                Platform::Log::Warning(std::string(Prefix) + name + ": unknown visual definition \"" +
                                       ReadString(e, "definition") + "\"");
                return;
            }
            entry.definition = found->second;
            data->AddVisualDefinitionState(entry);
        });
        ForEachEntry(style, "inputPromptStates", name, [&](const Json& e) {
            UIButtonStateInputPromptData entry;
            if (!ReadState(e, entry, name)) return;
            entry.interactAction = ReadString(e, "interactAction");
            entry.alwaysShowPrompt = ReadBool(e, "alwaysShowPrompt");
            entry.forceWhenNotInteractable = ReadBool(e, "forceWhenNotInteractable");
            data->AddInputPromptState(entry);
        });
        built[name] = data;
    }
    for (const auto& [name, style] : root["styles"].items()) {
        auto self = built.find(name);
        std::string parent = style.is_object() ? ReadString(style, "parent") : std::string();
        if (self == built.end() || parent.empty()) continue;
        auto found = built.find(parent);
        if (found == built.end()) {
            Platform::Log::Warning(std::string(Prefix) + name + ": unknown parent style \"" + parent + "\"");
            continue;
        }
        // A loop would make every look-up walk forever.
        bool loops = false;
        for (const UIButtonStateStyleData* s = found->second.get(); s; s = s->ParentStyle().get())
            if (s == self->second.get()) loops = true;
        if (loops) {
            Platform::Log::Error(std::string(Prefix) + name + ": parent style \"" + parent +
                                 "\" leads back to it; parent dropped");
            continue;
        }
        self->second->SetParentStyle(found->second);
    }
    for (auto& [name, style] : built) library.styles[name] = style;
    return library;
}

const UIButtonStyles::Library& UIButtonStyles::Shipped() {
    if (!g_shipped) {
        g_shipped = std::make_unique<Library>();
        if (auto text = Platform::TextAssets::ReadNow("button_styles"))
            *g_shipped = Parse(*text);
        else
            Platform::Log::Error(std::string(Prefix) + "cannot read \"button_styles\" from the content pack");
    }
    return *g_shipped;
}

UIButtonStyle UIButtonStyles::Get(const std::string& name) {
    const Library& library = Shipped();
    auto found = library.styles.find(name);
    if (found != library.styles.end()) return found->second;
    Platform::Log::Warning(std::string(Prefix) + "no button style named \"" + name + "\"");
    return nullptr;
}

std::shared_ptr<const UIButtonVisualDefinitionData> UIButtonStyles::GetVisualDefinition(const std::string& name) {
    const Library& library = Shipped();
    auto found = library.visualDefinitions.find(name);
    return found != library.visualDefinitions.end() ? found->second : nullptr;
}

void UIButtonStyles::Reset() { g_shipped.reset(); }

} // namespace QOVA
