#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/toolbox/GameLanguage.h"

namespace QOVA {

// The device's system language as a game language.
class DeviceLanguage {
public:
    using LocaleProvider = std::function<std::string()>;

    // Spanish, French, German and Italian map to themselves; every other language is English.
    static Model::GameLanguage GetDeviceLanguage();
    // A locale name such as "fr_FR.UTF-8", "de-DE" or "it".
    static Model::GameLanguage FromLocaleName(std::string_view locale);

    // Where the system locale is read from; by default the process's locale environment.
    // An empty provider restores the default.
    static void SetLocaleProvider(LocaleProvider provider);
    static std::string SystemLocaleName();
};

} // namespace QOVA
