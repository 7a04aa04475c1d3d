#pragma once
#include <functional>
#include <string>

#include "ui/BelvyFaceType.h"

namespace QOVA {

enum class BelvyMessagePosition { Top, Bottom };

// Where the root shows the hostess's tutorial lines (her top message); it registers itself with the root.
class TutorialMessageDisplay {
public:
    virtual ~TutorialMessageDisplay() = default;
    // `onFinished` runs when the player dismisses the line; `keepFullScreenButtonActive` when another line follows.
    virtual void ShowMessage(BelvyFaceType face, const std::string& text, BelvyMessagePosition position,
                             std::function<void()> onFinished, bool keepFullScreenButtonActive) = 0;
};

} // namespace QOVA
