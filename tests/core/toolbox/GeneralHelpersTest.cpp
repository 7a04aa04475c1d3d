/*
 * Pins down the edge cases of three small helpers: conversion between dates and epoch
 * milliseconds, the choice of game language from a locale name, and substring search within a
 * range. The tests are independent, but the language test replaces the locale provider through a
 * static call and has to reset it at the end.
 */
#include <gtest/gtest.h>

#include "core/toolbox/DateTimeHelper.h"
#include "core/toolbox/DeviceLanguage.h"
#include "core/toolbox/StringBuilderExtensions.h"

using namespace QOVA;
using QOVA::Model::GameLanguage;

namespace GeneralHelpersTests {

Platform::DateTime At(int year, int month, int day, int hour, int minute, int second, int millisecond,
                      Platform::DateTimeKind kind = Platform::DateTimeKind::Unspecified) {
    return Platform::DateTime(year, month, day, hour, minute, second, millisecond, kind);
}

TEST(DateTimeHelperTest, EpochMillisecondsTruncateToWholeSeconds) {
    EXPECT_EQ(DateTimeHelper::GetEpochTimestampFromDateTime(At(1970, 1, 1, 0, 0, 1, 999)), 1000);
    // Half a second before the epoch gives 0 and, below, one and a half seconds before gives
    // -1000. The fraction is cut towards zero; rounding down would give -1000 and -2000.
    EXPECT_EQ(DateTimeHelper::GetEpochTimestampFromDateTime(At(1969, 12, 31, 23, 59, 59, 500)), 0);
    EXPECT_EQ(DateTimeHelper::GetEpochTimestampFromDateTime(At(1969, 12, 31, 23, 59, 58, 500)), -1000);
    // The kind is not converted.
    EXPECT_EQ(
        DateTimeHelper::GetEpochTimestampFromDateTime(At(2023, 11, 14, 22, 13, 20, 123, Platform::DateTimeKind::Local)),
        1700000000000);
    EXPECT_EQ(
        DateTimeHelper::GetEpochTimestampFromDateTime(At(2023, 11, 14, 22, 13, 20, 123, Platform::DateTimeKind::Utc)),
        1700000000000);
    auto epoch = DateTimeHelper::GetDateTimeFromEpochTimestamp(0);
    EXPECT_EQ(epoch, At(1970, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(epoch.Kind(), Platform::DateTimeKind::Unspecified);
    // This direction keeps the milliseconds, so a round trip is not exact: 1700000000123 becomes a
    // date with .123 and returns as 1700000000000.
    EXPECT_EQ(DateTimeHelper::GetDateTimeFromEpochTimestamp(1700000000123), At(2023, 11, 14, 22, 13, 20, 123));
}

TEST(DeviceLanguageTest, LocalesToGameLanguages) {
    struct Case {
        const char* locale;
        GameLanguage expected;
    };
    // Only the language part counts, in either case and with "_", "-" or nothing after it.
    // Languages without a match here, the "C" locale and an empty name fall back to English.
    const Case cases[] = {
        {"es_ES.UTF-8", GameLanguage::Spanish}, {"fr_CA", GameLanguage::French},
        {"de-AT", GameLanguage::German},        {"it", GameLanguage::Italian},
        {"IT_it", GameLanguage::Italian},       {"pt_BR.UTF-8", GameLanguage::English},
        {"zh_CN", GameLanguage::English},       {"en_GB", GameLanguage::English},
        {"C", GameLanguage::English},           {"", GameLanguage::English},
    };
    for (auto& c : cases) EXPECT_EQ(DeviceLanguage::FromLocaleName(c.locale), c.expected) << c.locale;

    DeviceLanguage::SetLocaleProvider([] { return std::string("de_DE"); });
    EXPECT_EQ(DeviceLanguage::GetDeviceLanguage(), GameLanguage::German);
    DeviceLanguage::SetLocaleProvider([] { return std::string("pt_PT"); });
    EXPECT_EQ(DeviceLanguage::GetDeviceLanguage(), GameLanguage::English);
    // Removes the stub so that later tests in the same process do not see "pt_PT".
    DeviceLanguage::SetLocaleProvider(nullptr);
}

TEST(StringBuilderExtensionsTest, SearchesWithinRanges) {
    const std::string buffer = "xab";
    // The range 0 to 2 covers "xa". IndexOf accepts a match that begins inside it, at 1, even
    // though "ab" ends beyond it, whereas Contains wants the whole match inside and says no.
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "ab", 0, 2), 1);
    EXPECT_FALSE(StringBuilderExtensions::Contains(buffer, "ab", 0, 2));
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "ab", 0, 3), 1);
    EXPECT_TRUE(StringBuilderExtensions::Contains(buffer, "ab", 0, 3));
    // The buffer ends after "ab", and a partial match at the end does not count.
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "abc"), -1);
    EXPECT_FALSE(StringBuilderExtensions::Contains(buffer, "abc"));
    // An empty needle is reported as not found, unlike std::string::find, which would return 0.
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, ""), -1);
    EXPECT_FALSE(StringBuilderExtensions::Contains(buffer, ""));
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "x", 1, 3), -1);
    // Bounds outside the three characters are tolerated: -4 and 10 still search the whole buffer.
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "b", -4, 10), 2);
    std::string growable = "abc";
    StringBuilderExtensions::Clear(growable);
    EXPECT_TRUE(growable.empty());
}

} // namespace GeneralHelpersTests
