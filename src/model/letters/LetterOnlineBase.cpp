/*
 * Describes these letters for serialization with the base letter's schema and nothing more.
 */
#include "model/letters/LetterOnlineBase.h"

#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

void LetterOnlineBase::Describe(Platform::DataTreeSchema<LetterOnlineBase>& s) { s.Base<LetterInformationBase>(); }

} // namespace QOVA::Model
