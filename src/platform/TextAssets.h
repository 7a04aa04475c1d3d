#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Platform {

// Text files of the content pack, loaded by address (see ContentIndex).
class TextAssets {
public:
    using Callback = std::function<void(bool success, const std::string& text, const std::string& error)>;

    // The callback always runs later, from MainQueue::Drain, never inside this call. A missing
    // address or an unreadable file completes with success false and logs an error.
    static void LoadText(const std::string& address, Callback callback);

    // Reads at once, for tools and benchmarks; nothing is logged.
    static std::optional<std::string> ReadNow(const std::string& address);
};

} // namespace Platform
