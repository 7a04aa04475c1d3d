/*
 * Keeps a picture as an RGBA32 surface in memory and mirrors it into a texture of the current
 * renderer when a draw asks for one. A picture starts either with its pixels or with a maker that
 * MakeNow runs on first need; from then on the surface is the master copy and the GPU texture can
 * be rebuilt from it. Native compares the renderer's generation and the dirty flag to choose
 * between reusing, updating and recreating that texture. Uploads there are reported to
 * OpaquePictures, which scans the pixels for facts other drawing code looks up by texture pointer.
 * Code that writes into the surface must call MarkDirty afterwards, or an existing texture keeps
 * the old pixels.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <unordered_map>

#include "engine/render/Graphics.h"
#include "engine/render/OpaquePictures.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScaledPictures.h"
#include "platform/Log.h"

namespace Engine {

Texture::Texture(SDL_Surface* surface, std::string name) : _name(std::move(name)) { Adopt(surface); }

// The size is fixed here, before any pixels exist, so Width and Height can answer without running
// the maker.
Texture::Texture(int width, int height, std::string name, Maker make)
    : _name(std::move(name)), _make(std::move(make)), _width(width > 0 ? width : 1), _height(height > 0 ? height : 1) {}

// Consumes the surface: when a conversion is needed, the original is freed whether or not the
// conversion worked. A null surface or a failed conversion ends as a 1 by 1 picture, and the size
// is read from whatever surface was kept.
void Texture::Adopt(SDL_Surface* surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        _surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
    } else {
        _surface = surface;
    }
    if (!_surface) _surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    _width = _surface ? _surface->w : 1;
    _height = _surface ? _surface->h : 1;
}

std::shared_ptr<Texture> Texture::Later(int width, int height, std::string name, Maker make) {
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(name), std::move(make)));
}

void Texture::MakeNow() const {
    // The maker is taken out and cleared before it runs, so it runs once even if it fails, and a
    // maker that asks this same texture for its surface does not start itself again. Whatever it
    // captured is released when this method returns.
    Maker make = std::move(_make);
    _make = nullptr;
    SDL_Surface* made = make ? make() : nullptr;
    if (made && made->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(made);
        made = converted;
    }
    // Whatever came, the picture keeps the size its sprites were cut for.
    if (!made || made->w != _width || made->h != _height) {
        if (made) SDL_FreeSurface(made);
        made = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
        if (made) SDL_FillRect(made, nullptr, 0);
    }
    _surface = made;
}

Texture::~Texture() {
    // The renderer may already be gone when the last sprite dies at exit.
    if (_native && _generation == Graphics::Generation() && Graphics::Renderer()) {
        // The note goes before the texture does: SDL may give a later texture the same address,
        // which would then inherit facts about other pixels.
        OpaquePictures::Forget(_native);
        SDL_DestroyTexture(_native);
    }
    if (_surface) SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    return std::make_shared<Texture>(surface, path);
}

std::shared_ptr<Texture> Texture::LoadPngLater(const std::string& path, std::string* error) {
    // Signature, then the IHDR chunk: length, type, width and height big-endian.
    unsigned char head[24] = {};
    // Binary mode matters because the signature holds line-end bytes that a text stream could
    // translate.
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A file shorter than 24 bytes fails the read itself, so it is reported as unreadable and not
    // as a wrong format.
    if (!in || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        if (error) *error = in ? "not a PNG image" : "the file cannot be read";
        return nullptr;
    }
    auto word = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
               std::uint32_t{head[at + 3]};
    };
    // The signature takes 8 bytes, the chunk length 4 and its type 4, which puts the width at 16
    // and the height at 20. Bytes 0, 0, 1, 0 read as 256.
    const std::uint32_t width = word(16), height = word(20);
    constexpr std::uint32_t kLargest = 16384;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) {
        if (error) *error = "the image's size is out of range";
        return nullptr;
    }
    // The path is captured by value because the maker runs long after the caller's string may be
    // gone. The file is opened again then, and if its size has changed since, MakeNow replaces the
    // result with a clear picture.
    return Later(static_cast<int>(width), static_cast<int>(height), path, [path] {
        SDL_Surface* surface = IMG_Load(path.c_str());
        if (!surface) Platform::Log::Warning("Image " + path + " could not be decoded: " + IMG_GetError());
        return surface;
    });
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0);
    return std::make_shared<Texture>(surface, std::move(name));
}

// The input rows are packed with no padding, while the surface may pad its own to a longer pitch,
// hence the copy row by row. Null pixels or a size below 1 return the clear picture from Create.
std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba, std::string name) {
    auto texture = Create(width, height, std::move(name));
    SDL_Surface* surface = texture->Surface();
    if (!surface || !rgba || width < 1 || height < 1) return texture;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    rgba + static_cast<std::size_t>(y) * width * 4, static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(surface);
    texture->MarkDirty();
    return texture;
}

std::shared_ptr<Texture> Texture::ScaledCopy(int width, int height) {
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    auto result = Create(width, height, _name);
    SDL_Surface* target = result ? result->Surface() : nullptr;
    if (!target) return nullptr;
    SDL_Renderer* renderer = Graphics::Renderer();
    bool copied = false;
    if (SDL_Texture* source = renderer ? Native() : nullptr) {
        // One stretched, filtered copy on the renderer, read back into the new picture.
        RenderTexture temporary(width, height, 0);
        // The caller may be in the middle of drawing to another target, so the current one is
        // remembered and put back on both branches below.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        if (SDL_Texture* native = temporary.Native(); native && SDL_SetRenderTarget(renderer, native) == 0) {
            SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            // The source is blended onto the target, so the target must start fully clear or its
            // earlier contents would show through.
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, source, nullptr, nullptr);
            // Read back while the temporary target is still bound, before the previous one
            // returns.
            auto pixels = temporary.ReadPixels();
            SDL_SetRenderTarget(renderer, previous);
            // A short or failed read leaves copied false, and the blit below does the work
            // instead.
            if (pixels.size() == static_cast<std::size_t>(width) * height) {
                SDL_LockSurface(target);
                for (int y = 0; y < height; ++y)
                    std::memcpy(static_cast<Uint8*>(target->pixels) + y * target->pitch, &pixels[y * width], width * 4);
                SDL_UnlockSurface(target);
                copied = true;
            }
        } else {
            SDL_SetRenderTarget(renderer, previous);
        }
    }
    if (!copied) {
        SDL_Rect dst{0, 0, width, height};
        SDL_BlitScaled(Surface(), nullptr, target, &dst);
    }
    result->MarkDirty();
    return result;
}

namespace {
namespace PlainMiddle {

// Pixels are compared as whole 32-bit values for equality, so the machine's byte order does not
// matter here; memcpy avoids an aliased read.
Uint32 At(const SDL_Surface* s, int x, int y) {
    Uint32 v;
    std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    return v;
}

// The bands across and along the middle of the picture that are all of the middle pixel's colour,
// when that colour is opaque: the longest run of it through the middle row (and column), widened
// row by row (column by column) while the whole run keeps the colour.
void Find(const SDL_Surface* s, OpaquePictures::Info& info) {
    constexpr int kSmallest = 8; // smaller pictures gain nothing
    const int w = s->w, h = s->h;
    if (w < kSmallest || h < kSmallest) return;
    // Everything grows from the middle pixel, so a plain area that does not contain it is not
    // found.
    const int cx = w / 2, cy = h / 2;
    const Uint32 c = At(s, cx, cy);
    const Uint8* bytes = reinterpret_cast<const Uint8*>(&c);
    // RGBA32 fixes the order of bytes in memory, so the fourth is alpha on any machine.
    if (bytes[3] != 255) return;
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (x0 > 0 && At(s, x0 - 1, cy) == c) --x0;
    while (x1 + 1 < w && At(s, x1 + 1, cy) == c) ++x1;
    while (y0 > 0 && At(s, cx, y0 - 1) == c) --y0;
    while (y1 + 1 < h && At(s, cx, y1 + 1) == c) ++y1;
    auto rowPlain = [&](int y) {
        for (int x = x0; x <= x1; ++x)
            if (At(s, x, y) != c) return false;
        return true;
    };
    auto columnPlain = [&](int x) {
        for (int y = y0; y <= y1; ++y)
            if (At(s, x, y) != c) return false;
        return true;
    };
    // Each band keeps the full run in one direction and grows in the other only while the entire
    // run matches. In a 20 by 20 picture of one colour whose 4 by 4 corners differ, both runs span
    // 0 to 19, across becomes {0, 4, 20, 12} and along becomes {4, 0, 12, 20}.
    int ay0 = cy, ay1 = cy, bx0 = cx, bx1 = cx;
    while (ay0 > y0 && rowPlain(ay0 - 1)) --ay0;
    while (ay1 < y1 && rowPlain(ay1 + 1)) ++ay1;
    while (bx0 > x0 && columnPlain(bx0 - 1)) --bx0;
    while (bx1 < x1 && columnPlain(bx1 + 1)) ++bx1;
    info.across = {x0, ay0, x1 - x0 + 1, ay1 - ay0 + 1};
    info.along = {bx0, y0, bx1 - bx0 + 1, y1 - y0 + 1};
    info.middle = {bytes[0], bytes[1], bytes[2], bytes[3]};
}

} // namespace PlainMiddle

// The notes of the current renderer's textures; a new renderer starts with none.
std::unordered_map<SDL_Texture*, OpaquePictures::Info>& Notes() {
    static std::unordered_map<SDL_Texture*, OpaquePictures::Info> notes;
    static std::uint64_t generation = 0;
    // Texture pointers from an earlier renderer mean nothing to the new one and may even be reused
    // by it, so the notes are dropped on the first access after the change.
    if (generation != Graphics::Generation()) {
        notes.clear();
        generation = Graphics::Generation();
    }
    return notes;
}
} // namespace

// The result points into the map: it lasts until the texture is forgotten or the renderer changes,
// and a new upload rewrites it in place.
const OpaquePictures::Info* OpaquePictures::Find(SDL_Texture* texture) {
    if (!texture) return nullptr;
    auto& notes = Notes();
    auto it = notes.find(texture);
    return it == notes.end() ? nullptr : &it->second;
}

void OpaquePictures::Note(SDL_Texture* texture, SDL_Surface* surface) {
    if (!texture) return;
    ScaledPictures::Forget(texture); // stretched from the old pixels
    Info& info = Notes()[texture];
    info = {};
    static std::uint64_t uploads = 0;
    // The count runs across all textures and starts at 1, so a version is not repeated even when a
    // texture's address is. TurnedPictures puts it in its cache key, so copies turned from older
    // pixels stop matching, and it takes 0 as unusable.
    info.version = ++uploads;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // Pixels in another layout are not scanned; the whole picture counts as visible.
        info.visible = {0, 0, surface ? surface->w : 0, surface ? surface->h : 0};
        return;
    }
    // Borrowed, not copied: the surface still belongs to the Texture that uploaded it.
    info.pixels = surface;
    bool opaque = true;
    // These start inside out, so the first pixel with any alpha sets all four, and maxX stays -1
    // for a wholly clear picture. The limits are inclusive: columns 3 to 7 give a width of 5.
    int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const Uint8 a = row[x * 4 + 3];
            if (a != 255) opaque = false;
            if (a == 0) continue;
            minX = x < minX ? x : minX;
            maxX = x > maxX ? x : maxX;
            minY = y < minY ? y : minY;
            maxY = y;
        }
    }
    info.opaque = opaque;
    if (maxX >= 0) info.visible = {minX, minY, maxX - minX + 1, maxY - minY + 1};
    PlainMiddle::Find(surface, info);
}

void OpaquePictures::Forget(SDL_Texture* texture) {
    if (!texture) return;
    Notes().erase(texture);
    ScaledPictures::Forget(texture);
}

SDL_Texture* Texture::Native() {
    SDL_Renderer* renderer = Graphics::Renderer();
    if (!renderer) return nullptr;
    // The maker must run before the surface is touched below, since until then it is null.
    if (_make) MakeNow();
    // The old pointer is only dropped, not destroyed, because SDL frees a renderer's textures
    // together with the renderer.
    if (_native && _generation != Graphics::Generation()) _native = nullptr; // belonged to an old renderer
    if (_native && _dirty) {
        // Updating in place keeps the same pointer, so Note must follow to refresh what is stored
        // under it.
        SDL_UpdateTexture(_native, nullptr, _surface->pixels, _surface->pitch);
        OpaquePictures::Note(_native, _surface);
        _dirty = false;
    }
    // Reached on the first draw and after a change of renderer. The full upload here covers
    // pending writes too, so the dirty flag is cleared. If creation fails, null is returned and
    // the next call tries again.
    if (!_native) {
        _native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _surface->w,
                                    _surface->h);
        if (_native) {
            SDL_UpdateTexture(_native, nullptr, _surface->pixels, _surface->pitch);
            SDL_SetTextureBlendMode(_native, SDL_BLENDMODE_BLEND);
            OpaquePictures::Note(_native, _surface);
        }
        _generation = Graphics::Generation();
        _dirty = false;
    }
    return _native;
}

} // namespace Engine
