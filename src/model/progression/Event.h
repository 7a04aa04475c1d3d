#pragma once
#include "platform/Event.h"

namespace QOVA::Model {
using Platform::Event;
using Platform::Subscription;
} // namespace QOVA::Model
