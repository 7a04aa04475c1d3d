/*
 * Turns a level into a grade by shifting it by five, so -5 reads index 0 and 5 reads index 10.
 */
#include "model/letters/LetterRatingHelper.h"

#include <array>

namespace QOVA::Model {

std::string LetterRatingHelper::GetRatingString(std::int32_t level) {
    static const std::array<const char*, 11> grades{"F", "E-", "E", "D-", "D", "C", "C", "B", "B+", "A", "A+"};
    if (level < -5 || level > 5) return "U";
    return grades[static_cast<std::size_t>(level + 5)];
}

} // namespace QOVA::Model
