/*
 * Gives the choice games a shared way to show Belvy's help line together with her neutral voice.
 */
#include "minigames/choice/ChoiceGameKit.h"

#include <utility>

#include "engine/GameObject.h"
#include "minigames/frame/MiniGameServices.h"
#include "model/text/GameText.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyMessageSpeechClickthrough.h"

namespace QOVA::ChoiceGameKit {

// The bubble carries onRead; when speech is null the callback is not run here, so a caller that
// waits for it needs a bubble.
void ShowTutorialHelp(BelvyMessageSpeechClickthrough* speech, const char* key, std::function<void()> onRead) {
    if (speech) {
        speech->GetGameObject()->SetActive(true);
        speech->Show(true, BelvyFaceType::Neutral, Model::GameText::ReplaceSymbols(Model::GameText::GetString(key)),
                     std::move(onRead));
    }
    if (IMiniGameServices* services = MiniGameServices::Current())
        if (VocalTools* voice = services->GetVocalTools()) voice->PlayBelvyVoice(BelvyFaceType::Neutral, "");
}

} // namespace QOVA::ChoiceGameKit
