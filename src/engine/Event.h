#pragma once
#include "platform/Event.h"

namespace Engine {
using Platform::Event;
using Platform::Subscription;
} // namespace Engine
