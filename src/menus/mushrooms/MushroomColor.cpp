/*
 * Maps each mushroom colour to the opaque tint its sprite is drawn with.
 */
#include "menus/mushrooms/MushroomColor.h"

namespace QOVA {

namespace {
// Takes channels from 0 to 255 and scales them to 0 to 1, so 150 becomes about 0.59.
Platform::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
} // namespace

Platform::Color MushroomColorHelper::GetColorFromMushroomColor(MushroomColor color) {
    switch (color) {
    case MushroomColor::Red: return Rgb(255, 0, 0);
    case MushroomColor::Blue: return Rgb(0, 150, 255);
    case MushroomColor::Green: return Rgb(0, 212, 59);
    case MushroomColor::Purple: return Rgb(208, 0, 255);
    case MushroomColor::Yellow: return Rgb(255, 211, 0);
    case MushroomColor::Pink: return Rgb(255, 167, 237);
    }
    return Rgb(255, 0, 0);
}

} // namespace QOVA
