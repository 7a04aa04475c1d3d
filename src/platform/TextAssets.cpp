#include "platform/TextAssets.h"

#include <utility>

#if defined(_WIN32)
#include <fstream>
#include <sstream>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/ContentIndex.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Workers.h"

namespace Platform {
namespace {

#if defined(_WIN32)
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}
#else
// One open, one size and (mostly) one read: start-up reads many small files.
std::optional<std::string> ReadFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string text;
    // The size is only a hint (the file may change meanwhile); one byte more lets the end show at once:
    // a read that stops short at the known size has met the end.
    size_t known = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        known = static_cast<size_t>(info.st_size);
        text.resize(known + 1);
    }
    size_t used = 0;
    bool failed = false;
    while (true) {
        if (used == text.size()) text.resize(used < 4096 ? 4096 : used * 2);
        const size_t wanted = text.size() - used;
        ssize_t got = ::read(fd, text.data() + used, wanted);
        if (got < 0) {
            if (errno == EINTR) continue;
            failed = true;
            break;
        }
        if (got == 0) break;
        used += static_cast<size_t>(got);
        if (known > 0 && used == known && static_cast<size_t>(got) < wanted) break;
    }
    ::close(fd);
    if (failed) return std::nullopt;
    text.resize(used);
    return text;
}
#endif

} // namespace

void TextAssets::LoadText(const std::string& address, Callback callback, Prepare prepare) {
    auto path = ContentIndex::Resolve(address);
    if (!path) {
        std::string error = "No text asset at address \"" + address + "\"";
        Log::Error(error);
        MainQueue::Post([callback = std::move(callback), error = std::move(error)] {
            if (callback) callback(false, std::string(), error);
        });
        return;
    }
    // The reading and the preparing need nothing of the main thread; their result takes the place kept
    // now, so it still arrives on the next drain and in order.
    auto place = MainQueue::Reserve();
    Workers::Run([place, address, path = std::move(*path), callback = std::move(callback),
                  prepare = std::move(prepare)]() mutable {
        auto contents = ReadFile(path);
        const bool success = contents.has_value();
        std::string text, error;
        if (success) {
            text = std::move(*contents);
            // A failing preparation leaves the work to the callback, as if there had been none.
            try {
                if (prepare) prepare(text);
            } catch (...) {
            }
        } else {
            error = "Could not read text asset \"" + address + "\" at " + path;
        }
        prepare = nullptr;
        MainQueue::Fill(place, [callback = std::move(callback), success, text = std::move(text),
                                error = std::move(error)] {
            if (!success) Log::Error(error);
            if (callback) callback(success, text, error);
        });
    });
}

std::optional<std::string> TextAssets::ReadNow(const std::string& address) {
    auto path = ContentIndex::Resolve(address);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

} // namespace Platform
