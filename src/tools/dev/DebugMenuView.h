#pragma once

namespace VXTools::DebugMenu {
class DebugMenu;

// Draws the menu over the game in a developer build; a player's build has no overlay, so there
// it adds nothing.
void AttachDebugMenuView(DebugMenu* menu);
// Whether this build draws the overlay.
bool DebugMenuViewAvailable();

} // namespace VXTools::DebugMenu
