#pragma once
#include "model/letters/LetterInformationBase.h"

namespace QOVA::Model {

// The base of the letters that come through the online service.
class LetterOnlineBase : public LetterInformationBase {
public:
    static void Describe(Platform::DataTreeSchema<LetterOnlineBase>& s);
};

} // namespace QOVA::Model
