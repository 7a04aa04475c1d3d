#pragma once
#include <cstdlib>
#include <ctime>
#include <string>

namespace QOVATest {

// Local times depend on the machine's zone; this pins it for one test (a POSIX TZ value such as "UTC-02").
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* tz) {
        const char* old = std::getenv("TZ");
        _had = old != nullptr;
        if (_had) _old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~FixedTimeZone() {
        if (_had)
            setenv("TZ", _old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    bool _had = false;
    std::string _old;
};

} // namespace QOVATest
