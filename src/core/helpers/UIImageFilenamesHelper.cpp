/*
 * Turns game values into sprite names. The fixed icons come from tables indexed directly by value,
 * so the order of the names must follow the numbering callers use; interest icons are looked up in
 * the spreadsheet database instead. A value outside the tables gives an empty string rather than
 * an error.
 */
#include "core/helpers/UIImageFilenamesHelper.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"

namespace QOVA {

std::string UIImageFilenamesHelper::GetStereotypeImage(int stereotype) {
    static const char* names[] = {"IC_Shop_Edgy",  "IC_Shop_Vintage",   "IC_Shop_Hipster", "IC_Shop_Chic",
                                  "IC_Shop_Arty",  "IC_Shop_Practical", "IC_Shop_Sporty",  "IC_Shop_Glam",
                                  "IC_Shop_Geeky", "IC_Shop_Academic"};
    // The bound repeats the table's length, so the two must change together; 9 gives
    // IC_Shop_Academic and 10 the empty string.
    return stereotype >= 0 && stereotype < 10 ? names[stereotype] : "";
}

std::string UIImageFilenamesHelper::GetHoroscopeImage(int horoscope) {
    static const char* names[] = {"IC_Zodiac_Aries",     "IC_Zodiac_Taurus",   "IC_Zodiac_Gemini",
                                  "IC_Zodiac_Cancer",    "IC_Zodiac_Leo",      "IC_Zodiac_Virgo",
                                  "IC_Zodiac_Libra",     "IC_Zodiac_Scorpio",  "IC_Zodiac_Sagittarius",
                                  "IC_Zodiac_Capricorn", "IC_Zodiac_Aquarius", "IC_Zodiac_Pisces"};
    return horoscope >= 0 && horoscope < 12 ? names[horoscope] : "";
}

std::string UIImageFilenamesHelper::GetPersonalityImage(int category, int traitValue) {
    static const char* names[5][2] = {{"IC_Personality_Relaxed", "IC_Personality_Active"},
                                      {"IC_Personality_Free", "IC_Personality_Control"},
                                      {"IC_Personality_Extrovert", "IC_Personality_Introvert"},
                                      {"IC_Personality_Experimental", "IC_Personality_Oldschool"},
                                      {"IC_Personality_Spicy", "IC_Personality_Romantic"}};
    if (category < 0 || category > 4) return "";
    // Masking keeps the column at 0 or 1 for any trait value: category 2 with trait 3 reads column
    // 1, IC_Personality_Introvert.
    return names[category][traitValue & 1];
}

std::string UIImageFilenamesHelper::GetFoodPreferenceImage(bool isVegetarian, bool small) {
    std::string name = isVegetarian ? "IC_Vegetarianism" : "IC_Meat";
    return small ? name + "_Small" : name;
}

std::string UIImageFilenamesHelper::GetInterestImage(const std::string& interestKey) {
    auto table = SpreadsheetDatabase::Instance().GetTable("interests");
    // Table, column and row are each checked before the read, so an unknown key ends here and
    // never reaches GetValue.
    if (!table || table->GetColumnIndexByName("icon") < 0 || table->GetRowIndexByKey(interestKey) < 0) return "";
    return table->GetValue(interestKey, "icon");
}

} // namespace QOVA
