#pragma once
#include <cstdint>
#include <string>

#include "platform/DateTime.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// What every mailbox letter shares: when it arrives, whether it was read, its gift and its
// text, which is built while the game runs and never saved.
class LetterInformationBase {
public:
    virtual ~LetterInformationBase() = default;

    Platform::DateTime LetterSendDateTime;
    bool Read = false;
    // Row of the gift in "gifts"; -1 for none.
    std::int32_t GiftID = -1;
    std::string Text;
    // The random seed current when the letter was made.
    std::int32_t Seed = 0;

    bool HasGift() const { return GiftID != -1; }
    bool HasText() const { return !Text.empty(); }

    virtual std::string ToString() const;

    static void Describe(Platform::DataTreeSchema<LetterInformationBase>& s) {
        s.Member("LetterSendDateTime", &LetterInformationBase::LetterSendDateTime)
            .Member("Read", &LetterInformationBase::Read)
            .Member("GiftID", &LetterInformationBase::GiftID)
            .Member("Seed", &LetterInformationBase::Seed);
    }
};

} // namespace QOVA::Model
