/*
 * Puts the active host titles away, plays the hostess's voice line and hands her message to a
 * display, together with a callback that brings the titles back on closing. Two static instances,
 * one per currency, are installed as feedback on the spending controllers. Each keeps its own
 * showing flag, so the coin message does not block the pearl one.
 */
#include "minigames/frame/InsufficientFundsMessage.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/progression/PlayerPearlsController.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyMessageTitle.h"

namespace QOVA {

void InsufficientFundsMessage::ShowInsufficientFundsMessage(std::function<void()> onMessageClosed) {
    if (_showing) return;
    _showing = true;

    // Held as references and looked up again in Closed, because a title may be gone by the time
    // the player closes the message.
    std::vector<Engine::ObjectRef<BelvyMessageTitle>> titles;
    for (BelvyMessageTitle* title : Engine::SceneManager::FindObjectsOfType<BelvyMessageTitle>(false)) {
        if (!title->GetGameObject()->ActiveInHierarchy()) continue;
        titles.emplace_back(title);
        title->Hide(false);
    }

    // The same key selects the text and the voice line, so what is heard matches what is read.
    const std::string key = Model::BelvyCommentPlaylist::GetComment(CommentKey);
    const std::string text = Model::GameText::ReplaceSymbols(Model::GameText::GetString(key));
    IMiniGameServices* services = MiniGameServices::Current();
    // A display given through SetDisplay wins over the services' one; both can be null.
    TutorialMessageDisplay* display = _display ? _display : (services ? services->GetTutorialDisplay() : nullptr);
    if (services && services->GetVocalTools()) {
        services->GetVocalTools()->PlayBelvyVoice(BelvyFaceType::Negative, key);
        services->GetVocalTools()->AllowBelvyVOToBeReplayed(key);
    }
    Platform::Log::Warning("Player tried to spend " + _currency + " but had insufficient funds.");

    // Mutable, because the captured list and callback are moved out when the message closes.
    auto closed = [this, titles, onMessageClosed]() mutable { Closed(std::move(titles), std::move(onMessageClosed)); };
    if (display)
        display->ShowMessage(BelvyFaceType::Negative, text, BelvyMessagePosition::Top, closed, false);
    else
        Platform::Log::Error("No hostess message display to show the insufficient funds message.");
}

void InsufficientFundsMessage::Closed(std::vector<Engine::ObjectRef<BelvyMessageTitle>> titles,
                                      std::function<void()> onMessageClosed) {
    for (auto& title : titles)
        if (BelvyMessageTitle* live = title.Get()) live->ShowWithPreviousValues();
    // The flag drops after the callback, so a request for this message from inside the callback is
    // still ignored.
    if (onMessageClosed) onMessageClosed();
    _showing = false;
}

void InsufficientFundsMessage::PlaySpendSound() { OneShotAudio::Event("SpendMoneySFX")(); }

InsufficientFundsMessage& InsufficientFundsMessage::Coins() {
    // Built on the first call and kept until exit, so the pointer given to the controller stays
    // valid.
    static InsufficientFundsMessage message("coins");
    return message;
}

InsufficientFundsMessage& InsufficientFundsMessage::Pearls() {
    static InsufficientFundsMessage message("pearls");
    return message;
}

void InsufficientFundsMessage::InstallBoth() {
    PlayerCoinsController::SetFeedback(&Coins());
    Model::PlayerPearlsController::SetFeedback(&Pearls());
}

} // namespace QOVA
