/*
 * Passes text messages to the platform log at three levels, prefixing "MODEL: " so their source
 * shows.
 */
#include "model/text/TextLog.h"

#include "platform/Log.h"

namespace QOVA::Model::TextLog {

void Message(const std::string& text) { Platform::Log::Message("MODEL: " + text); }
void Warning(const std::string& text) { Platform::Log::Warning("MODEL: " + text); }
void Error(const std::string& text) { Platform::Log::Error("MODEL: " + text); }

} // namespace QOVA::Model::TextLog
