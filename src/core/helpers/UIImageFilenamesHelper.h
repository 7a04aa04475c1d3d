#pragma once
#include <string>
#include <type_traits>

namespace QOVA {

// Sprite names of the stereotype, horoscope, personality and food icons. Each takes the
// enumeration's value (any enum converts), the empty string outside the named range.
class UIImageFilenamesHelper {
public:
    static std::string GetStereotypeImage(int stereotype);
    static std::string GetHoroscopeImage(int horoscope);
    // The trait value's lowest bit chooses the side.
    static std::string GetPersonalityImage(int category, int traitValue);
    static std::string GetFoodPreferenceImage(bool isVegetarian, bool small);
    // An interest's own picture, by the interests table's "icon" column; empty for a key it lacks.
    // The pictures are in the bio card's atlas.
    static constexpr const char* InterestAtlas = "BioIcons";
    static std::string GetInterestImage(const std::string& interestKey);

    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static std::string GetStereotypeImage(E value) {
        return GetStereotypeImage(static_cast<int>(value));
    }
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static std::string GetHoroscopeImage(E value) {
        return GetHoroscopeImage(static_cast<int>(value));
    }
};

} // namespace QOVA
