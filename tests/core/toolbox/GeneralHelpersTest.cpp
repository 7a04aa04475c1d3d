#include <gtest/gtest.h>

#include "core/toolbox/DateTimeHelper.h"
#include "core/toolbox/DeviceLanguage.h"
#include "core/toolbox/StringBuilderExtensions.h"

using namespace QOVA;
using QOVA::Model::GameLanguage;

namespace {

Platform::Clock::TimePoint At(std::int64_t milliseconds) {
    return Platform::Clock::TimePoint(std::chrono::milliseconds(milliseconds));
}

TEST(DateTimeHelperTest, EpochMillisecondsTruncateToWholeSeconds) {
    EXPECT_EQ(DateTimeHelper::GetEpochTimestampFromDateTime(At(1999)), 1000);
    EXPECT_EQ(DateTimeHelper::GetEpochTimestampFromDateTime(At(-500)), 0);
    EXPECT_EQ(DateTimeHelper::GetEpochTimestampFromDateTime(At(-1500)), -1000);
    EXPECT_EQ(DateTimeHelper::GetEpochTimestampFromDateTime(At(1700000000123)), 1700000000000);
    EXPECT_EQ(DateTimeHelper::GetDateTimeFromEpochTimestamp(0), At(0));
    EXPECT_EQ(DateTimeHelper::GetDateTimeFromEpochTimestamp(1700000000123), At(1700000000123));
    auto reading = Platform::Clock::ToUtc(DateTimeHelper::GetDateTimeFromEpochTimestamp(0));
    EXPECT_EQ(reading.year, 1970);
    EXPECT_EQ(reading.hour, 0);
}

TEST(DeviceLanguageTest, LocalesToGameLanguages) {
    struct Case {
        const char* locale;
        GameLanguage expected;
    };
    const Case cases[] = {
        {"es_ES.UTF-8", GameLanguage::Spanish}, {"fr_CA", GameLanguage::French}, {"de-AT", GameLanguage::German},
        {"it", GameLanguage::Italian},          {"IT_it", GameLanguage::Italian}, {"pt_BR.UTF-8", GameLanguage::English},
        {"zh_CN", GameLanguage::English},       {"en_GB", GameLanguage::English}, {"C", GameLanguage::English},
        {"", GameLanguage::English},
    };
    for (auto& c : cases) EXPECT_EQ(DeviceLanguage::FromLocaleName(c.locale), c.expected) << c.locale;

    DeviceLanguage::SetLocaleProvider([] { return std::string("de_DE"); });
    EXPECT_EQ(DeviceLanguage::GetDeviceLanguage(), GameLanguage::German);
    DeviceLanguage::SetLocaleProvider([] { return std::string("pt_PT"); });
    EXPECT_EQ(DeviceLanguage::GetDeviceLanguage(), GameLanguage::English);
    DeviceLanguage::SetLocaleProvider(nullptr);
}

TEST(StringBuilderExtensionsTest, SearchesWithinRanges) {
    const std::string buffer = "xab";
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "ab", 0, 2), 1);
    EXPECT_FALSE(StringBuilderExtensions::Contains(buffer, "ab", 0, 2));
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "ab", 0, 3), 1);
    EXPECT_TRUE(StringBuilderExtensions::Contains(buffer, "ab", 0, 3));
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "abc"), -1);
    EXPECT_FALSE(StringBuilderExtensions::Contains(buffer, "abc"));
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, ""), -1);
    EXPECT_FALSE(StringBuilderExtensions::Contains(buffer, ""));
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "x", 1, 3), -1);
    EXPECT_EQ(StringBuilderExtensions::IndexOf(buffer, "b", -4, 10), 2);
    std::string growable = "abc";
    StringBuilderExtensions::Clear(growable);
    EXPECT_TRUE(growable.empty());
}

} // namespace
