// A letter received from another player, as JSON text of any content, is accepted or dropped; an
// accepted one builds its text. Runs over the shipped tables, as the game would.
#include <cstdint>
#include <string_view>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/ColorData.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"
#include "support/ShippedPack.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    QOVATest::LoadShippedPack(QOVA::SpreadsheetDatabase::Instance());
    QOVA::Model::ColorData::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VXToolbox::RandomToolbox::ResetSeed(1, 0);
    Platform::DataTree tree;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (Platform::DataTreeJson::Parse(text, tree).Failed()) return 0;
    auto letter = QOVA::Model::LetterOnlineAvatar::FromReceived(tree);
    if (letter) (void)letter->BuildLetterText();
    return 0;
}
