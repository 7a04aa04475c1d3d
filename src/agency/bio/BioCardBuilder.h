#pragma once
#include <string>

#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

class UIBio;
class UIBlackBook;

// Builds the bio card in code: header, four tabs and pages, the description bubble and its input
// catcher, with the card's generated icons.
class BioCardBuilder {
public:
    static constexpr const char* IconAtlas = "BioIcons";
    static constexpr float Width = 720;
    static constexpr float Height = 600;

    // The card centred at `position` on the canvas object `parent`.
    static UIBio* Build(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position);
    // The black book: its candidate buttons in rows of `columns` (0: one row), with the page tabs and
    // the online tab above them.
    static UIBlackBook* BuildBlackBook(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                       int buttonsPerPage, int tabCount, int columns = 0);
    // A hostess pin's badge, drawn the first time it is asked for.
    static void EnsurePinSprite(const std::string& spriteName);
    // Draws the card's icons once.
    static void RegisterIcons();
};

} // namespace QOVA
