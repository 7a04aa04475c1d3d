#pragma once
#include <cstdint>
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
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // From pixels drawn in code: rows top first, four bytes R, G, B, A per pixel.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba, std::string name = {});
    // A filtered copy stretched to the size: drawn on the renderer when there is one, else blitted
    // from the pixels. Sizes below 1 become 1.
    std::shared_ptr<Texture> ScaledCopy(int width, int height);

    const std::string& Name() const { return _name; }
    int Width() const;
    int Height() const;
    SDL_Surface* Surface() const { return _surface; }
    // The GPU copy for Graphics::Renderer(), rebuilt after the pixels or the renderer changed.
    SDL_Texture* Native();
    // Call after writing into Surface().
    void MarkDirty() { _dirty = true; }

private:
    std::string _name;
    SDL_Surface* _surface = nullptr;
    SDL_Texture* _native = nullptr;
    std::uint64_t _generation = 0;
    bool _dirty = true;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace Engine
