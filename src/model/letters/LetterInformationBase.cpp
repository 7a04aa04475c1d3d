/*
 * Formats a letter as one line, cutting its text to the first 20 bytes plus "..." when it is
 * longer.
 */
#include "model/letters/LetterInformationBase.h"

#include <fmt/format.h>

namespace QOVA::Model {

std::string LetterInformationBase::ToString() const {
    std::string text = Text.size() > 20 ? Text.substr(0, 20) + "..." : Text;
    return fmt::format("LetterInformationBase: {0}, Read: {1}", text, Read ? "True" : "False") +
           fmt::format(", GiftID: {0}, Seed: {1}, Sent at: {2}", GiftID, Seed, LetterSendDateTime.ToRoundTripString());
}

} // namespace QOVA::Model
