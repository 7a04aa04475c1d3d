/*
 * Gives the version string, which is the build's QOVA_VERSION when defined and otherwise one made
 * from the current local time.
 */
#include "model/state/GameVersion.h"

#include <fmt/format.h>

namespace QOVA::Model {

std::string GameVersion::VersionNumber() {
#ifdef QOVA_VERSION
    return QOVA_VERSION;
#else
    return GeneratedVersionNumber();
#endif
}

std::string GameVersion::TimeStamp() { return TimeStamp(Platform::DateTime::Now()); }

std::string GameVersion::TimeStamp(const Platform::DateTime& t) {
    // Two digits per part keep the length at eight: 7 March 2005, 4 o'clock, gives "05030704".
    return fmt::format("{:02}{:02}{:02}{:02}", t.Year() % 100, t.Month(), t.Day(), t.Hour());
}

std::string GameVersion::GeneratedVersionNumber() { return GeneratedVersionNumber(Platform::DateTime::Now()); }

std::string GameVersion::GeneratedVersionNumber(const Platform::DateTime& localTime) {
    return fmt::format("{}.{}.{}", MajorReleaseVersion, PublicNumber, TimeStamp(localTime));
}

} // namespace QOVA::Model
