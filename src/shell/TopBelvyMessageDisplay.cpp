/*
 * Passes tutorial lines on to the hostess's message widget: when the scene has loaded it registers
 * as the root's tutorial display, and from then on each line goes to the held widget with its
 * position turned into the widget's own enum.
 */
#include "shell/TopBelvyMessageDisplay.h"

#include "platform/Log.h"
#include "shell/Top.h"
#include "ui/TopBelvyMessage.h"

namespace QOVA {

void TopBelvyMessageDisplay::OnSceneLoaded() {
    if (Top* top = Top::Instance()) top->SetTutorialDisplay(this);
}

void TopBelvyMessageDisplay::ShowMessage(BelvyFaceType face, const std::string& text, BelvyMessagePosition position,
                                         std::function<void()> onFinished, bool keepFullScreenButtonActive) {
    TopBelvyMessage* message = _message.Get();
    if (!message) {
        Platform::Log::Warning("The root's top message is missing; the line is skipped");
        // Finishes at once, so a tutorial waiting for this callback goes on to its next line.
        if (onFinished) onFinished();
        return;
    }
    message->ShowMessage(face, text,
                         position == BelvyMessagePosition::Bottom ? TopBelvyMessage::Position::Bottom
                                                                  : TopBelvyMessage::Position::Top,
                         std::move(onFinished), keepFullScreenButtonActive);
}

} // namespace QOVA
