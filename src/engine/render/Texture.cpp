#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <unordered_map>

#include "engine/render/Graphics.h"
#include "engine/render/OpaquePictures.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScaledPictures.h"

namespace Engine {

Texture::Texture(SDL_Surface* surface, std::string name) : _name(std::move(name)) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        _surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
    } else {
        _surface = surface;
    }
    if (!_surface) _surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
}

Texture::~Texture() {
    // The renderer may already be gone when the last sprite dies at exit.
    if (_native && _generation == Graphics::Generation() && Graphics::Renderer()) {
        OpaquePictures::Forget(_native);
        SDL_DestroyTexture(_native);
    }
    SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    return std::make_shared<Texture>(surface, path);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0);
    return std::make_shared<Texture>(surface, std::move(name));
}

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
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        if (SDL_Texture* native = temporary.Native(); native && SDL_SetRenderTarget(renderer, native) == 0) {
            SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, source, nullptr, nullptr);
            auto pixels = temporary.ReadPixels();
            SDL_SetRenderTarget(renderer, previous);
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
        SDL_BlitScaled(_surface, nullptr, target, &dst);
    }
    result->MarkDirty();
    return result;
}

namespace {
namespace PlainMiddle {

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
    const int cx = w / 2, cy = h / 2;
    const Uint32 c = At(s, cx, cy);
    const Uint8* bytes = reinterpret_cast<const Uint8*>(&c);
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
    if (generation != Graphics::Generation()) {
        notes.clear();
        generation = Graphics::Generation();
    }
    return notes;
}
} // namespace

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
    info.version = ++uploads;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        info.visible = {0, 0, surface ? surface->w : 0, surface ? surface->h : 0};
        return;
    }
    info.pixels = surface;
    bool opaque = true;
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

int Texture::Width() const { return _surface->w; }
int Texture::Height() const { return _surface->h; }

SDL_Texture* Texture::Native() {
    SDL_Renderer* renderer = Graphics::Renderer();
    if (!renderer) return nullptr;
    if (_native && _generation != Graphics::Generation()) _native = nullptr; // belonged to an old renderer
    if (_native && _dirty) {
        SDL_UpdateTexture(_native, nullptr, _surface->pixels, _surface->pitch);
        OpaquePictures::Note(_native, _surface);
        _dirty = false;
    }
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
