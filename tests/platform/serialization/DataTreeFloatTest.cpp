#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/serialization/DataTreeValue.h"

using Platform::DataTreeDetail::FloatToTree;

namespace {

// The saved rule spelled out: the fewest significant digits, at least 6, whose correctly rounded decimal
// of the float reads back as that float, read as a double.
double ByTheRule(float value) {
    if (!std::isfinite(value) || std::fabs(value) == std::numeric_limits<float>::max())
        return static_cast<double>(value);
    char text[64];
    for (int digits = 6; digits <= 9; ++digits) {
        const auto end =
            std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, digits).ptr;
        float back = 0;
        std::from_chars(text, end, back);
        if (back == value) {
            double widened = 0;
            std::from_chars(text, end, widened);
            return widened;
        }
    }
    return static_cast<double>(value);
}

} // namespace

TEST(DataTreeFloat, FloatsAreSavedAsTheirShortestCorrectlyRoundedDecimal) {
    struct Case {
        uint32_t bits;
        double saved;
    };
    const Case cases[] = {
        {std::bit_cast<uint32_t>(0.1f), 0.1},
        {std::bit_cast<uint32_t>(-0.25f), -0.25},
        {std::bit_cast<uint32_t>(123456.7f), 123456.7},
        {std::bit_cast<uint32_t>(1e-30f), 1e-30}, // powers of ten beyond exact doubles
        {std::bit_cast<uint32_t>(3e30f), 3e30},
        {0x4c000018, 33554530},        // a large whole float keeps its shortest digits, not all of them
        {0x80000000, -0.0},            // the sign of zero stays
        {0x3f000000, 0.5},             // a power of two
        {0x6b000000, 1.54742505e26},   // powers of two whose shortest form is not the nearest decimal
        {0x0f800000, 1.26217745e-29},  //   of its length: one digit more
        {0x8f800000, -1.26217745e-29}, //
        {0x00000bbb, 4.2081e-42},      // below the normal range: at least 6 digits
        {0x00000001, 1.4013e-45},      //
    };
    for (const auto& c : cases) {
        const float value = std::bit_cast<float>(c.bits);
        const double saved = FloatToTree(value);
        EXPECT_EQ(std::bit_cast<uint64_t>(saved), std::bit_cast<uint64_t>(c.saved)) << std::hex << c.bits;
        EXPECT_EQ(static_cast<float>(saved), value) << std::hex << c.bits;
    }
}

TEST(DataTreeFloat, EveryKindOfFloatFollowsTheRule) {
    // A spread over all bit patterns: both signs, every exponent, normal and not.
    for (uint64_t bits = 0; bits < (uint64_t{1} << 32); bits += 40009) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        const double saved = FloatToTree(value);
        const double expected = ByTheRule(value);
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(saved));
            continue;
        }
        ASSERT_EQ(std::bit_cast<uint64_t>(saved), std::bit_cast<uint64_t>(expected)) << std::hex << bits;
    }
}
