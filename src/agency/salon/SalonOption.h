#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/characters/Character.h"
#include "model/characters/CharacterAppearance.h"
#include "model/characters/Stereotype.h"

namespace QOVA {

// Which treatment screen of the salon is open.
enum class SalonAppearanceCategory { Unknown = 0, HairColor = 1, Hairstyle = 2, Clothes = 3, FacialHair = 4, Makeup = 5 };

// How long a treatment takes at the salon's current service levels, from "salon_makeover_times".
class SalonTimeCalculator {
public:
    static constexpr const char* TableName = "salon_makeover_times";
    // "hairColour" 1, "hair" 2, "facialHair" 3, "makeup" 4, "outfit" 5, anything else 0.
    static int GetRowIndex(const std::string& key);
    // (minimum, maximum) minutes; (45, 60) for an unknown key or unreadable cells.
    static std::pair<int, int> GetTimeRange(const std::string& key);
};

// One proposed look with what it costs in coins and minutes.
class SalonOption {
public:
    SalonOption(Model::CharacterAppearance appearance, std::string key, int coinCost);
    SalonOption(Model::CharacterAppearance appearance, std::string key, int coinCost, int timeMin, int timeMax);

    const Model::CharacterAppearance& Appearance() const { return _appearance; }
    const std::string& Key() const { return _key; }
    int CoinCost() const { return _coinCost; }
    int TimeCostMin() const { return _timeMin; }
    int TimeCostMax() const { return _timeMax; }
    // The proposals' ranking on the hairstyle and facial-hair screens.
    int score = 0;

private:
    Model::CharacterAppearance _appearance;
    std::string _key;
    int _coinCost = 0;
    int _timeMin = 0;
    int _timeMax = 0;
};

// The salon's proposals and prices, drawn from the appearance tables.
class SalonProposals {
public:
    // Most expensive makeup or outfit the salon will do.
    static constexpr int MaxGeneratedPrice = 100;

    // The whole number in the "cost" cell of a row; 0 (logged when the cell is bad) otherwise.
    static int RowCost(const std::string& tableName, int row, const char* column = "cost");
    static int MakeupCost(const Model::CharacterAppearance& look);
    static int OutfitCost(const Model::CharacterAppearance& look);

    // Every row the hairstyle or facial-hair screen can offer, scored for the stereotype.
    static std::vector<SalonOption> FeatureProposals(const Model::Character& client, const std::string& featureKey,
                                                     const std::string& tableName, Model::Stereotype stereotype);
    // Up to three: best scores first, ties in random order.
    static std::vector<SalonOption> SelectTopOptions(std::vector<SalonOption> options);
    static std::vector<SalonOption> MakeupProposals(const Model::Character& client, Model::Stereotype stereotype);
    static std::vector<SalonOption> OutfitProposals(const Model::Character& client, Model::Stereotype stereotype);
    // The hair accessory and hat keys set to row 1 before a hairstyle is scored.
    static void PrepareHairstyleLook(Model::CharacterAppearance& look);
    static int ScoreLook(const Model::Character& client, const Model::CharacterAppearance& look,
                         const std::string& featureKey, Model::Stereotype stereotype);
    static bool CanChooseGenerated(int price) { return price <= MaxGeneratedPrice; }
};

} // namespace QOVA
