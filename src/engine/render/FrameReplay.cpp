#include "engine/render/FrameReplay.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/render/ScaledPictures.h"
#include "engine/render/WindowPixels.h"

namespace Engine {
namespace {

double g_worthSecondsPerMegapixel = FrameReplay::DefaultWorthSecondsPerMegapixel;

struct Kept {
    std::vector<std::uint64_t> keys; // of the steps the pixels are after
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint64_t> copies; // the stretched copies the steps drew with
    const SDL_Surface* surface = nullptr;
    int w = 0, h = 0, pitch = 0;
};

struct State {
    bool enabled = true;
    bool active = false;
    bool replaying = false; // drawing held steps
    bool matching = false;
    bool dropNextHold = false;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    Uint64 frameStart = 0;
    std::vector<std::uint64_t> keys;
    std::vector<double> startTimes; // of each step, seconds into the frame
    std::vector<std::function<void()>> held;
    std::size_t replayedSteps = 0; // this frame
    std::vector<std::uint64_t> lastKeys;
    std::size_t lastPrefix = 0;
    std::size_t captureAt = 0; // 0: none wanted
    Kept kept;
    std::uint64_t framesReplayed = 0, unmatchable = 0;
};

State& S() {
    static State state;
    return state;
}

double SecondsIntoFrame() {
    return static_cast<double>(SDL_GetPerformanceCounter() - S().frameStart) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SameSurface(const Kept& k, const SDL_Surface* s) {
    return s && k.surface == s && k.w == s->w && k.h == s->h && k.pitch == s->pitch;
}

void Capture(std::size_t steps) {
    State& s = S();
    // Drawings SDL still holds in its batch are not in the window's pixels yet.
    SDL_RenderFlush(s.renderer);
    SDL_Surface* surface = s.surface;
    Kept& k = s.kept;
    k.surface = surface;
    k.w = surface->w;
    k.h = surface->h;
    k.pitch = surface->pitch;
    const std::size_t bytes = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
    k.pixels.resize(bytes);
    std::memcpy(k.pixels.data(), surface->pixels, bytes);
    k.keys.assign(s.keys.begin(), s.keys.begin() + static_cast<std::ptrdiff_t>(steps));
    k.copies = ScaledPictures::AskedThisFrame();
}

void Restore() {
    State& s = S();
    SDL_RenderFlush(s.renderer); // nothing batched lands on the copy afterwards
    std::memcpy(s.surface->pixels, s.kept.pixels.data(), s.kept.pixels.size());
}

// Draws the held steps, in order, as they would have drawn: on the whole window.
void DrawHeld() {
    State& s = S();
    s.matching = false;
    if (s.held.empty()) return;
    SDL_Rect viewport;
    SDL_RenderGetViewport(s.renderer, &viewport);
    SDL_RenderSetViewport(s.renderer, nullptr);
    s.replaying = true;
    std::vector<std::function<void()>> held = std::move(s.held);
    s.held.clear();
    for (auto& draw : held) draw();
    s.replaying = false;
    SDL_RenderSetViewport(s.renderer, &viewport);
}

} // namespace

void FrameReplay::Mix(std::uint64_t& key, const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::uint64_t h = key ^ (size * 0x9E3779B97F4A7C15ull);
    auto round = [&h](std::uint64_t w) {
        w *= 0x87C37B91114253D5ull;
        w = (w << 31) | (w >> 33);
        h ^= w * 0x4CF5AD432745937Full;
        h = ((h << 27) | (h >> 37)) * 5 + 0x52DCE729;
    };
    for (; size >= 8; size -= 8, p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        round(w);
    }
    if (size) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, size);
        round(w ^ (static_cast<std::uint64_t>(size) << 56));
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    key = h;
}

std::uint64_t FrameReplay::Unmatchable() { return 0x8000000000000000ull | ++S().unmatchable; }

void FrameReplay::BeginFrame(SDL_Renderer* renderer) {
    State& s = S();
    s.keys.clear();
    s.startTimes.clear();
    s.held.clear();
    s.replayedSteps = 0;
    s.matching = false;
    s.dropNextHold = false;
    s.renderer = renderer;
    s.active = false;
    // Off, the frame draws every step; what was kept still shows what its keys draw.
    if (!s.enabled) return;
    s.surface = WindowPixels::Surface(renderer);
    s.active = s.surface != nullptr;
    if (!s.active) {
        s.kept = {};
        s.lastKeys.clear();
        s.captureAt = 0;
        return;
    }
    if (!SameSurface(s.kept, s.surface)) s.kept = {};
    s.matching = !s.kept.keys.empty();
    s.frameStart = SDL_GetPerformanceCounter();
}

bool FrameReplay::Wants(SDL_Renderer* renderer) {
    const State& s = S();
    return s.active && !s.replaying && renderer && renderer == s.renderer && !SDL_GetRenderTarget(renderer);
}

FrameReplay::Offer FrameReplay::Step(SDL_Renderer* renderer, std::uint64_t key, bool clearsAll) {
    State& s = S();
    if (!Wants(renderer)) return Offer::Draw;
    s.dropNextHold = false;
    // Only a step on the whole window at one pixel per pixel draws what its key says.
    if (WindowPixels::Surface(renderer) != s.surface) key = Unmatchable();
    const std::size_t i = s.keys.size();
    // Pixels that depend on the last frame's (nothing cleared them first) match nothing.
    if (i == 0 && !clearsAll) key = Unmatchable();
    s.keys.push_back(key);
    s.startTimes.push_back(SecondsIntoFrame());
    if (s.matching) {
        if (i < s.kept.keys.size() && key == s.kept.keys[i]) {
            if (i + 1 == s.kept.keys.size()) {
                Restore();
                ScaledPictures::AskAgain(s.kept.copies);
                s.held.clear();
                s.matching = false;
                s.dropNextHold = true;
                s.replayedSteps = i + 1;
                ++s.framesReplayed;
            }
            return Offer::Held;
        }
        DrawHeld();
    }
    if (s.captureAt != 0 && s.captureAt == i) {
        Capture(i);
        s.captureAt = 0;
    }
    return Offer::Draw;
}

void FrameReplay::Hold(std::function<void()> draw) {
    State& s = S();
    if (s.dropNextHold) {
        s.dropNextHold = false; // the kept pixels already hold what it draws
        return;
    }
    s.held.push_back(std::move(draw));
}

void FrameReplay::Draw(SDL_Renderer* renderer, std::uint64_t key, bool clearsAll, const std::function<void()>& draw) {
    if (Step(renderer, key, clearsAll) == Offer::Held)
        Hold(draw);
    else
        draw();
}

void FrameReplay::Unknown(SDL_Renderer* renderer) {
    State& s = S();
    if (!s.active || s.replaying || renderer != s.renderer) return;
    if (s.matching) DrawHeld();
    if (s.captureAt != 0 && s.captureAt == s.keys.size()) {
        Capture(s.keys.size());
        s.captureAt = 0;
    }
    s.keys.push_back(Unmatchable());
    s.startTimes.push_back(SecondsIntoFrame());
}

void FrameReplay::EndFrame(SDL_Renderer* renderer) {
    State& s = S();
    if (!s.active || renderer != s.renderer) return;
    // A frame of fewer steps than the kept pixels cover draws the ones it held.
    if (s.matching) DrawHeld();
    const double end = SecondsIntoFrame();
    if (s.captureAt != 0 && s.captureAt == s.keys.size()) Capture(s.keys.size());
    s.captureAt = 0;
    // The steps this frame began with as the last one did; kept after once two frames agree on them.
    std::size_t prefix = 0;
    while (prefix < s.keys.size() && prefix < s.lastKeys.size() && s.keys[prefix] == s.lastKeys[prefix]) ++prefix;
    const bool keptFits = s.kept.keys.size() == prefix &&
                          std::equal(s.kept.keys.begin(), s.kept.keys.end(), s.keys.begin());
    if (prefix > 0 && prefix == s.lastPrefix && !keptFits) {
        const double reached = prefix < s.startTimes.size() ? s.startTimes[prefix] : end;
        const double spent = s.replayedSteps > 0 && s.replayedSteps < s.startTimes.size()
                                 ? reached - s.startTimes[s.replayedSteps]
                                 : reached;
        const double megapixels = static_cast<double>(s.surface->w) * s.surface->h / 1e6;
        if (spent >= g_worthSecondsPerMegapixel * megapixels) s.captureAt = prefix;
    }
    s.lastPrefix = prefix;
    s.lastKeys = s.keys;
    s.active = false;
}

void FrameReplay::SetEnabled(bool enabled) { S().enabled = enabled; }
double FrameReplay::SetWorthSecondsPerMegapixel(double seconds) {
    return std::exchange(g_worthSecondsPerMegapixel, seconds);
}

std::uint64_t FrameReplay::FramesReplayed() { return S().framesReplayed; }

} // namespace Engine
