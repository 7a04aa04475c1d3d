/*
 * Finds the system's locale name and reduces it to one of the game's languages. The name comes
 * from the installed provider, or from environment variables when none is set, and FromLocaleName
 * then matches its leading letters.
 */
#include "core/toolbox/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace QOVA {

namespace {

DeviceLanguage::LocaleProvider& Provider() {
    // Being a local static, it is built on first use, so a provider can be set even while other
    // globals are still being initialised.
    static DeviceLanguage::LocaleProvider provider;
    return provider;
}

std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as absent, and the next name is tried.
        if (value && *value) return value;
    }
    return {};
}

} // namespace

std::string DeviceLanguage::SystemLocaleName() { return Provider() ? Provider()() : EnvironmentLocale(); }

void DeviceLanguage::SetLocaleProvider(LocaleProvider provider) { Provider() = std::move(provider); }

Model::GameLanguage DeviceLanguage::GetDeviceLanguage() { return FromLocaleName(SystemLocaleName()); }

Model::GameLanguage DeviceLanguage::FromLocaleName(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        // Stops at the first non-letter: "fr_FR.UTF-8" leaves "fr". The code must then match in
        // full, so "C" or an empty name ends as English. The cast matters because isalpha is
        // undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "es" || code == "spa" || code == "spanish") return Model::GameLanguage::Spanish;
    if (code == "fr" || code == "fra" || code == "fre" || code == "french") return Model::GameLanguage::French;
    if (code == "de" || code == "deu" || code == "ger" || code == "german") return Model::GameLanguage::German;
    if (code == "it" || code == "ita" || code == "italian") return Model::GameLanguage::Italian;
    return Model::GameLanguage::English;
}

} // namespace QOVA
