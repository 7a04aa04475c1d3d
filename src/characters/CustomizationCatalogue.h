#pragma once
#include <map>
#include <string>
#include <vector>

#include "characters/CustomizationData.h"

namespace QOVA {

// Every rig data asset by name, built from the content file "characters/catalogue" and the
// appearance tables: one asset per "Filename" cell (with "M"/"F" variants for gendered tables),
// one per expression shape of the face tables, and the extra assets listed there. Sprites come
// from the content's art when present, else from the character art generator. Assets are built
// on first request.
class CustomizationCatalogue {
public:
    static CustomizationCatalogue& Instance();

    bool TryGetCustomizationDataByAssetName(const std::string& assetName, CustomizationDataPtr& data);
    // The default of each slot kind, in the content's order.
    std::vector<CustomizationDataPtr> GetDefaults(std::vector<CustomizationDataPtr>* dataList = nullptr);
    // Every asset name the catalogue can build, in content order.
    const std::vector<std::string>& AssetNames();
    // The assets made from a table's rows that draw something (the "none" row draws nothing), in
    // row order; with `nameContains`, only rows whose "name" cell holds that text. A hat, a
    // hairstyle and the rules between them are chosen this way, so a new row joins its rules.
    std::vector<CustomizationDataPtr> DrawnAssetsOfTable(const std::string& table, const std::string& nameContains = {});

    // Reads the content again on the next request (tests and tools).
    void Forget();
    // Changes with every Forget: assets built before it are other objects than those after.
    unsigned Generation() const { return _generation; }

private:
    // A rule on a part: while another slot shows one of the selected assets (or none of them, with
    // "IsNot"), the part shows the sprite of `spriteSuffix`, or is hidden when that draws nothing.
    struct Strategy {
        bool present = false;
        std::string spriteSuffix;
        bool isNot = false;
        std::string table;
        std::string nameContains;
    };
    struct Part {
        Strategy strategy;
        std::string suffix;
        int set = 0;
        SpriteType type = SpriteType::Default;
        std::int32_t index = 0;
        SpriteSorting sorting = SpriteSorting::Default;
    };
    struct Recipe {
        std::string kind;
        std::string base;    // the asset name without shape
        std::string shape;   // expression shape, or empty
        std::string rowName; // the table's "name" cell, which the art generator draws from
        std::string table;
        // Gendered tables build two assets per row; a rule's list takes the row's first.
        bool firstOfRow = true;
        std::vector<Part> parts;
        std::vector<std::vector<Part>> overlays;
    };

    void Load();
    CustomizationDataPtr Build(const Recipe& recipe);
    Engine::SpritePtr SpriteFor(const Recipe& recipe, const std::string& suffix);

    bool _loaded = false;
    unsigned _generation = 0;
    std::vector<std::string> _names;
    std::map<std::string, Recipe> _recipes;
    std::map<std::string, CustomizationDataPtr> _built;
    std::vector<std::string> _defaults;
};

} // namespace QOVA
