/*
 * Writes and reads whole files for the tools and makes names fit for file names. Failures of
 * reading and writing are logged here, so callers need just the returned bool.
 */
#include "tools/content/ToolFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace QOVA::Tools {

bool ToolFiles::WriteText(const std::string& path, std::string_view text) {
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    // A bare name such as "a.txt" has no parent folder; creation is then skipped and ec stays
    // clear.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Platform::Log::Error("Could not create the folder " + folder.string() + ": " + ec.message());
        return false;
    }
    std::string error;
    if (!Platform::AtomicFile::Write(path, text, error)) {
        Platform::Log::Error("Could not write " + path + ": " + error);
        return false;
    }
    return true;
}

bool ToolFiles::ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Platform::Log::Error("Could not open " + path + ".");
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        Platform::Log::Error("Could not read " + path + ".");
        return false;
    }
    // The caller's text is replaced on success alone. An empty file counts as success and gives an
    // empty text.
    text = buffer.str();
    return true;
}

std::string ToolFiles::SafeFileName(std::string_view name, std::size_t maxLength) {
    std::string out;
    for (char c : name) {
        // The limit counts kept bytes, not input bytes: "Zoë B." becomes "Zo_B".
        if (out.size() >= maxLength) break;
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || c == '_' || c == '-') out += c;
        else if (c == ' ') out += '_';
    }
    return out.empty() ? std::string("character") : out;
}

} // namespace QOVA::Tools
