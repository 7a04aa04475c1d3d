#pragma once
#include <map>
#include <string>

namespace QOVA::Model {

class Character;

// Checks a character that arrived from another device: every appearance value must name a row
// of its design table, so nothing later reads outside a table.
class ReceivedCharacterCheck {
public:
    // Empty when the character is sound, otherwise why not.
    static std::string FindProblem(const Character& character);
    // The design table each appearance key indexes (colour keys index "clothes_colour").
    static const std::map<std::string, std::string>& AppearanceTables();
};

} // namespace QOVA::Model
