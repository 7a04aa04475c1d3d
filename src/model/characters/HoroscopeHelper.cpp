#include "model/characters/HoroscopeHelper.h"

#include "model/text/GameText.h"

namespace QOVA::Model {

namespace {

// For each month, the day the next sign starts and the signs before and from that day.
struct MonthSigns {
    int firstDayOfNext;
    Horoscope before;
    Horoscope from;
};

constexpr MonthSigns kMonths[12] = {
    {21, Horoscope::Capricorn, Horoscope::Aquarius},   // January
    {19, Horoscope::Aquarius, Horoscope::Pisces},      // February
    {21, Horoscope::Pisces, Horoscope::Aries},         // March
    {21, Horoscope::Aries, Horoscope::Taurus},         // April
    {21, Horoscope::Taurus, Horoscope::Gemini},        // May
    {22, Horoscope::Gemini, Horoscope::Cancer},        // June
    {23, Horoscope::Cancer, Horoscope::Leo},           // July
    {24, Horoscope::Leo, Horoscope::Virgo},            // August
    {24, Horoscope::Virgo, Horoscope::Libra},          // September
    {24, Horoscope::Libra, Horoscope::Scorpio},        // October
    {23, Horoscope::Scorpio, Horoscope::Sagittarius},  // November
    {22, Horoscope::Sagittarius, Horoscope::Capricorn} // December
};

} // namespace

Horoscope HoroscopeHelper::GetHoroscope(int month, int day) {
    if (month < 1 || month > 12) return Horoscope::Aquarius;
    const MonthSigns& m = kMonths[month - 1];
    return day >= m.firstDayOfNext ? m.from : m.before;
}

void HoroscopeHelper::GetBirthdayForHoroscope(Horoscope sign, int& day, int& month) {
    day = 1;
    int index = static_cast<int>(sign);
    if (index < 0 || index >= numberOfHoroscopes) {
        month = 12;
        return;
    }
    // Aries (0) is found on 1 April; each later sign one month on, wrapping after December.
    month = (index + 3) % 12 + 1;
}

std::string HoroscopeHelper::GetDisplayName(Horoscope sign) {
    return GameText::GetString("#horoscope" + std::to_string(static_cast<int>(sign)));
}

} // namespace QOVA::Model
