// The stored settings text of any content reads into a settings record or fails; what reads is
// within the record's ranges.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/state/GameSettings.h"
#include "model/state/SaveHelper.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"

using namespace QOVA::Model;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameSettings settings;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!SaveHelper::ReadSettings(text, settings)) return 0;
    for (int volume : {settings.MusicVolume, settings.SfxVolume, settings.VoiceVolume})
        if (volume < 0 || volume > GameSettings::MaxVolume) std::abort();
    if (!Platform::EnumInfo<GameLanguage>::IsDefined(settings.Language)) std::abort();
    if (settings.HasSavedResolution && (settings.ResolutionWidth <= 0 || settings.ResolutionHeight <= 0)) std::abort();
    return 0;
}
