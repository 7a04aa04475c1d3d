#include "engine/render/Font.h"

#include <SDL_ttf.h>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace Engine {
namespace {

std::map<std::tuple<int, int, int>, TTF_Font*>& FontCache() {
    static std::map<std::tuple<int, int, int>, TTF_Font*> cache;
    return cache;
}

const char* FileName(FontStyle style) {
    switch (style) {
    case FontStyle::Bold:
        return "DejaVuSans-Bold.ttf";
    case FontStyle::Italic:
        return "DejaVuSans-Oblique.ttf";
    case FontStyle::BoldItalic:
        return "DejaVuSans-BoldOblique.ttf";
    default:
        return "DejaVuSans.ttf";
    }
}

// The font files, read once and kept: every size opens its face from memory, so neither opening a
// size nor loading its glyphs reads the file again.
// A font file's bytes: mapped where the system can (the faces read only the tables and glyphs they
// use, straight from the file cache), else read whole.
struct FontFile {
    std::unique_ptr<char[]> bytes; // not cleared first: the read fills it
    const char* data = nullptr;
    std::size_t size = 0;
    FontFile() = default;
    FontFile(FontFile&& other) noexcept
        : bytes(std::move(other.bytes)), data(std::exchange(other.data, nullptr)), size(std::exchange(other.size, 0)),
          mapped(std::exchange(other.mapped, false)) {}
    FontFile& operator=(FontFile&&) = delete;
    ~FontFile() {
#if defined(__unix__)
        if (mapped) munmap(const_cast<char*>(data), size);
#endif
    }
    bool mapped = false;
};

FontFile ReadFontFile(const std::string& path) {
    FontFile file;
#if defined(__unix__)
    if (int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat info {};
        if (fstat(fd, &info) == 0 && info.st_size > 0) {
            void* at = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                file.data = static_cast<const char*>(at);
                file.size = static_cast<std::size_t>(info.st_size);
                file.mapped = true;
            }
        }
        close(fd);
        if (file.mapped) return file;
    }
#endif
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1; size > 0) {
        file.bytes.reset(new char[static_cast<std::size_t>(size)]);
        in.seekg(0);
        if (in.read(file.bytes.get(), size)) {
            file.data = file.bytes.get();
            file.size = static_cast<std::size_t>(size);
        }
    }
    return file;
}
std::map<std::string, FontFile>& FontFiles() {
    static std::map<std::string, FontFile> files;
    return files;
}

TTF_Font* OpenFace(const std::string& path, int pixelSize) {
    auto& files = FontFiles();
    auto it = files.find(path);
    if (it == files.end()) {
        it = files.emplace(path, ReadFontFile(path)).first;
    }
    // An unreadable file goes to the library by name, so its error says why.
    if (it->second.size == 0) return TTF_OpenFont(path.c_str(), pixelSize);
    SDL_RWops* memory = SDL_RWFromConstMem(it->second.data, static_cast<int>(it->second.size));
    return memory ? TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
}

} // namespace

std::string Font::PathFor(FontStyle style) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path local = fs::path(Platform::DataFolder::ContentPath()) / "fonts" / FileName(style);
    if (fs::exists(local, ec)) return local.string();
    return std::string("/usr/share/fonts/truetype/dejavu/") + FileName(style);
}

TTF_Font* Font::Get(int pixelSize, FontStyle style, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(pixelSize, static_cast<int>(style), outline);
    auto& cache = FontCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Platform::Log::Error(std::string("Text rendering could not start: ") + TTF_GetError());
            cache[key] = nullptr;
            return nullptr;
        }
        // Whoever drew text, the game or a test, the faces are closed before the process ends,
        // and before the kept files they read from go (made first, so they are destroyed after).
        FontFiles();
        static const bool closedAtExit = std::atexit(CloseAll) == 0;
        (void)closedAtExit;
    }
    TTF_Font* font = OpenFace(PathFor(style), pixelSize);
    if (!font && style != FontStyle::Normal) {
        // A missing bold or italic face falls back to the regular one with a synthetic style.
        font = OpenFace(PathFor(FontStyle::Normal), pixelSize);
        if (font)
            TTF_SetFontStyle(font, (static_cast<int>(style) & 1 ? TTF_STYLE_BOLD : 0) |
                                       (static_cast<int>(style) & 2 ? TTF_STYLE_ITALIC : 0));
    }
    if (!font) {
        static bool logged = false;
        if (!logged) Platform::Log::Error("Font not found: " + PathFor(style) + " (" + TTF_GetError() + ")");
        logged = true;
    } else if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    cache[key] = font;
    return font;
}

void Font::CloseAll() {
    for (auto& [key, font] : FontCache())
        if (font) TTF_CloseFont(font);
    FontCache().clear();
    // The faces read their bytes from these until they are closed.
    FontFiles().clear();
    if (TTF_WasInit()) TTF_Quit();
}

} // namespace Engine
