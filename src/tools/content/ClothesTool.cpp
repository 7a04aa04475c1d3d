/*
 * Runs one command of the clothes colour tool and turns its outcome into an exit code: 0 for
 * success, 1 when reading, drawing or writing fails, 2 for bad arguments. Export works on the
 * scene as a whole and returns early. The other commands first select a sheet and then an item in
 * the scene, act on that selection, and print the resulting options; the editing ones then save
 * the catalogue. Every check on the arguments of an edit comes before the edit, so a refused
 * command leaves the catalogue file alone.
 */
#include "tools/content/ClothesTool.h"

#include <algorithm>
#include <iostream>

#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"
#include "tools/content/CharacterClothesCreatorExporter.h"
#include "tools/content/CharacterClothesCreatorScene.h"
#include "tools/content/ToolArguments.h"
#include "tools/content/ToolCommon.h"
#include "tools/content/ToolPicture.h"
#include "tools/content/ToolSession.h"

namespace QOVA::Tools {

namespace {

// Main and Run parse with the same two sets, so an option added for a command belongs here as well
// as in Usage.
const std::set<std::string> kClothesValues{"--data-dir", "--pool", "--out", "--warnings", "--max", "--content", "--type"};
const std::set<std::string> kClothesFlags{"--help"};

using Scene = CharacterClothesCreatorScene;

// Leaves value untouched when the text is not a number, so callers start from a defined value and
// test the result.
bool Int(const std::string& text, int& value) {
    std::int32_t v = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(text, v)) return false;
    value = v;
    return true;
}

// Rich text without its tags, for the terminal.
std::string PlainText(const std::string& text) {
    std::string plain;
    // Drops everything from a '<' up to the next '>': "<b>Red</b> 5" becomes "Red 5". A '<' that
    // is not closed swallows the rest of the text.
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) plain += c;
    }
    return plain;
}

// Returns the exit code for bad arguments, so callers can report and leave in one statement.
int Fail(std::ostream& out, const std::string& why) {
    out << "qova_clothes_tool: " << why << "\n" << ClothesTool::Usage() << "\n";
    return 2;
}

// Reads the options back from the scene, so after an edit it shows the new state, before that
// state is saved.
void PrintOptions(const Scene& scene, std::ostream& out) {
    auto options = scene.CreateThreeColorDataForCurrentItem();
    out << scene.CurrentSheet() << " item " << scene.CurrentItemRow() << ": " << options.size() << " options"
        << (scene.CurrentItemHasSecondColor() ? ", second colour" : "")
        << (scene.CurrentItemHasOverlayColor() ? ", overlay" : "") << ", strategy "
        << Platform::EnumInfo<Scene::AdditionalColorsStrategy>::NameOf(scene.CurrentStrategy()) << "\n";
    if (scene.CurrentItemNeedsAdditionalColorSetup()) out << "the item's colour pools are not set up yet\n";
    for (auto& o : options) out << o.color1 << "," << o.color2 << "," << o.overlayColor << "\n";
}

} // namespace

const char* ClothesTool::Usage() {
    return "usage: qova_clothes_tool [--data-dir DIR] [--content DIR] COMMAND\n"
           "  show SHEET ITEM                      the item's record and its colour options\n"
           "  stats SHEET ITEM                     options and primary colours per type and gender\n"
           "  recommend SHEET ITEM [--type NAME]   colours that suit the item's types (or one type)\n"
           "  preview SHEET ITEM [--type NAME] [--out FILE.png]   the options on a random character\n"
           "  check|uncheck SHEET ITEM COLOUR [--pool primary|second|overlay]\n"
           "  strategy SHEET ITEM Pool|PerPrimaryColor\n"
           "  add-custom|remove-custom SHEET ITEM PRIMARY SECOND OVERLAY   (-1 for none)\n"
           "  export [--out DIR] [--warnings DIR] [--max N]\n"
           "SHEET is one of inner_clothes outer_clothes hair_accessories hats glasses earrings body_accessories;\n"
           "ITEM and COLOUR are table rows. Catalogues live in DIR/_Project/OfflineData/CharacterClothes/.";
}

int ClothesTool::Main(const std::vector<std::string>& args) {
    return ToolSession::Main(args, kClothesValues, kClothesFlags, Run);
}

int ClothesTool::Run(const std::vector<std::string>& args, std::ostream& out, ToolSession& session) {
    auto a = ToolArguments::Parse(args, kClothesValues, kClothesFlags);
    if (!a.error.empty()) return Fail(out, a.error);
    // Help that was asked for counts as success; a missing command prints the same text but exits
    // with 2.
    if (a.Has("--help") || a.words.empty()) {
        out << Usage() << "\n";
        return a.Has("--help") ? 0 : 2;
    }
    Scene scene(a.Value("--data-dir", "."));
    const auto& command = a.words[0];
    if (command == "export") {
        // An empty result means the value was refused, and the reason is then in a.error; without
        // the option the limit is 24.
        auto max = a.IntValue("--max", 24, 0, 1000000);
        if (!max) return Fail(out, a.error);
        CharacterClothesCreatorExporter exporter;
        exporter._dataFolder = scene.DataFolder();
        // The exporter's own paths serve as defaults, so an omitted option leaves them as they
        // were.
        exporter._exportPath = a.Value("--out", exporter._exportPath);
        exporter._warningsOutputPath = a.Value("--warnings", exporter._warningsOutputPath);
        exporter._maxItemsBeforeWarning = *max;
        auto report = exporter.ExportCatalogues(scene);
        // A refused sheet is tested first because in that case nothing was exported and the totals
        // below would mislead.
        if (!report.refusedSheet.empty()) {
            out << "qova_clothes_tool: the catalogue of " << report.refusedSheet << " does not read; nothing was exported\n";
            return 1;
        }
        out << "exported " << report.totalOptions << " options to " << exporter.ExportFolder() << ", "
            << report.warnings.size() << " warnings\n";
        return report.filesWritten ? 0 : 1;
    }
    int item = 0;
    // The words are command, sheet, item, then the command's own. This test precedes the choice of
    // command, so an unknown command without an item is answered with this message. Items start at
    // 1, so 0 is refused.
    if (a.words.size() < 3 || !Int(a.words[2], item) || item < 1) return Fail(out, "which sheet and item?");
    if (!scene.SelectSheet(a.words[1])) return Fail(out, "not a clothing sheet: " + a.words[1]);
    // Stops before any command can change or save the catalogue, so a file that does not read is
    // not overwritten with a partial one.
    if (!scene.CurrentCatalogueReadable()) {
        out << "qova_clothes_tool: the catalogue of " << a.words[1] << " does not read; it was left as it is\n";
        return 1;
    }
    // The length includes row 0, which is not an item: a table of length 10 has items 1 to 9.
    auto rows = Model::GenerationTable::Get(a.words[1]).Length();
    if (item >= rows)
        return Fail(out, a.words[1] + " has items 1 to " + std::to_string(rows - 1) + ", not " + a.words[2]);
    // A colour that is not a row of the colour table would be written into the game's tables.
    const auto colourRows = Model::GenerationTable::Get(Scene::ColorSheet).Length();
    // With 40 colour rows, 1 to 39 pass while 0 and 40 are bad. The value -1 passes only where "no
    // colour" is allowed, which is for the second and overlay colours.
    auto badColour = [&](int row, bool noneAllowed) { return noneAllowed && row == -1 ? false : row < 1 || row >= colourRows; };
    scene.SelectItem(item);
    // Commands count as edits unless they clear this flag, so a new command that only reads must
    // clear it or the catalogue is saved again.
    bool changed = true;
    if (command == "show") {
        changed = false;
        out << Platform::DataTreeJson::ToText(*scene.CurrentItemRecord(), true) << "\n";
    } else if (command == "stats") {
        changed = false;
        auto stats = scene.UpdateStatsForItem();
        out << "type        score  women  men   (options, primary colours)\n";
        // The loop index doubles as the Stereotype value and as the row in the stats, so the three
        // must keep the same order. In each cell, index 0 is women and 1 is men, as in the
        // heading.
        for (int t = 0; t < 10; ++t) {
            auto cell = [&](int g) {
                // Options come first and primary colours in brackets, so 12 options from 4
                // primaries read "12(4)", with "!" in front where a suited type has none.
                auto text = std::to_string(stats.options[g][t]) + "(" + std::to_string(stats.primaries[g][t]) + ")";
                return (stats.Missing(g, t) ? "!" : " ") + text;
            };
            // The score is optional; "-" marks a type without one, which differs from a score of
            // 0.
            auto& score = stats.typeScores[static_cast<std::size_t>(t)];
            auto name = Platform::EnumInfo<Model::Stereotype>::NameOf(static_cast<Model::Stereotype>(t));
            out << name << std::string(12 - name.size(), ' ') << (score ? std::to_string(*score) : "-") << "\t"
                << cell(0) << "\t" << cell(1) << "\n";
        }
        out << "Total number of options = " << stats.totalOptions << "\n" << stats.mascFemme
            << "\n(! marks a type the item suits with no option for that gender)\n";
    } else if (command == "recommend") {
        changed = false;
        // Without --type this stays empty, which selects the recommendations for all types below;
        // a name that does not parse is an error rather than a fall back to all.
        auto type = a.values.count("--type") ? StereotypeNamed(a.Value("--type", "")) : std::nullopt;
        if (a.values.count("--type") && !type) return Fail(out, "not a stereotype: " + a.Value("--type", ""));
        auto kind = type ? Scene::RecommendationType::CurrentType : Scene::RecommendationType::AllTypes;
        // The keys of "primary" are colour rows written as text. Colours already among them are
        // left out of the list, so what is printed can still be added.
        auto* primary = scene.CurrentItemRecord()->find_value("primary");
        for (auto& info : scene.CreateRecommendations(kind, type.value_or(Model::Stereotype::Edgy)))
            if (!primary || !primary->contains(std::to_string(info.colorIndex)))
                out << info.colorIndex << ": " << PlainText(Scene::RecommendationText(info, kind)) << "\n";
    } else if (command == "preview") {
        changed = false;
        auto type = a.values.count("--type") ? StereotypeNamed(a.Value("--type", "")) : std::nullopt;
        if (a.values.count("--type") && !type) return Fail(out, "not a stereotype: " + a.Value("--type", ""));
        // Edgy only fills in for the character's own stereotype when no type is given; the
        // previews still get the empty type and so cover all options.
        auto character = scene.RandomStereotypeCharacter(type.value_or(Model::Stereotype::Edgy));
        std::vector<LineupEntry> entries;
        for (auto& preview : scene.CreatePreviews(*character, type))
            entries.push_back({character, preview.appearance, preview.swatchCaption, "", ""});
        auto layout = LineupLayout::People();
        auto title = type ? "Previewing Options for " + Platform::EnumInfo<Model::Stereotype>::NameOf(*type)
                          : std::string("Previewing All Options");
        title += " - " + a.words[1] + " item " + a.words[2];
        auto path = a.Value("--out", a.words[1] + "_" + a.words[2] + "_options.png");
        // The picture size depends on the number of entries, so the engine can start only after
        // the previews are made. If it does not start, nothing is drawn.
        if (!session.StartEngine(layout.Width(entries.size()), layout.Height(entries.size())) ||
            !ToolPicture::DrawLineup(*session.App(), entries, layout, title, path))
            return 1;
        out << "drew " << entries.size() << " options into " << path << "\n";
    } else if (command == "check" || command == "uncheck") {
        int colour = 0;
        if (a.words.size() < 4 || !Int(a.words[3], colour) || badColour(colour, false))
            return Fail(out, "which colour row (1 to " + std::to_string(colourRows - 1) + ")?");
        auto pool = a.Value("--pool", "primary");
        // BuildSecondColor is not a pool that can be named here; it marks an unknown pool name,
        // which is refused just below.
        auto mode = pool == "primary"  ? Scene::SelectionMode::PrimaryColor
                    : pool == "second" ? Scene::SelectionMode::SecondColorPool
                    : pool == "overlay" ? Scene::SelectionMode::OverlayColorPool
                                        : Scene::SelectionMode::BuildSecondColor;
        if (mode == Scene::SelectionMode::BuildSecondColor) return Fail(out, "--pool is primary, second or overlay");
        scene.SetColorChecked(mode, colour, command == "check");
    } else if (command == "strategy") {
        Scene::AdditionalColorsStrategy strategy{};
        // The two names are compared literally before parsing, so no other spelling or further
        // enum value gets through, whatever TryParse accepts.
        if (a.words.size() < 4 || (a.words[3] != "Pool" && a.words[3] != "PerPrimaryColor") ||
            !Platform::EnumInfo<Scene::AdditionalColorsStrategy>::TryParse(a.words[3], strategy))
            return Fail(out, "the strategy is Pool or PerPrimaryColor");
        scene.ChangeStrategy(strategy);
    } else if (command == "add-custom" || command == "remove-custom") {
        int p = 0, s = 0, o = 0;
        // The primary colour is required, while the other two may be -1.
        if (a.words.size() < 6 || !Int(a.words[3], p) || !Int(a.words[4], s) || !Int(a.words[5], o) ||
            badColour(p, false) || badColour(s, true) || badColour(o, true))
            return Fail(out, "which primary, second and overlay colour rows (-1 for none)?");
        if (command == "add-custom") {
            // A custom combination hangs on a primary colour the item already has; a new one must
            // be checked into the primary pool first.
            auto* primary = scene.CurrentItemRecord()->find_value("primary");
            if (!primary || !primary->contains(std::to_string(p)))
                return Fail(out, "colour " + std::to_string(p) + " is not one of the item's primary colours");
            // A colour the item has no place for is replaced by -1: 7 9 12 on an item with a
            // second colour but no overlay is stored as 7, 9, -1.
            scene.AddCustomCombination(p, scene.CurrentItemHasSecondColor() ? s : -1,
                                       scene.CurrentItemHasOverlayColor() ? o : -1);
        } else if (!scene.RemoveItemByColorData({p, s, o})) {
            return Fail(out, "no such custom combination (custom combinations need the PerPrimaryColor strategy)");
        }
    } else {
        return Fail(out, "unknown command '" + command + "'");
    }
    PrintOptions(scene, out);
    // Saving comes last, so exit code 1 here means the options printed above did not reach the
    // file.
    if (changed && !scene.SaveFileForCurrentClothing()) return 1;
    return 0;
}

} // namespace QOVA::Tools
