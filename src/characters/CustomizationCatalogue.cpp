/*
 * Reads the customization catalogue and builds its assets only when they are asked for. Load,
 * which the lookups call first, turns tables and single assets into recipes, which hold names and
 * part lists but no sprites. TryGetCustomizationDataByAssetName builds a recipe once and keeps the
 * result in _built. Build gets its sprites from SpriteFor, and for a part with a rule it also asks
 * DrawnAssetsOfTable for the assets the rule compares with, which builds those in turn. After
 * Forget, the next lookup reads the file again.
 */
#include "characters/CustomizationCatalogue.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "characters/CharacterArt.h"
#include "characters/CustomizationTypes.h"
#include "characters/RendererStrategy.h"
#include "engine/render/Sprites.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/ContentIndex.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
using Json = nlohmann::ordered_json;

// A missing key and a value that is not text both give the fallback; an empty text is kept as it
// is.
std::string Text(const Json& j, const char* key, const std::string& fallback = {}) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : fallback;
}
} // namespace

CustomizationCatalogue& CustomizationCatalogue::Instance() {
    static CustomizationCatalogue catalogue;
    return catalogue;
}

void CustomizationCatalogue::Forget() {
    _loaded = false;
    ++_generation;
    _names.clear();
    _recipes.clear();
    // Only the catalogue's own hold on the built data ends here; sprites registered with
    // Engine::Sprites stay registered.
    _built.clear();
    _defaults.clear();
}

void CustomizationCatalogue::Load() {
    if (_loaded) return;
    // Set before the reading, so a missing or broken file is reported once and the catalogue stays
    // empty until Forget.
    _loaded = true;
    auto path = Platform::ContentIndex::Resolve("characters/catalogue.json");
    if (!path) {
        Platform::Log::Error("[CharacterCatalogue] characters/catalogue.json is missing.");
        return;
    }
    std::ifstream in(*path);
    std::stringstream text;
    text << in.rdbuf();
    auto content = Json::parse(text.str(), nullptr, false);
    if (content.is_discarded() || !content.is_object()) {
        Platform::Log::Error("[CharacterCatalogue] characters/catalogue.json could not be read.");
        return;
    }
    // Shared by tables, assets and overlays. Anything but a list gives no parts.
    auto parts = [](const Json& list) {
        std::vector<Part> out;
        if (!list.is_array()) return out;
        for (auto& p : list) {
            Part part;
            part.suffix = Text(p, "suffix");
            auto set = Text(p, "set", "first");
            // Only "second" gives set 1; a missing or misspelt name falls to set 0.
            part.set = set == "second" ? 1 : 0;
            if (!ParseSpriteType(Text(p, "type", "Default"), part.type) ||
                !ParseSpriteSorting(Text(p, "sorting", "Default"), part.sorting))
                Platform::Log::Warning("[CharacterCatalogue] Unknown sprite type or sorting for the part " +
                                       part.suffix);
            part.index = p.contains("index") && p["index"].is_number_integer() ? p["index"].get<std::int32_t>() : 0;
            if (p.contains("strategy") && p["strategy"].is_object()) {
                const Json& rule = p["strategy"];
                part.strategy.present = true;
                part.strategy.spriteSuffix = Text(rule, "sprite");
                const auto when = Text(rule, "when", "Is");
                if (when != "Is" && when != "IsNot")
                    Platform::Log::Warning("[CharacterCatalogue] The rule of the part " + part.suffix +
                                           " has an unknown comparison \"" + when + "\"; \"Is\" is kept.");
                // Anything but "IsNot" compares as "Is", so an unknown word is reported but the
                // rule stays in force.
                part.strategy.isNot = when == "IsNot";
                part.strategy.table = Text(rule, "table");
                part.strategy.nameContains = Text(rule, "nameContains");
                // A rule needs a table to take its assets from; without one the part is kept and
                // drawn unconditionally.
                if (part.strategy.table.empty()) {
                    Platform::Log::Warning("[CharacterCatalogue] The rule of the part " + part.suffix +
                                           " names no table; the part has no rule.");
                    part.strategy.present = false;
                }
            }
            out.push_back(part);
        }
        return out;
    };
    // The first recipe for a name wins. Tables are read before single assets, so an asset cannot
    // replace a table row of the same name, and _names keeps each name once, in reading order.
    auto add = [&](Recipe recipe) {
        auto name = recipe.shape.empty() ? recipe.base : recipe.base + "_" + recipe.shape;
        if (_recipes.count(name)) return;
        _names.push_back(name);
        _recipes[name] = std::move(recipe);
    };

    if (content.contains("tables") && content["tables"].is_array())
        for (auto& t : content["tables"]) {
            auto tableName = Text(t, "table");
            auto table = Model::GenerationTable::Get(tableName);
            int filename = table.ColumnIndex("Filename"), nameColumn = table.ColumnIndex("name");
            if (!table.Exists() || filename < 0) {
                Platform::Log::Warning("[CharacterCatalogue] Table " + tableName +
                                       " is missing or has no \"Filename\" column.");
                continue;
            }
            // -1 means no kind column; rows then take the table's own kind.
            int kindColumn = t.contains("kindColumn") ? table.ColumnIndex(Text(t, "kindColumn")) : -1;
            bool gendered = t.contains("gendered") && t["gendered"].is_boolean() && t["gendered"].get<bool>();
            // The empty shape comes first, so each file has a plain version ahead of its shaped
            // ones.
            std::vector<std::string> shapes{""};
            if (t.contains("shapes") && t["shapes"].is_array())
                for (auto& s : t["shapes"])
                    if (s.is_string()) shapes.push_back(s.get<std::string>());
            // One recipe is reused for all rows; add takes a copy, so the fields that differ by
            // row must be set again each time.
            Recipe recipe;
            recipe.table = tableName;
            recipe.parts = parts(t.contains("parts") ? t["parts"] : Json::array());
            if (t.contains("overlays") && t["overlays"].is_array())
                for (auto& o : t["overlays"]) recipe.overlays.push_back(parts(o));
            for (int row = 1; row < table.Length(); ++row) {
                auto file = table.Cell(row, filename);
                if (file.empty()) continue;
                recipe.kind = Text(t, "kind");
                // The cell is a key into kinds: if the table's kind is Hat and kinds maps cap to
                // Cap, a cap row gets Cap and any other row stays Hat.
                if (kindColumn >= 0 && t.contains("kinds") && t["kinds"].is_object())
                    recipe.kind = Text(t["kinds"], table.Cell(row, kindColumn).c_str(), recipe.kind);
                if (recipe.kind.empty()) {
                    Platform::Log::Warning("[CharacterCatalogue] Row " + std::to_string(row) + " of " + tableName +
                                           " names no slot kind.");
                    continue;
                }
                recipe.rowName = nameColumn >= 0 ? table.Cell(row, nameColumn) : std::string();
                bool first = true;
                // For a gendered file Coat with the shape Long, the names are CoatM, CoatM_Long,
                // CoatF and CoatF_Long.
                for (auto& suffix : gendered ? std::vector<std::string>{"M", "F"} : std::vector<std::string>{""})
                    for (auto& shape : shapes) {
                        recipe.base = file + suffix;
                        recipe.shape = shape;
                        // True for one name in a row, the plain M version when gendered, so
                        // DrawnAssetsOfTable lists a row once.
                        recipe.firstOfRow = first && shape.empty();
                        first = false;
                        add(recipe);
                    }
            }
        }
    if (content.contains("assets") && content["assets"].is_array())
        for (auto& a : content["assets"]) {
            Recipe recipe;
            recipe.kind = Text(a, "kind");
            recipe.base = Text(a, "name");
            // A single asset has no table row, so its own name stands in for the row name.
            recipe.rowName = recipe.base;
            recipe.parts = parts(a.contains("parts") ? a["parts"] : Json::array());
            if (a.contains("overlays") && a["overlays"].is_array())
                for (auto& o : a["overlays"]) recipe.overlays.push_back(parts(o));
            add(std::move(recipe));
        }
    // Only the names are kept; the kind of a default comes from its own recipe when it is built.
    if (content.contains("defaults") && content["defaults"].is_object())
        for (auto& [kind, name] : content["defaults"].items())
            if (name.is_string()) _defaults.push_back(name.get<std::string>());
}

const std::vector<std::string>& CustomizationCatalogue::AssetNames() {
    Load();
    return _names;
}

bool CustomizationCatalogue::TryGetCustomizationDataByAssetName(const std::string& assetName,
                                                                CustomizationDataPtr& data) {
    Load();
    if (auto it = _built.find(assetName); it != _built.end()) {
        data = it->second;
        return true;
    }
    auto recipe = _recipes.find(assetName);
    if (recipe == _recipes.end()) {
        data = nullptr;
        return false;
    }
    data = Build(recipe->second);
    // Stored only after Build returns. Build may come back here for the assets of a rule's table,
    // so rules must not lead round in a circle to the asset being built.
    _built[assetName] = data;
    return true;
}

std::vector<CustomizationDataPtr> CustomizationCatalogue::GetDefaults(std::vector<CustomizationDataPtr>* dataList) {
    Load();
    std::vector<CustomizationDataPtr> local;
    // With a list given, defaults are added after what it already holds, and the return value is a
    // copy of the whole list.
    auto& list = dataList ? *dataList : local;
    for (auto& name : _defaults) {
        CustomizationDataPtr data;
        if (TryGetCustomizationDataByAssetName(name, data))
            list.push_back(data);
        else
            Platform::Log::Warning("[CharacterCatalogue] The default " + name + " is not in the catalogue.");
    }
    return list;
}

Engine::SpritePtr CustomizationCatalogue::SpriteFor(const Recipe& recipe, const std::string& suffix) {
    // The registered name joins base, shape and suffix, so CoatM, Long and _back give
    // CoatM_Long_back. A sprite already registered under it is used before anything is drawn.
    auto name = (recipe.shape.empty() ? recipe.base : recipe.base + "_" + recipe.shape) + suffix;
    if (auto sprite = Engine::Sprites::Find(name)) return sprite;
    ArtRequest request{recipe.kind, recipe.base, recipe.shape, suffix, recipe.rowName, recipe.table};
    auto sprite = CharacterArt::Draw(request, name);
    // A failed drawing is not registered, so the next request tries again.
    if (sprite) Engine::Sprites::Register(sprite);
    return sprite;
}

std::vector<CustomizationDataPtr> CustomizationCatalogue::DrawnAssetsOfTable(const std::string& table,
                                                                            const std::string& nameContains) {
    Load();
    std::vector<CustomizationDataPtr> out;
    for (const auto& name : _names) {
        const auto it = _recipes.find(name);
        if (it == _recipes.end()) continue;
        const Recipe& recipe = it->second;
        // Keeps one asset per row, whatever its versions and shapes.
        if (recipe.table != table || !recipe.firstOfRow) continue;
        if (!nameContains.empty() && recipe.rowName.find(nameContains) == std::string::npos) continue;
        CustomizationDataPtr data;
        if (TryGetCustomizationDataByAssetName(name, data) && data && !data->CustomizationSprites().empty())
            out.push_back(data);
    }
    return out;
}

CustomizationDataPtr CustomizationCatalogue::Build(const Recipe& recipe) {
    auto name = recipe.shape.empty() ? recipe.base : recipe.base + "_" + recipe.shape;
    auto data = std::make_shared<CustomizationData>(name);
    std::vector<CustomizationSprite> sets[2];
    // A part whose sprite cannot be had is left out together with its rule.
    for (auto& part : recipe.parts)
        if (auto sprite = SpriteFor(recipe, part.suffix)) {
            sets[part.set].emplace_back(sprite, part.type, part.index, part.sorting);
            if (!part.strategy.present) continue;
            const auto datas = DrawnAssetsOfTable(part.strategy.table, part.strategy.nameContains);
            const auto comparison = part.strategy.isNot ? AppliedComparision::IsNot : AppliedComparision::Is;
            const auto replacement =
                part.strategy.spriteSuffix.empty() ? nullptr : SpriteFor(recipe, part.strategy.spriteSuffix);
            // Null both when the rule names no sprite and when the named one cannot be drawn; the
            // part then gets the hiding strategy instead of the replacing one.
            if (replacement)
                sets[part.set].back().SetRenderStrategy(
                    std::make_shared<ReplaceSpriteStrategy>(datas, comparison, replacement));
            else
                sets[part.set].back().SetRenderStrategy(std::make_shared<HideSpriteStrategy>(datas, comparison));
        }
    std::vector<CustomizationOverlayDataPtr> overlays;
    // Overlay parts use suffix, type, index and sorting; their set and rule are not read.
    for (auto& overlay : recipe.overlays) {
        std::vector<CustomizationSprite> sprites;
        for (auto& part : overlay)
            if (auto sprite = SpriteFor(recipe, part.suffix))
                sprites.emplace_back(sprite, part.type, part.index, part.sorting);
        overlays.push_back(std::make_shared<CustomizationOverlayData>(std::move(sprites)));
    }
    data->SetData(CustomizationTypes::Get(recipe.kind), std::move(sets[0]), std::move(sets[1]), std::move(overlays));
    return data;
}

} // namespace QOVA
