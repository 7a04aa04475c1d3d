#pragma once
#include <string>

namespace QOVA::Model::TextLog {

// The text service's messages, through the model's logging hub.
void Message(const std::string& text);
void Warning(const std::string& text);
void Error(const std::string& text);

} // namespace QOVA::Model::TextLog
