#pragma once
#include "platform/Math.h"

// The engine speaks the shared value types.
namespace Engine {
using Platform::Color;
using Platform::Matrix4x4;
using Platform::Pi;
using Platform::RadToDeg;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;
} // namespace Engine
