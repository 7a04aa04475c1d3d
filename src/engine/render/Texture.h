#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

// An image kept in memory as pixels (RGBA) and uploaded to the current renderer on first draw.
class Texture {
public:
    // Takes ownership of the surface (converted to RGBA32).
    explicit Texture(SDL_Surface* surface, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG from disk; nullptr (and the reason in `error`) when it cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::string& path, std::string* error = nullptr);
    // The same, its size read from the file's header now and its pixels decoded on first use (a
    // body that then fails to decode is logged and leaves a clear picture of the size).
    static std::shared_ptr<Texture> LoadPngLater(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // From pixels drawn in code: rows top first, four bytes R, G, B, A per pixel.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba, std::string name = {});
    // A picture of the size whose pixels are made the first time anything needs them (a draw, a
    // read, a copy), so building a screen pays only for the pictures it shows. `make` runs once on
    // that thread and returns the pixels (any format; the texture takes them); a surface of another
    // size, or none, leaves a clear picture of the size.
    using Maker = std::function<SDL_Surface*()>;
    static std::shared_ptr<Texture> Later(int width, int height, std::string name, Maker make);
    // A filtered copy stretched to the size: drawn on the renderer when there is one, else blitted
    // from the pixels. Sizes below 1 become 1.
    std::shared_ptr<Texture> ScaledCopy(int width, int height);

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The pixels, made now if they were left for later.
    SDL_Surface* Surface() const {
        if (_make) MakeNow();
        return _surface;
    }
    // Whether the pixels exist yet (a picture made Later may still wait for its first use).
    bool IsMade() const { return !_make; }
    // The GPU copy for Graphics::Renderer(), rebuilt after the pixels or the renderer changed.
    SDL_Texture* Native();
    // Call after writing into Surface().
    void MarkDirty() { _dirty = true; }

private:
    Texture(int width, int height, std::string name, Maker make);
    void Adopt(SDL_Surface* surface);
    void MakeNow() const;

    std::string _name;
    mutable SDL_Surface* _surface = nullptr;
    mutable Maker _make;
    int _width = 1, _height = 1;
    SDL_Texture* _native = nullptr;
    std::uint64_t _generation = 0;
    bool _dirty = true;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace Engine
