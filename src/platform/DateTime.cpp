/*
 * Keeps times as counts of 100-nanosecond ticks since 0001-01-01 and turns them into calendar
 * fields, local time, text and a packed 64-bit number. Calendar fields are worked out from the
 * tick count on request, by way of day numbers relative to 1970. Changes between UTC and local
 * time ask the system for the offset at that moment. The parsers report failure by returning false
 * and write their result on success alone, while the arithmetic and the factories hold results at
 * a limit where they would overflow.
 */
#include "platform/DateTime.h"

#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Platform {

namespace {

constexpr int64_t DaysTo1970 = 719'162; // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day comes last, where it shifts no other month.
    y -= m <= 2;
    // Rounds down for negative years too, so that `yoe` stays within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March as 0, and (153 * month + 2) / 5 is the number of days before one: 31
    // for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 years, and 719468 moves day zero to 1970-01-01. That date gives
    // era 4, year 369 and day 306, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of `DaysFromCivil`; the two must be changed together.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days passed so far, so that the last day of a 4, 100 or
    // 400 year cycle does not spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Back from months counted from March: 0 is March, 10 is January. January and February then
    // get their year back in the line below.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Plain division rounds towards zero, which gives the right day as long as `ticks` is not
// negative.
Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysTo1970); }

// Rounds down where plain division rounds towards zero: one tick before 1970 belongs to second -1,
// not second 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Seconds east of UTC for a UTC instant.
int64_t OffsetAtUtc(int64_t utcTicks) {
    std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm tm{};
    // When the system cannot convert the time, it counts as UTC.
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}

// Seconds east of UTC for a local wall-clock time.
int64_t OffsetAtLocal(int64_t localTicks) {
    // Two steps settle the offset across a daylight-saving change.
    int64_t offset = OffsetAtUtc(localTicks);
    // The first guess read the local time as if it were UTC. Where clocks go from +1 to +2 at
    // 01:00 UTC, local 01:30 that day is first given +2; asked again for 23:30 UTC, the answer is
    // the right +1.
    offset = OffsetAtUtc(localTicks - offset * TimeSpan::TicksPerSecond);
    return offset;
}

// Not-a-number becomes zero. The limits are 2^63, which a double holds exactly and a 64-bit
// integer does not, hence the equal signs; rounding beyond them would have no defined result.
TimeSpan Saturate(double ticks) {
    if (std::isnan(ticks)) return TimeSpan();
    if (ticks >= 9.2233720368547758e18) return TimeSpan::MaxValue();
    if (ticks <= -9.2233720368547758e18) return TimeSpan::MinValue();
    return TimeSpan(static_cast<int64_t>(std::llround(ticks)));
}

// Takes exactly `count` digits. `pos` moves on success alone, but `value` may be changed by a
// failed read.
bool ReadDigits(std::string_view text, size_t& pos, int count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

// Writes `value` with at least `width` digits, zeros in front; `p` has room for ten digits.
char* PutDigits(char* p, unsigned value, int width) {
    char digits[10];
    int n = 0;
    // Runs at least once, so that zero still gives a digit. Digits come out last first and are
    // written back in reverse: 7 with width 2 gives "07".
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < width; ++i) *p++ = '0';
    while (n > 0) *p++ = digits[--n];
    return p;
}

// Reads 1 to 7 fraction digits (the point already consumed) as ticks.
bool ReadFraction(std::string_view text, size_t& pos, int64_t& ticks) {
    int digits = 0;
    int64_t value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // An eighth digit is finer than a tick; the text is refused, not rounded.
        if (digits == 7) return false;
        value = value * 10 + (text[pos] - '0');
        ++digits;
        ++pos;
    }
    if (digits == 0) return false;
    // Fills up to seven places, so ".5" is 5000000 ticks, half a second.
    for (int i = digits; i < 7; ++i) value *= 10;
    ticks = value;
    return true;
}

} // namespace

// The product is formed as a double, so one too large for the tick count reaches `Saturate` and
// does not wrap.
TimeSpan TimeSpan::FromDays(double days) { return Saturate(days * static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return Saturate(hours * static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Saturate(minutes * static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Saturate(seconds * static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return Saturate(ms * static_cast<double>(TicksPerMillisecond)); }

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that the smallest span prints too.
    uint64_t magnitude = _ticks < 0 ? 0 - static_cast<uint64_t>(_ticks) : static_cast<uint64_t>(_ticks);
    uint64_t days = magnitude / TicksPerDay;
    uint64_t rest = magnitude % TicksPerDay;
    unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    unsigned minutes = static_cast<unsigned>(rest / TicksPerMinute % 60);
    unsigned seconds = static_cast<unsigned>(rest / TicksPerSecond % 60);
    unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);
    char buf[64];
    int n = 0;
    if (_ticks < 0) buf[n++] = '-';
    // Days and fraction appear when they are not zero: one day, two hours and half a second print
    // as "1.02:00:00.5000000".
    if (days > 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction > 0) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return buf;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    size_t end = text.size();
    while (end > pos && text[end - 1] == ' ') --end;
    // Cut at the end only, so `pos` still points at the first character after the leading blanks.
    text = text.substr(0, end);
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    // Leading number: days, or hours when a colon follows.
    uint64_t first = 0;
    size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Eight digits at most keep `first` far from overflow.
        if (pos - start >= 8) return false;
        first = first * 10 + static_cast<uint64_t>(text[pos] - '0');
        ++pos;
    }
    if (pos == start) return false;
    uint64_t days = 0;
    uint64_t hours = 0;
    if (pos == text.size()) {
        days = first;
        hours = 0;
        // The most whole days that fit the signed tick count; a bare number such as "5" means
        // days.
        if (days > 10675199) return false;
        int64_t ticks = static_cast<int64_t>(days) * TicksPerDay;
        result = TimeSpan(negative ? -ticks : ticks);
        return true;
    }
    if (text[pos] == '.') {
        days = first;
        ++pos;
        size_t hs = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (pos - hs >= 2) return false;
            hours = hours * 10 + static_cast<uint64_t>(text[pos] - '0');
            ++pos;
        }
        if (pos == hs) return false;
    } else {
        // Without a day part the leading number is hours: "12:30" passes, "123:30" does not.
        if (pos - start > 2) return false;
        hours = first;
    }
    // A day part with hours needs minutes as well; seconds and fraction may be left out.
    if (pos >= text.size() || text[pos] != ':') return false;
    ++pos;
    int minutes = 0;
    int seconds = 0;
    int64_t fraction = 0;
    if (!ReadDigits(text, pos, 2, minutes)) return false;
    if (pos < text.size()) {
        if (text[pos] != ':' || !ReadDigits(text, ++pos, 2, seconds)) return false;
        if (pos < text.size()) {
            if (text[pos] != '.' || !ReadFraction(text, ++pos, fraction)) return false;
        }
    }
    if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59 || days > 10675199) return false;
    // Summed unsigned, since the largest day count with 23:59:59 passes the signed limit, though
    // not the unsigned one.
    uint64_t ticks = days * TicksPerDay + hours * TicksPerHour + static_cast<uint64_t>(minutes) * TicksPerMinute +
                     static_cast<uint64_t>(seconds) * TicksPerSecond + static_cast<uint64_t>(fraction);
    // A negative span may be one tick larger, so the smallest span that `ToString` prints can be
    // read back.
    if (ticks > static_cast<uint64_t>(INT64_MAX) + (negative ? 1u : 0u)) return false;
    result = TimeSpan(negative ? static_cast<int64_t>(0 - ticks) : static_cast<int64_t>(ticks));
    return true;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days makes `IsValidDate` refuse a day in such a month, and keeps the table index in
    // bounds.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    // Returns before `_ticks` is assigned and reports nothing; a caller that has to know must ask
    // `IsValidDate` first.
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        return;
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970;
    _ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return FromTimePoint(Clock::Now()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
    // Rounds down, so a time before 1970 between two ticks takes the earlier one.
    int64_t ticks = std::chrono::floor<TickDuration>(time.time_since_epoch()).count();
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    TickDuration sinceEpoch(ToUniversalTime()._ticks - UnixEpochTicks);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

// Each of these three runs the whole calendar conversion; code that needs several fields calls
// `CivilOf` once.
int DateTime::Year() const { return CivilOf(_ticks).year; }
int DateTime::Month() const { return CivilOf(_ticks).month; }
int DateTime::Day() const { return CivilOf(_ticks).day; }

int DateTime::DayOfYear() const {
    Civil c = CivilOf(_ticks);
    int64_t jan1 = DaysFromCivil(c.year, 1, 1) + DaysTo1970;
    return static_cast<int>(_ticks / TimeSpan::TicksPerDay - jan1) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Saturate rather than overflow; the constructor clamps to the calendar.
    if (ticks > 0 && _ticks > INT64_MAX - ticks) return DateTime(MaxTicks, _kind);
    // A negative step cannot overflow while `_ticks` is zero or more.
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilOf(_ticks);
    // Months counted through from year 0. 2024-01-31 plus one month is 24289, which gives year
    // 2024 and month 2.
    int64_t total = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    int64_t year = total / 12;
    int month = static_cast<int>(total % 12) + 1;
    // Tested before `month` is used, because a negative total leaves a negative remainder.
    if (year < 1) return DateTime(0, _kind);
    if (year > 9999) return DateTime(MaxTicks, _kind);
    // The day is held to the length of the new month, so that 31 January plus one month is 29
    // February 2024.
    int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970;
    return DateTime(days * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay, _kind);
}

TimeSpan DateTime::UtcOffset() const {
    // A time of unspecified kind counts as local here.
    int64_t seconds = _kind == DateTimeKind::Utc ? OffsetAtUtc(_ticks) : OffsetAtLocal(_ticks);
    return TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
    // Anything not marked UTC, unspecified times included, is read as local time.
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(_ticks - OffsetAtLocal(_ticks) * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Here an unspecified time is read as UTC, the opposite of `ToUniversalTime`; going there and
    // back can therefore shift such a value.
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(_ticks + OffsetAtUtc(_ticks) * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    // Rounds down, so times before 1970 fall in the second they belong to.
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToBinary() const {
    // Local time is packed as UTC, so that it names the same instant when read back under another
    // time zone.
    uint64_t ticks = static_cast<uint64_t>(_kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks);
    // The kind takes the top two bits and the ticks the 62 below, which is room enough for year
    // 9999. `FromBinary` relies on this layout.
    uint64_t kind = static_cast<uint64_t>(_kind) << 62;
    return static_cast<int64_t>(ticks | kind);
}

DateTime DateTime::FromBinary(int64_t value) {
    uint64_t bits = static_cast<uint64_t>(value);
    int64_t ticks = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
    switch (bits >> 62) {
    case 1:
        return DateTime(ticks, DateTimeKind::Utc);
    // Both values mean local time, stored as UTC and converted on the way out.
    case 2:
    case 3:
        return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    default:
        return DateTime(ticks, DateTimeKind::Unspecified);
    }
}

std::string DateTime::ToRoundTripString() const {
    // Written digit by digit: saves hold many times, and a formatted print costs far more than the text.
    Civil c = CivilOf(_ticks);
    // The longest form, with an offset, takes 33 characters.
    char buf[48];
    char* p = buf;
    p = PutDigits(p, static_cast<unsigned>(c.year), 4);
    *p++ = '-';
    p = PutDigits(p, static_cast<unsigned>(c.month), 2);
    *p++ = '-';
    p = PutDigits(p, static_cast<unsigned>(c.day), 2);
    *p++ = 'T';
    p = PutDigits(p, static_cast<unsigned>(Hour()), 2);
    *p++ = ':';
    p = PutDigits(p, static_cast<unsigned>(Minute()), 2);
    *p++ = ':';
    p = PutDigits(p, static_cast<unsigned>(Second()), 2);
    *p++ = '.';
    p = PutDigits(p, static_cast<unsigned>(_ticks % TimeSpan::TicksPerSecond), 7);
    if (_kind == DateTimeKind::Utc) {
        *p++ = 'Z';
    } else if (_kind == DateTimeKind::Local) {
        // Whole minutes, with the sign written first: -12600 seconds is -210 minutes and prints as
        // "-03:30". An unspecified time gets no ending at all.
        int64_t offsetMinutes = OffsetAtLocal(_ticks) / 60;
        *p++ = offsetMinutes < 0 ? '-' : '+';
        if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
        p = PutDigits(p, static_cast<unsigned>(offsetMinutes / 60), 2);
        *p++ = ':';
        p = PutDigits(p, static_cast<unsigned>(offsetMinutes % 60), 2);
    }
    return std::string(buf, p);
}

bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& result) {
    size_t pos = 0;
    // Seconds start at zero because they are the one part here that may be left out.
    int year, month, day, hour, minute, second = 0;
    // Each position is tested before its character is read, and the order of the tests moves `pos`
    // through the text.
    if (!ReadDigits(text, pos, 4, year) || pos >= text.size() || text[pos++] != '-' ||
        !ReadDigits(text, pos, 2, month) || pos >= text.size() || text[pos++] != '-' ||
        !ReadDigits(text, pos, 2, day) || pos >= text.size() || text[pos++] != 'T' || !ReadDigits(text, pos, 2, hour) ||
        pos >= text.size() || text[pos++] != ':' || !ReadDigits(text, pos, 2, minute))
        return false;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == ':') {
        if (!ReadDigits(text, ++pos, 2, second)) return false;
        if (pos < text.size() && text[pos] == '.' && !ReadFraction(text, ++pos, fraction)) return false;
    }
    // Parts are read from digits alone and cannot be negative, so the upper limits are enough.
    if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return false;
    int64_t ticks = (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970) *
                        TimeSpan::TicksPerDay +
                    hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + fraction;
    if (pos == text.size()) {
        result = DateTime(ticks, DateTimeKind::Unspecified);
        return true;
    }
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
        result = DateTime(ticks, DateTimeKind::Utc);
        return true;
    }
    if (text[pos] != '+' && text[pos] != '-') return false;
    bool negative = text[pos++] == '-';
    int offsetHours, offsetMinutes;
    if (!ReadDigits(text, pos, 2, offsetHours) || pos >= text.size() || text[pos++] != ':' ||
        !ReadDigits(text, pos, 2, offsetMinutes) || pos != text.size() || offsetHours > 14 || offsetMinutes > 59)
        return false;
    int64_t offset = (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
    // The offset is taken away to get UTC: 12:00+02:00 is 10:00 UTC.
    int64_t utc = ticks - (negative ? -offset : offset);
    // An offset can push a time near either end of the calendar out of it.
    if (utc < 0 || utc > MaxTicks) return false;
    // A time with an offset is taken as an instant and shown in this machine's local time.
    result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    return true;
}

} // namespace Platform
