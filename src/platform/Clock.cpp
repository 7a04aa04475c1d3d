/*
 * Reads the current time from one replaceable source and splits it into calendar fields. Now()
 * feeds UtcNow and LocalNow, whose conversions share FromTm and Millis. Frame time is a separate
 * total that affects Now() only through a source that reads it.
 */
#include "platform/Clock.h"

#include <atomic>
#include <ctime>
#include <utility>

namespace Platform {
namespace {
ClockReading FromTm(const std::tm& tm, int ms) {
    ClockReading r;
    r.year = tm.tm_year + 1900;
    r.month = tm.tm_mon + 1;
    r.day = tm.tm_mday;
    r.hour = tm.tm_hour;
    r.minute = tm.tm_min;
    r.second = tm.tm_sec;
    r.millisecond = ms;
    return r;
}
// The remainder is negative for times before 1970, so -250 becomes 750 and the result stays within
// 0 to 999.
int Millis(Clock::TimePoint t) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    return static_cast<int>(ms < 0 ? ms + 1000 : ms);
}
std::atomic<double> g_frameTime{0.0};

std::function<Clock::TimePoint()>& Source() {
    static std::function<Clock::TimePoint()> source;
    return source;
}
} // namespace

Clock::TimePoint Clock::Now() { return Source() ? Source()() : std::chrono::system_clock::now(); }
void Clock::SetSource(std::function<TimePoint()> source) { Source() = std::move(source); }
// Only the main thread adds, so a load and a store do.
void Clock::AddFrameTime(double seconds) { g_frameTime.store(g_frameTime.load() + seconds); }
double Clock::FrameTime() { return g_frameTime.load(); }
ClockReading Clock::UtcNow() { return ToUtc(Now()); }
ClockReading Clock::LocalNow() { return ToLocal(Now()); }

ClockReading Clock::ToUtc(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    return FromTm(tm, Millis(t));
}

// Where clocks go back, two points an hour apart can give the same reading, so compare time
// points, not local readings, to order events.
ClockReading Clock::ToLocal(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return FromTm(tm, Millis(t));
}

} // namespace Platform
