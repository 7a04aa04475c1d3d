/*
 * Builds the text key from the enum's number and fetches the gendered text; Glam (7) reads
 * "#stereo07".
 */
#include "model/characters/StereotypeHelper.h"

#include <fmt/format.h>

#include "model/text/GameText.h"

namespace QOVA::Model {

std::string StereotypeHelper::GetDisplayString(Stereotype stereotype, Gender gender) {
    return GameText::GetStringAndReplaceSymbolsWithGender(fmt::format("#stereo{:02}", static_cast<int>(stereotype)),
                                                          gender);
}

} // namespace QOVA::Model
