#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/render/Affine2D.h"
#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {

// Where a drawing falls in the draw order: sorting layer, then order in layer, then depth
// (larger z is farther, drawn first), then submission order.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
};

struct MeshVertex {
    Platform::Vector2 position; // world units
    Platform::Color color = Platform::Color::White();
    Platform::Vector2 uv; // 0..1 over the texture, from its top-left
};

// Everything one camera draws in a frame, sorted and sent to SDL_RenderGeometry in batches.
class RenderQueue {
public:
    // World-to-pixel map of the camera and a colour multiplied into every vertex (the 2D light).
    void Begin(const Affine2D& worldToPixels, Platform::Color globalTint = Platform::Color::White());
    void SetClip(std::optional<SDL_Rect> clip) { _clip = clip; }

    // `size` draws the sprite sliced by its borders (or stretched when it has none) to that size.
    void AddSprite(const Sprite& sprite, const Affine2D& world, Platform::Color tint, bool flipX, bool flipY,
                   SortKey key, std::optional<Platform::Vector2> size = std::nullopt);
    // Triangles (indices into `vertices`); texture may be null for plain colour.
    void AddMesh(SDL_Texture* texture, const std::vector<MeshVertex>& vertices, const std::vector<int>& indices,
                 const Affine2D& world, SortKey key);
    // A textured rectangle given directly in target pixels (text, raw images).
    void AddPixelQuad(SDL_Texture* texture, const SDL_FRect& rect, Platform::Color top, Platform::Color bottom,
                      SortKey key, const SDL_FRect* uv = nullptr);

    // A convex shape of four corners (target pixels, in turn round it) of one colour, drawn as the
    // upright runs of pixels it covers row by row (a pixel whose lower right corner lies inside), each
    // filled as a rectangle is: a long turned bar costs the software renderer its upright box as a
    // triangle, and only its own pixels as fills. An interface drawing: the 2D light does not reach it.
    // False, and nothing drawn, when the shape spans more rows than it is worth.
    bool AddRowFill(const Platform::Vector2 (&corners)[4], Platform::Color color, SortKey key);

    void Flush(SDL_Renderer* renderer);

    // Whether two recordings (before their flush) draw the same: the same pictures, corners,
    // colours, clips and order.
    bool SameDrawing(const RenderQueue& other) const;
    // The target pixels the recorded drawings cover; none when nothing is recorded.
    std::optional<SDL_FRect> Bounds() const;
    // Moves every recorded drawing, and its clip, by target pixels.
    void Translate(float dx, float dy);
    size_t CommandCount() const { return _commands.size(); }
    size_t BatchCountOfLastFlush() const { return _lastBatches; }

private:
    struct Command {
        SortKey key;
        std::uint32_t sequence;
        SDL_Texture* texture;
        int firstVertex, vertexCount, firstIndex, indexCount;
        std::optional<SDL_Rect> clip;
        bool rows = false; // four corners drawn as the fills of the rows they cover (AddRowFill)
    };
    SDL_Color Pack(Platform::Color c) const;
    // The key of the sorted drawings [first, end), a run of one picture and clip, as a step of the
    // frame (see FrameReplay), and the drawing of them later, from a copy.
    std::uint64_t ReplayKey(std::size_t first, std::size_t end) const;
    std::function<void()> HeldPart(std::size_t first, std::size_t end, SDL_Renderer* renderer) const;
    void PushQuad(SDL_Texture* texture, const SDL_Vertex (&v)[4], SortKey key);
    // False when the command's corners cannot cover a pixel of `target` (the renderer's pixels).
    bool MayShow(const Command& c, const SDL_Rect& target) const;
    // Whether any of the command's vertices' bounds covers part of `clip`.
    bool Overlaps(const Command& c, const SDL_Rect& clip) const;
    // Cuts a textured rectangle to the part inside `clip`, with its picture and colours cut alike, so
    // the renderer never clips a large picture drawn partly off its target itself.
    static void ClipRectangle(SDL_Vertex* v, const SDL_Rect& clip);

    Affine2D _toPixels;
    Platform::Color _tint = Platform::Color::White();
    std::optional<SDL_Rect> _clip;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Command> _commands;
    std::vector<SDL_Vertex> _batchVertices;
    std::vector<int> _batchIndices;
    std::vector<SDL_Rect> _runs;
    size_t _lastBatches = 0;
};

} // namespace Engine
