/*
 * Declares sample enums through the QOVA macros and checks what EnumInfo then knows of them:
 * member order and values, dotted names, and conversion to and from text. The samples cover
 * implicit counting, an alias, negative values, a combined flag and an enum nested in a struct,
 * and the tests rely on their exact values and order.
 */
#include <gtest/gtest.h>

#include "platform/EnumInfo.h"

namespace Sample::Inner {
QOVA_ENUM(Mood, Happy, Sad, Angry = 10, Calm, Stern = Sad)
QOVA_FLAGS_ENUM(Parts, None = 0, A = 1 << 0, B = 1 << 1, C = 0x4, AB = A | B)

struct Holder {
    QOVA_NESTED_ENUM(Kind, First = -2, Second)
};

using Platform::EnumInfo;

TEST(EnumInfo, MembersKeepDeclaredValuesAndOrder) {
    // This checks the enum the compiler sees, apart from the member table checked below: Calm has
    // no value of its own and follows Angry = 10.
    static_assert(static_cast<int>(Mood::Calm) == 11);
    auto& members = EnumInfo<Mood>::Members();
    ASSERT_EQ(members.size(), 5u);
    const std::pair<const char*, int> expected[] = {
        {"Happy", 0}, {"Sad", 1}, {"Angry", 10}, {"Calm", 11}, {"Stern", 1}};
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].name, expected[i].first);
        EXPECT_EQ(members[i].value, expected[i].second);
    }
    // Index 4 is AB, whose initializer uses earlier members: 1 | 2 is 3.
    EXPECT_EQ(EnumInfo<Parts>::Members()[4].value, 3);
    EXPECT_EQ(EnumInfo<Holder::Kind>::Members()[1].value, -1);
}

TEST(EnumInfo, FullNameIsDotted) {
    EXPECT_EQ(EnumInfo<Mood>::FullName(), "Sample.Inner.Mood");
    EXPECT_EQ(EnumInfo<Holder::Kind>::FullName(), "Sample.Inner.Holder.Kind");
}

TEST(EnumInfo, NamesAndTexts) {
    EXPECT_EQ(EnumInfo<Mood>::NameOf(Mood::Calm), "Calm");
    // An alias answers with the first member of that value.
    EXPECT_EQ(EnumInfo<Mood>::NameOf(Mood::Stern), "Sad");
    // For a value without a member NameOf gives an empty text, while ToString falls back to the
    // number.
    EXPECT_EQ(EnumInfo<Mood>::NameOf(static_cast<Mood>(7)), "");
    EXPECT_EQ(EnumInfo<Mood>::ToString(static_cast<Mood>(7)), "7");
    EXPECT_EQ(EnumInfo<Parts>::ToString(Parts::A | Parts::C), "A, C");
    // The value 7 is covered by the combined member first: AB takes 3, and C takes the 4 that is
    // left.
    EXPECT_EQ(EnumInfo<Parts>::ToString(Parts::A | Parts::B | Parts::C), "AB, C");
    EXPECT_EQ(EnumInfo<Parts>::ToString(Parts::None), "None");
    EXPECT_EQ(EnumInfo<Parts>::ToString(static_cast<Parts>(8)), "8");
}

TEST(EnumInfo, ParseRules) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Blanks around a name are ignored but case counts. A number passes even when no member has
    // it, as 42 does, unless it is too large for the enum, as 99999999999 is.
    const Case cases[] = {
        {"Angry", true, 10}, {"  Calm ", true, 11}, {"angry", false, 0}, {"", false, 0},
        {"   ", false, 0},   {"42", true, 42},      {"-3", true, -3},    {"+5", true, 5},
        {"4x", false, 0},    {"Happy,", false, 0},  {"Nope", false, 0},  {"99999999999", false, 0},
    };
    for (auto& c : cases) {
        Mood m{};
        EXPECT_EQ(EnumInfo<Mood>::TryParse(c.text, m), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(static_cast<int>(m), c.value) << c.text;
        }
    }
    Parts p{};
    ASSERT_TRUE(EnumInfo<Parts>::TryParse("A, C", p));
    EXPECT_EQ(p, Parts::A | Parts::C);
    // One unknown name fails the whole list, even though A is known.
    EXPECT_FALSE(EnumInfo<Parts>::TryParse("A, Z", p));
}

} // namespace Sample::Inner
