/*
 * Answers questions about the host through SDL, gethostname and the LANG variable, and opens web
 * pages. Each text query falls back to a fixed answer when the system gives none. OpenURL passes
 * an address to SDL only after IsOpenableURL accepts it.
 */
#include "engine/Device.h"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include "platform/Log.h"

namespace Engine {
namespace {
bool g_mobile = false;

std::string LanguageFromTag(std::string tag) {
    // "fr_FR.UTF-8" -> "fr"
    std::size_t end = tag.find_first_of("_.-@");
    // Cuts at the first separator, so "pt-BR" gives "pt"; a tag that starts with one gives an
    // empty string, which Language passes over.
    if (end != std::string::npos) tag = tag.substr(0, end);
    for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}
} // namespace

bool Device::IsMobile() { return g_mobile; }
void Device::SetIsMobile(bool mobile) { g_mobile = mobile; }

std::string Device::Model() {
    const char* platform = SDL_GetPlatform();
    return platform ? std::string(platform) + " PC" : "PC";
}

std::string Device::Name() {
    char host[256] = {};
    // One byte less than the buffer is offered, so the last zero stays and ends a name that was
    // cut short.
    if (gethostname(host, sizeof(host) - 1) == 0 && host[0]) return host;
    return "Unknown";
}

std::string Device::Language() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string language = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        language = LanguageFromTag(language);
        if (!language.empty()) return language;
    }
    if (const char* lang = std::getenv("LANG")) {
        std::string language = LanguageFromTag(lang);
        // LANG=C.UTF-8 is reduced to "c", which names no language, so it falls through to "en".
        if (!language.empty() && language != "c" && language != "posix") return language;
    }
    return "en";
}

bool Device::IsOpenableURL(const std::string& url) {
    static const std::string scheme = "https://";
    // Also keeps url[i] in range in the loop below.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false; // no spaces or control characters
    return true;
}

bool Device::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        Platform::Log::Warning("Refused to open a web page that is not an https address: " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Platform::Log::Warning(std::string("Could not open the web page: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
