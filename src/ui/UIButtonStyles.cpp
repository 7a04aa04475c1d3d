/*
 * Turns the "button_styles" text into a library of styles and visual definitions, and keeps it for
 * look-ups by name. The first look-up reads and parses the text; later ones reuse the result until
 * Reset drops it. Parsing runs in a fixed order: visual definitions first, because style entries
 * refer to them by name, then the styles with their entries, and the parent links last, once all
 * the styles exist. A bad entry is dropped and the rest of the text is still read.
 */
#include "ui/UIButtonStyles.h"

#include "platform/ContentJson.h"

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
using Platform::ContentJson;
const char* const Prefix = "[ButtonStyles] ";

// Null until the first look-up and again after Reset. A failed read still leaves an empty library
// here, so the pack is not read again on each look-up.
std::unique_ptr<UIButtonStyles::Library> g_shipped;

// A missing field counts as success and leaves value alone, so the caller's default stands. False
// means the field is there but unusable; value is written only once the name has parsed.
template <class E>
bool ReadEnum(const ContentJson& entry, const char* field, E& value) {
    if (!entry.Has(field)) return true;
    std::string name;
    if (!entry.Text(field, name)) return false; // logged with what was found
    auto parsed = Platform::EnumInfo<E>::Parse(name);
    if (!parsed) {
        entry[field].Warn("unknown " + std::string(field) + " \"" + name + "\"");
        return false;
    }
    value = *parsed;
    return true;
}

// Gives nothing both for a missing field and for a bad one, so the callers keep their default
// colour in either case.
std::optional<Platform::Color> ReadColor(const ContentJson& entry, const char* field) {
    if (!entry.Has(field)) return std::nullopt;
    Platform::Color colour;
    if (!entry[field].IsText() || !entry.Colour(field, colour)) {
        if (!entry[field].IsText()) entry[field].Refuse("a colour like \"#RRGGBBAA\"");
        return std::nullopt;
    }
    return colour;
}

// The fallback parameter doubles as the output: Number writes into it, and whatever it holds
// afterwards is returned.
float ReadFloat(const ContentJson& entry, const char* field, float fallback, float low, float high) {
    entry.Number(field, fallback, low, high);
    return fallback;
}
bool ReadBool(const ContentJson& entry, const char* field) {
    bool value = false;
    entry.Flag(field, value);
    return value;
}
std::string ReadString(const ContentJson& entry, const char* field) {
    std::string value;
    entry.Text(field, value);
    return value;
}

// Stops at the first unusable field, so state may be half filled when this returns false; callers
// must then drop the entry.
bool ReadState(const ContentJson& entry, UIButtonState& state) {
    if (!entry.IsRecord()) {
        entry.Refuse("a state record");
        return false;
    }
    return ReadEnum(entry, "state", state.state) && ReadEnum(entry, "inputState", state.inputState) &&
           ReadEnum(entry, "platformCondition", state.platformCondition);
}

// A missing list simply yields no entries, which leaves that kind to the parent style.
template <class F>
void ForEachEntry(const ContentJson& style, const char* list, F f) {
    if (!style.Has(list)) return;
    for (const ContentJson& entry : style[list].Items()) f(entry);
}
} // namespace

void UIButtonStyles::RegisterSkinSprites() {
    // "UI_Button" stands for the whole set: once it is found all four are skipped, so parsing a
    // second text does not register them again.
    if (Engine::Sprites::Find("UI_Button")) return;
    Engine::Sprites::Register(Engine::ShapeSprites::RoundedPanel("UI_Button", 18, 3));
    Engine::Sprites::Register(Engine::ShapeSprites::RoundedPanel("UI_ButtonPressed", 18, 5, {0.86f, 0.86f, 0.88f, 1},
                                                                 {0.5f, 0.5f, 0.55f, 1}));
    Engine::Sprites::Register(
        Engine::ShapeSprites::RoundedPanel("UI_Panel", 24, 2, {1, 1, 1, 1}, {0.82f, 0.8f, 0.84f, 1}));
    Engine::Sprites::Register(Engine::ShapeSprites::RoundedPanel("UI_Pill", 30, 3));
}

// Returns as much as could be read, possibly an empty library. The shipped library is not touched,
// so a text can be parsed on its own.
UIButtonStyles::Library UIButtonStyles::Parse(const std::string& text, const std::string& file) {
    Library library;
    const auto root = ContentJson::Parse(text, file, {Prefix});
    if (!root.IsLoaded()) return library; // the reason is logged
    if (!root.IsRecord()) {
        root.Warn("expected a record of styles, found " + root.Describe() + "; no styles");
        return library;
    }
    // Has to come before the styles are read, because the sprite entries below fetch their sprites
    // by name.
    RegisterSkinSprites();
    // The section may be left out without a message; only one that is present with the wrong shape
    // is refused.
    if (root.Has("visualDefinitions") && !root["visualDefinitions"].IsRecord())
        root["visualDefinitions"].Refuse("a record of visual definitions");
    if (root["visualDefinitions"].IsRecord()) {
        for (const auto& [name, entry] : root["visualDefinitions"].Fields()) {
            if (ReadString(entry, "kind") != "Pairwright") {
                entry.Warn("visual definition " + name + " has an unknown kind");
                continue;
            }
            auto look = std::make_shared<UIPairwrightButtonVisualDefinition>();
            look->SetName(name);
            UILabelFontMaterial material;
            if (auto c = ReadColor(entry, "faceColor")) material.faceColor = *c;
            if (auto c = ReadColor(entry, "outlineColor")) material.outlineColor = *c;
            std::int32_t outlineWidth = 0;
            entry.Integer("outlineWidth", outlineWidth, 0, 64);
            material.outlineWidth = outlineWidth;
            look->SetFontMaterial(material);
            if (auto c = ReadColor(entry, "highlightColor")) look->SetHighlightColor(*c);
            library.visualDefinitions[name] = look;
        }
    }
    if (!root["styles"].IsRecord()) {
        root["styles"].Warn("expected the record of styles, found " + root["styles"].Describe() + "; no styles");
        return library;
    }
    // Kept in a variable because two passes walk it: one builds the styles, the other links their
    // parents.
    const auto styles = root["styles"].Fields();
    // Holds the styles as non-const so that parents can still be set; the library only hands out
    // const ones.
    std::map<std::string, std::shared_ptr<UIButtonStateStyleData>> built;
    for (const auto& [name, style] : styles) {
        if (!style.IsRecord()) {
            style.Refuse("a style record");
            continue;
        }
        auto data = std::make_shared<UIButtonStateStyleData>();
        data->SetName(name);
        UIButtonHighlightBehaviour behaviour = UIButtonHighlightBehaviour::None;
        // The result is ignored because a bad value leaves None in place and the style is still
        // worth building.
        ReadEnum(style, "highlightBehaviour", behaviour);
        data->SetHighlightBehaviour(behaviour);
        ForEachEntry(style, "colorStates", [&](const ContentJson& e) {
            UIButtonStateColor entry;
            // This return leaves only the lambda: the entry is skipped and the loop goes on with
            // the next one.
            if (!ReadState(e, entry)) return;
            if (auto c = ReadColor(e, "color")) entry.color = *c;
            data->AddColorState(entry);
        });
        ForEachEntry(style, "spriteStates", [&](const ContentJson& e) {
            UIButtonStateSprite entry;
            if (!ReadState(e, entry)) return;
            std::string sprite = ReadString(e, "sprite");
            // An empty sprite is kept: it passes the key on to the parents.
            if (!sprite.empty()) entry.sprite = Engine::Sprites::Get(sprite);
            data->AddSpriteState(entry);
        });
        ForEachEntry(style, "scaleStates", [&](const ContentJson& e) {
            UIButtonStateScale entry;
            if (!ReadState(e, entry)) return;
            entry.scale = ReadFloat(e, "scale", 0, 0, 100);
            entry.animationDuration = ReadFloat(e, "animationDuration", 0.1f, 0, 60);
            data->AddScaleState(entry);
        });
        ForEachEntry(style, "visualDefinitionStates", [&](const ContentJson& e) {
            UIButtonStateVisualDefinition entry;
            if (!ReadState(e, entry)) return;
            // Only definitions accepted above can be found. One dropped there for its kind is
            // unknown here too, and the entry that names it is left out.
            auto found = library.visualDefinitions.find(ReadString(e, "definition"));
            if (found == library.visualDefinitions.end()) {
                e.Warn("unknown visual definition \"" + ReadString(e, "definition") + "\"");
                return;
            }
            entry.definition = found->second;
            data->AddVisualDefinitionState(entry);
        });
        ForEachEntry(style, "inputPromptStates", [&](const ContentJson& e) {
            UIButtonStateInputPromptData entry;
            if (!ReadState(e, entry)) return;
            entry.interactAction = ReadString(e, "interactAction");
            entry.alwaysShowPrompt = ReadBool(e, "alwaysShowPrompt");
            entry.forceWhenNotInteractable = ReadBool(e, "forceWhenNotInteractable");
            data->AddInputPromptState(entry);
        });
        built[name] = data;
    }
    // A second pass, so that a style can name a parent that stands later in the text.
    for (const auto& [name, style] : styles) {
        auto self = built.find(name);
        std::string parent = style.IsRecord() ? ReadString(style, "parent") : std::string();
        // Styles refused in the first pass have nothing to link, and a style without a parent name
        // stays the top of its chain.
        if (self == built.end() || parent.empty()) continue;
        auto found = built.find(parent);
        if (found == built.end()) {
            style.Warn("unknown parent style \"" + parent + "\"");
            continue;
        }
        // A loop would make every look-up walk forever.
        bool loops = false;
        // Climbs from the proposed parent; meeting the style itself means the new link would close
        // a loop. Links set earlier passed the same test, so this walk ends. If A names B and B
        // names A, and A is linked first, the walk for B goes A, then B, and B is left without a
        // parent. A style that names itself is caught at the first step.
        for (const UIButtonStateStyleData* s = found->second.get(); s; s = s->ParentStyle().get())
            if (s == self->second.get()) loops = true;
        if (loops) {
            Platform::Log::Error(std::string(Prefix) + "\"" + file + "\" " + style.Path() + ": parent style \"" +
                                 parent + "\" leads back to it; parent dropped");
            continue;
        }
        self->second->SetParentStyle(found->second);
    }
    // Copies the pointers, not the styles, so parent links between them stay valid in the library.
    for (auto& [name, style] : built) library.styles[name] = style;
    return library;
}

const UIButtonStyles::Library& UIButtonStyles::Shipped() {
    if (!g_shipped) {
        g_shipped = std::make_unique<Library>();
        if (auto text = Platform::TextAssets::ReadNow("button_styles"))
            *g_shipped = Parse(*text, "button_styles");
        else
            Platform::Log::Error(std::string(Prefix) +
                                 "\"button_styles\" could not be read: it is not in the content pack");
    }
    return *g_shipped;
}

// The result shares ownership, so a style already handed out outlives Reset. Callers must be ready
// for null.
UIButtonStyle UIButtonStyles::Get(const std::string& name) {
    const Library& library = Shipped();
    auto found = library.styles.find(name);
    if (found != library.styles.end()) return found->second;
    Platform::Log::Warning(std::string(Prefix) + "no button style named \"" + name + "\"");
    return nullptr;
}

// Unlike Get, an unknown name gives null without a warning.
std::shared_ptr<const UIButtonVisualDefinitionData> UIButtonStyles::GetVisualDefinition(const std::string& name) {
    const Library& library = Shipped();
    auto found = library.visualDefinitions.find(name);
    return found != library.visualDefinitions.end() ? found->second : nullptr;
}

// Destroys the library, so a reference from Shipped must not be held across this call. The next
// look-up reads the pack again.
void UIButtonStyles::Reset() { g_shipped.reset(); }

} // namespace QOVA
