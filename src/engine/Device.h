#pragma once
#include <string>

namespace Engine {

// What the game asks of the device it runs on.
class Device {
public:
    // False on desktop builds; tests may set it.
    static bool IsMobile();
    static void SetIsMobile(bool mobile);

    static std::string Model();
    static std::string Name();
    // Preferred language code ("en", "fr"...): SDL's preferred locales, then LANG, else "en".
    static std::string Language();

    // Opens a web page in the browser. Only https addresses are opened (through SDL, never a shell);
    // anything else is refused with a warning and false.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(const std::string& url);
};

} // namespace Engine
