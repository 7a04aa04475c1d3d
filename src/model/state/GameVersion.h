#pragma once
#include <string>

#include "platform/DateTime.h"

namespace QOVA::Model {

// The version stamp written into every save.
class GameVersion {
public:
    static constexpr int MajorReleaseVersion = 2;
    static constexpr int PublicNumber = 0;

    // The application's version string.
    static std::string VersionNumber();
    // The local time as "yyMMddHH".
    static std::string TimeStamp();
    static std::string TimeStamp(const Platform::DateTime& localTime);
    // Major "." public "." time stamp, e.g. 2.0.24051709.
    static std::string GeneratedVersionNumber();
    static std::string GeneratedVersionNumber(const Platform::DateTime& localTime);
};

} // namespace QOVA::Model
