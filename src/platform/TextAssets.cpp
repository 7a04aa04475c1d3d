#include "platform/TextAssets.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/ContentIndex.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"

namespace Platform {
namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

} // namespace

void TextAssets::LoadText(const std::string& address, Callback callback) {
    bool success = false;
    std::string text, error;
    if (auto path = ContentIndex::Resolve(address)) {
        if (auto contents = ReadFile(*path)) {
            success = true;
            text = std::move(*contents);
        } else {
            error = "Could not read text asset \"" + address + "\" at " + *path;
        }
    } else {
        error = "No text asset at address \"" + address + "\"";
    }
    if (!success) Log::Error(error);
    MainQueue::Post([callback = std::move(callback), success, text = std::move(text), error = std::move(error)] {
        if (callback) callback(success, text, error);
    });
}

std::optional<std::string> TextAssets::ReadNow(const std::string& address) {
    auto path = ContentIndex::Resolve(address);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

} // namespace Platform
