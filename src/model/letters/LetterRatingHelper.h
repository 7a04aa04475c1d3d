#pragma once
#include <cstdint>
#include <string>

namespace QOVA::Model {

// School grades for a couple's relationship level.
class LetterRatingHelper {
public:
    // "F" for -5 up to "A+" for 5; "U" for a level outside -5..5.
    static std::string GetRatingString(std::int32_t level);
};

} // namespace QOVA::Model
