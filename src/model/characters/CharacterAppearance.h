#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "model/characters/BodyType.h"
#include "model/characters/CharacterClothingStrings.h"

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

// Appearance keys are short table names: hashed inline eight bytes at a time, they cost a fraction of
// the library's string hash. Only lookups see it; the maps keep their insertion order.
struct AppearanceKeyHash {
    std::size_t operator()(const std::string& key) const noexcept {
        const char* p = key.data();
        std::size_t n = key.size();
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
        auto mix = [&h](std::uint64_t word) {
            h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        };
        if (n >= 8) {
            for (; n > 8; p += 8, n -= 8) mix(Load<std::uint64_t>(p));
            mix(Load<std::uint64_t>(p + n - 8)); // the last eight bytes, overlapping the words before
        } else if (n >= 4) {
            mix(Load<std::uint32_t>(p) | static_cast<std::uint64_t>(Load<std::uint32_t>(p + n - 4)) << 32);
        } else if (n > 0) {
            mix(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
                static_cast<unsigned char>(p[n - 1]) << 16);
        }
        h *= 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

private:
    template <typename Word>
    static Word Load(const char* p) noexcept {
        Word word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }
};

// A look as small integers: each appearance key maps to a row of that key's design table
// (row 0 is the header, so the first item is row 1). An absent key is an empty slot.
class CharacterAppearance {
public:
    // Kept in a vector: a look is filled once and read often.
    using ValueMap = tsl::ordered_map<std::string, std::int32_t, AppearanceKeyHash, std::equal_to<std::string>,
                                      std::allocator<std::pair<std::string, std::int32_t>>,
                                      std::vector<std::pair<std::string, std::int32_t>>>;

    // A look holds a dozen or so of each, so the maps are sized once rather than grown key by key.
    CharacterAppearance();

    float BodyScale = 0.5f;
    float NoseScale = 0.5f;
    float EarsScale = 0.5f;
    float EyesScale = 0.5f;
    ValueMap Features;
    ValueMap Clothing;
    Model::BodyType BodyType = Model::BodyType::Unknown;

    // Looks up the slot's item key (entry 0 of the key array).
    bool TryGetClothing(const CharacterClothingStrings::Keys& keys, std::int32_t& index) const;
    bool TryGetClothing(const std::string& key, std::int32_t& index) const;
    bool TryGetFeature(const std::string& key, std::int32_t& index) const;

    void ClearAll();
    void ClearClothing();
    void ClearOuterClothing();
    void ClearBodyAccessories();
    void ClearHeadwear();
    void ClearHairAccessories();
    void ClearHats();
    // Every feature except make-up.
    void ClearFeatures();
    void ClearMakeup();

    bool HasMakeup() const;
    bool HasBodyAccessory() const;
    // The skin colour's "ethnic_black" cell differs from "0"; false without a skin colour.
    bool IsBlackEthnicity() const;

    // Saved members, by the names the save file uses.
    static void Describe(Platform::DataTreeSchema<CharacterAppearance>& s);

private:
    void RemoveClothingKeys(const CharacterClothingStrings::Keys& keys);
};

} // namespace QOVA::Model
