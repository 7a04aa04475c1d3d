#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/toolbox/DateTimeHelper.h"

using QOVA::DateTimeHelper;

namespace DateTimeHelperRangeTests {

// A peer's "dateAdded" or a challenge's "ts" can be any 64-bit number: the date is held to the
// calendar's ends instead of overflowing on the way.
TEST(DateTimeHelperRange, HostileTimestampsLandOnTheCalendarsEnds) {
    struct Case {
        std::int64_t timestamp;
        int year;
    } cases[] = {
        {0, 1970},
        {1'700'000'000'000, 2023},
        {9'000'000'000'000'000'000, 9999},
        {std::numeric_limits<std::int64_t>::max(), 9999},
        {-9'000'000'000'000'000'000, 1},
        {std::numeric_limits<std::int64_t>::min(), 1},
    };
    for (const auto& c : cases) {
        const auto date = DateTimeHelper::GetDateTimeFromEpochTimestamp(c.timestamp);
        EXPECT_EQ(date.Year(), c.year) << c.timestamp;
        // The way back stays within the range too.
        const auto back = DateTimeHelper::GetEpochTimestampFromDateTime(date);
        if (c.year == 1970 || c.year == 2023) {
            EXPECT_EQ(back, c.timestamp);
        }
    }
}

} // namespace DateTimeHelperRangeTests
