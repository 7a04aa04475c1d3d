// The art the game paints by code at start-up: faces, rimmed panels and keys, dials, flags, and the
// copy of a picture into a sprite. Each is timed on its own and as one mix.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/render/ShapePainter.h"

using Engine::ShapePainter;
using Platform::Color;

namespace {

// A face like the hostess's: hair, skin, eyes, brows, a smile and an open mouth.
void Face(ShapePainter& p) {
    const Color hair{0.36f, 0.16f, 0.30f}, skin{1.0f, 0.85f, 0.74f}, ink{0.17f, 0.10f, 0.14f};
    const Color lips{0.78f, 0.20f, 0.32f}, blush{0.98f, 0.55f, 0.60f, 0.55f}, bow{0.95f, 0.33f, 0.62f};
    p.Ellipse(64, 62, 56, 54, hair);
    p.RoundedRect(10, 62, 108, 56, 26, hair);
    p.Ellipse(64, 72, 41, 46, skin);
    p.Ellipse(64, 30, 44, 17, hair);
    p.Polygon({{30, 30}, {58, 30}, {40, 50}}, hair);
    p.Polygon({{98, 24}, {85, 15}, {85, 33}}, bow);
    p.Polygon({{98, 24}, {111, 15}, {111, 33}}, bow);
    p.Circle(98, 24, 4, bow);
    for (float x : {48.0f, 80.0f}) {
        p.Ellipse(x, 70, 8.5f, 9.5f, Color::White());
        p.Circle(x - 2.5f, 71, 5, ink);
        p.Circle(x - 1, 68.5f, 1.6f, Color::White());
    }
    p.Line(37, 54, 56, 52, 3.5f, hair);
    p.Line(91, 54, 72, 52, 3.5f, hair);
    p.Arc(64, 86, 14, 215, 325, 4, lips);
    p.Ellipse(38, 86, 8, 5, blush);
    p.Ellipse(90, 86, 8, 5, blush);
    std::vector<Platform::Vector2> mouth;
    for (int i = 0; i <= 16; ++i) {
        float a = 3.14159265f * i / 16;
        mouth.push_back({64 + 17 * std::cos(a), 90 + 15 * std::sin(a)});
    }
    p.Polygon(mouth, {0.45f, 0.07f, 0.14f});
    p.Line(47, 90, 81, 90, 3, lips);
}

// Rimmed rounded boxes: a nine-sliced panel, a pill and a wide key.
void Panels(ShapePainter& panel, ShapePainter& pill, ShapePainter& key) {
    const Color rim{0.35f, 0.18f, 0.3f, 1}, fill{1, 0.96f, 0.9f, 1};
    for (ShapePainter* p : {&panel, &pill, &key}) {
        const float w = static_cast<float>(p->Width()), h = static_cast<float>(p->Height());
        const float radius = p == &pill ? h / 2 : 12;
        p->RoundedRect(0, 0, w, h, radius, rim);
        p->RoundedRect(4, 4, w - 8, h - 8, radius - 4, fill);
    }
}

// The reputation dial and one slice of it.
void Dial(ShapePainter& p) {
    p.Arc(100, 100, 80, 0, 180, 30, {0.3f, 0.22f, 0.3f, 0.35f});
    p.Arc(100, 100, 80, 112, 140, 26, {0.4f, 0.65f, 0.95f, 1});
}

// A flag: bands, a star and crossed diagonals.
void Flag(ShapePainter& p) {
    const Color white{1, 1, 1}, red{0.8f, 0.07f, 0.18f}, navy{0.0f, 0.14f, 0.45f};
    p.RoundedRect(0, 0, 96, 64, 0, navy);
    p.Line(0, 0, 96, 64, 12, white);
    p.Line(96, 0, 0, 64, 12, white);
    p.Line(0, 0, 96, 64, 4, red);
    p.Line(96, 0, 0, 64, 4, red);
    p.RoundedRect(0, 24, 96, 16, 0, red);
    std::vector<Platform::Vector2> star;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 14.0f : 5.6f, angle = -1.5707963f + i * 0.6283185f;
        star.push_back({48 + radius * std::cos(angle), 32 + radius * std::sin(angle)});
    }
    p.Polygon(star, white);
}

void BM_Face(benchmark::State& state) {
    for (auto _ : state) {
        ShapePainter p(128, 128);
        Face(p);
        benchmark::DoNotOptimize(p.PixelAt(64, 64));
    }
}
BENCHMARK(BM_Face);

void BM_Panels(benchmark::State& state) {
    for (auto _ : state) {
        ShapePainter panel(96, 96), pill(96, 64), key(160, 64);
        Panels(panel, pill, key);
        benchmark::DoNotOptimize(panel.PixelAt(1, 1));
    }
}
BENCHMARK(BM_Panels);

void BM_Dial(benchmark::State& state) {
    for (auto _ : state) {
        ShapePainter p(200, 110);
        Dial(p);
        benchmark::DoNotOptimize(p.PixelAt(100, 20));
    }
}
BENCHMARK(BM_Dial);

void BM_Flag(benchmark::State& state) {
    for (auto _ : state) {
        ShapePainter p(96, 64);
        Flag(p);
        benchmark::DoNotOptimize(p.PixelAt(48, 32));
    }
}
BENCHMARK(BM_Flag);

void BM_ToSprite(benchmark::State& state) {
    ShapePainter p(128, 128);
    Face(p);
    for (auto _ : state) benchmark::DoNotOptimize(p.ToSprite("BenchFace"));
}
BENCHMARK(BM_ToSprite);

// Everything above once, in about the proportions the start-up paints them.
void BM_StartupMix(benchmark::State& state) {
    for (auto _ : state) {
        ShapePainter face(128, 128), panel(96, 96), pill(96, 64), key(160, 64), dial(200, 110), flag(96, 64);
        Face(face);
        Panels(panel, pill, key);
        Dial(dial);
        Flag(flag);
        for (ShapePainter* p : {&face, &panel, &pill, &key, &dial, &flag})
            benchmark::DoNotOptimize(p->ToSprite("BenchMix"));
    }
}
BENCHMARK(BM_StartupMix);

} // namespace

BENCHMARK_MAIN();
