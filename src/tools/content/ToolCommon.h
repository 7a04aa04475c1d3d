#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "model/characters/Gender.h"
#include "model/characters/Stereotype.h"

namespace QOVA::Tools {

// Reading the names the tools' switches take; none when the text is not one.
std::optional<Model::Stereotype> StereotypeNamed(const std::string& text);
std::optional<Model::Gender> GenderNamed(const std::string& text);
// Prints "<tool>: <why>", then the usage; returns the exit code 2.
int UsageError(std::ostream& out, const char* tool, const std::string& why, const char* usage);

} // namespace QOVA::Tools
