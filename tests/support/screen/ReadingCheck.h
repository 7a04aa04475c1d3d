#pragma once
#include <string>
#include <vector>

#include "support/screen/ScreenCheck.h"

namespace Engine::UI {
class Canvas;
}

namespace QOVATest::Screen {

// The smallest text a player reads: 14 pixels high on a 720-line screen, in step with its height.
float LegiblePixels();

// What a player reads on the canvases as last drawn: no visible text is drawn smaller than
// LegiblePixels, and no icon is a stand-in (a captioned disc or a placeholder drawn because the
// pack lacks its picture).
void CheckReading(const std::string& screen, const std::vector<Engine::UI::Canvas*>& canvases,
                  std::vector<Finding>& out);

} // namespace QOVATest::Screen
