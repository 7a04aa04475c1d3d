#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Surface;

namespace Engine {

// An offscreen target a camera can draw into, shown by a raw image and readable as pixels.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits = 24, std::string name = {});
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int DepthBits() const { return _depthBits; }
    const std::string& Name() const { return _name; }
    // Recreates the target at the new size; its contents are cleared.
    void Resize(int width, int height);
    // Gives the GPU target back; the next Native() makes a new one.
    void Release();
    // The target for Graphics::Renderer(), created on first use; null when there is no renderer.
    SDL_Texture* Native();
    bool IsCreated() const { return _native != nullptr; }

    // Pixels as bytes R, G, B, A in memory, top row first; empty when there is no renderer or target.
    std::vector<std::uint32_t> ReadPixels();
    // A copy of the contents (caller frees); nullptr on failure.
    SDL_Surface* ReadSurface();

private:
    int _width, _height, _depthBits;
    std::string _name;
    SDL_Texture* _native = nullptr;
    std::uint64_t _generation = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// Reading the renderer back: the window (or the current target) as a surface or a PNG file.
class Screenshot {
public:
    // What the renderer's current target holds; caller frees.
    static SDL_Surface* Capture();
    static bool SavePng(SDL_Surface* surface, const std::string& path);
    // Capture and save in one step; logs and returns false on failure.
    static bool CaptureToPng(const std::string& path);

    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    // One pixel of a surface made by Capture/ReadSurface (x from the left, y from the top).
    static Rgba PixelAt(SDL_Surface* surface, int x, int y);
};

} // namespace Engine
