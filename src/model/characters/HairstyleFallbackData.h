#pragma once
#include <array>

namespace QOVA::Model {

// Hairstyle rows player creation falls back to, in order, when a chosen hair accessory
// does not suit the hairstyle.
struct HairstyleFallbackData {
    using Rows = std::array<int, 4>;
    static constexpr Rows MaleWhite{58, 34, 41, 1};
    static constexpr Rows MaleBlack{58, 34, 41, 1};
    static constexpr Rows FemaleWhite{58, 34, 41, 1};
    static constexpr Rows FemaleBlack{58, 34, 41, 1};
    static constexpr Rows NonBinaryWhite{58, 34, 41, 1};
    static constexpr Rows NonBinaryBlack{58, 34, 41, 1};
};

} // namespace QOVA::Model
