#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Platform {

// Text files of the content pack, loaded by address (see ContentIndex).
class TextAssets {
public:
    using Callback = std::function<void(bool success, const std::string& text, const std::string& error)>;
    // Work on a text that was read, done beside the reading (on a worker) before the callback runs:
    // decoding that needs nothing of the main thread. It must not log; it keeps its own results. It
    // may take the text away: the callback then gets what it left.
    using Prepare = std::function<void(std::string& text)>;

    // The file is read on a worker; the callback always runs later, from the first MainQueue::Drain
    // after this call, in the order of the calls, never inside this call. A missing address or an
    // unreadable file completes with success false and logs an error; prepare runs only on success.
    static void LoadText(const std::string& address, Callback callback, Prepare prepare = {});

    // Reads at once, for tools and benchmarks; nothing is logged.
    static std::optional<std::string> ReadNow(const std::string& address);
};

} // namespace Platform
