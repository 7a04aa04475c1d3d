/*
 * Answers the current UTC time from a replaceable source in a function-local static, or from the
 * platform clock while that source is empty.
 */
#include "online/OnlineClock.h"

#include <utility>

namespace QOVA {
namespace {
OnlineClock::Source& CurrentSource() {
    static OnlineClock::Source source;
    return source;
}
} // namespace

Platform::DateTime OnlineClock::UtcNow() {
    const Source& source = CurrentSource();
    return source ? source() : Platform::DateTime::UtcNow();
}

void OnlineClock::SetSource(Source source) { CurrentSource() = std::move(source); }

} // namespace QOVA
