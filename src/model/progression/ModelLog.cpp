/*
 * Hands each text unchanged to the shared Logger, at the level the method is named for.
 */
#include "model/progression/ModelLog.h"

#include "core/toolbox/Logger.h"

namespace QOVA::Model {

void ModelLog::Message(const std::string& text) { Logger::Instance().Log(text); }
void ModelLog::Warning(const std::string& text) { Logger::Instance().LogWarning(text); }
void ModelLog::Error(const std::string& text) { Logger::Instance().LogError(text); }

} // namespace QOVA::Model
