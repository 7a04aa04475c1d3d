// A slot file of any content loads into a save record or fails; it never crashes, hangs or leaks.
// The model starts without its tables, as a damaged save met at start-up would find it.
#include <cstdint>
#include <memory>
#include <span>

#include "core/toolbox/RandomToolbox.h"
#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VXToolbox::RandomToolbox::ResetSeed(1, 0);
    std::shared_ptr<QOVA::Model::SaveData> record;
    QOVA::Model::SaveHelper::ReadRecord(std::span<const uint8_t>(data, size), record,
                                        [] { return std::make_shared<QOVA::Model::SaveData>(); });
    return 0;
}
