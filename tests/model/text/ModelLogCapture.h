#pragma once
#include <string>

#include "core/toolbox/Logger.h"
#include "platform/Log.h"
#include "support/LogCapture.h"

namespace QOVATest {

// Captures log lines; the model's lines arrive in the engine log with "MODEL: " in front, as in the game.
class ModelLogCapture : public LogCapture {};

} // namespace QOVATest
