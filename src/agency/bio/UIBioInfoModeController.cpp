/*
 * Keeps a position made of a card side and an item index, and shows the bubble for it. Current()
 * looks up the provider anew from that position, so a navigation step must hide the old item
 * before it moves and show the new one after. Entering starts at the client's first item, and
 * leaving does nothing unless the mode is active.
 */
#include "agency/bio/UIBioInfoModeController.h"

#include "agency/bio/UIBio.h"

namespace QOVA {

void UIBioInfoModeController::Initialize(UIBio* clientBio, UIBio* candidateBio) {
    _client = clientBio;
    _candidate = candidateBio;
}

void UIBioInfoModeController::SetComparisonMode(UIBio* candidateBio) {
    _candidate = candidateBio;
    if (_active) ExitInfoMode();
}

IBioInfoProvider* UIBioInfoModeController::Current() const {
    UIBio* card = _onCandidate ? _candidate.Get() : _client.Get();
    return card ? card->GetCurrentInfoProvider() : nullptr;
}

void UIBioInfoModeController::ShowCurrentInfo() {
    IBioInfoProvider* provider = Current();
    if (provider && _index >= 0 && _index < provider->InfoButtonCount()) provider->ShowInfoAtIndex(_index);
}

void UIBioInfoModeController::HideCurrentInfo() {
    if (IBioInfoProvider* provider = Current()) provider->HideInfo();
}

void UIBioInfoModeController::EnterInfoMode() {
    UIBio* client = _client.Get();
    if (!client) return;
    IBioInfoProvider* provider = client->GetCurrentInfoProvider();
    if (!provider || provider->InfoButtonCount() <= 0) return;
    _active = true;
    _onCandidate = false;
    _index = 0;
    OnInfoModeChanged.Invoke(true);
    ShowCurrentInfo();
}

void UIBioInfoModeController::ExitInfoMode() {
    if (!_active) return;
    HideCurrentInfo();
    _active = false;
    OnInfoModeChanged.Invoke(false);
}

void UIBioInfoModeController::ToggleInfoMode() {
    if (_active)
        ExitInfoMode();
    else
        EnterInfoMode();
}

void UIBioInfoModeController::NavigateNext() {
    if (!_active) return;
    IBioInfoProvider* provider = Current();
    if (!provider) return;
    HideCurrentInfo();
    ++_index;
    if (_index >= provider->InfoButtonCount()) {
        // Past the last item the walk changes sides, or wraps where there is no candidate card.
        // With 3 client items, index 2 becomes 3, so the candidate's item 0 follows; after the
        // candidate's last item comes the client's item 0.
        _onCandidate = !_onCandidate && _candidate.Get() != nullptr;
        _index = 0;
    }
    ShowCurrentInfo();
}

void UIBioInfoModeController::NavigatePrevious() {
    if (!_active) return;
    if (!Current()) return;
    HideCurrentInfo();
    --_index;
    if (_index < 0) {
        if (_onCandidate)
            _onCandidate = false;
        else if (_candidate.Get())
            _onCandidate = true;
        // Looked up after the side has changed, because the last index depends on the other card's
        // page: 5 items there give index 4.
        IBioInfoProvider* provider = Current();
        _index = provider ? provider->InfoButtonCount() - 1 : 0;
    }
    ShowCurrentInfo();
}

void UIBioInfoModeController::OnPageChanged(int) { ExitInfoMode(); }

} // namespace QOVA
