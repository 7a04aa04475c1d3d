#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace QOVA::Model {

// Inserts the text of one "@" symbol into the buffer at the index (the symbol itself has
// already been removed there).
using GameTextSymbolProcessor = std::function<void(std::string& buffer, std::size_t index)>;

} // namespace QOVA::Model
