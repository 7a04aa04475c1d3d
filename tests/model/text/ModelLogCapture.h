#pragma once
#include <string>

#include "core/toolbox/Logger.h"
#include "platform/Log.h"
#include "support/LogCapture.h"

namespace QOVATest {

// Captures log lines with the model's logger connected to the engine log, as the game does.
class ModelLogCapture : public LogCapture {
public:
    ModelLogCapture() {
        auto& logger = QOVA::Model::Logger::NewInstance();
        logger.AddMessageLogger([](const std::string& t) { Platform::Log::Message("MODEL: " + t); });
        logger.AddWarningLogger([](const std::string& t) { Platform::Log::Warning("MODEL: " + t); });
        logger.AddErrorLogger([](const std::string& t) { Platform::Log::Error("MODEL: " + t); });
    }
    ~ModelLogCapture() { QOVA::Model::Logger::NewInstance(); }
};

} // namespace QOVATest
