/*
 * Plays the unwrapping of one gift as a timed coroutine and then gives control back to the
 * letter's close button. Setup resets the parts, checks the gift's row, fills in name and picture
 * and starts Reveal; Close works once Reveal has set _canClose. The letter's close button stays
 * hidden from Setup until Close, or until Setup refuses the number.
 */
#include "menus/letters/UIGiftLetterScreen.h"

#include "core/helpers/SceneToolbox.h"
#include "date/flow/DateArt.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/Wait.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using VXToolbox::SetActive;
// Joins the imported SetActive overloads so that labels can be switched like the other parts; a
// null label is skipped.
void SetActive(Engine::UI::Label* label, bool on) {
    if (label) label->GetGameObject()->SetActive(on);
}
} // namespace

void UIGiftLetterScreen::SetParts(const Parts& parts) {
    _closedBox = parts.closedBox;
    _openBox = parts.openBox;
    _giftImage = parts.giftImage;
    _fullscreenButton = parts.fullscreenButton;
    _closeLetterButton = parts.closeLetterButton;
    _header = parts.header;
    _giftName = parts.giftName;
}

void UIGiftLetterScreen::Reset() {
    // Stopping the routines comes first, otherwise a Reveal still waiting from an earlier gift
    // could switch parts on again after they are hidden here.
    StopAllRoutines();
    _canClose = false;
    SetActive(_giftImage.Get(), false);
    SetActive(_closedBox.Get(), false);
    SetActive(_openBox.Get(), false);
    SetActive(_closeLetterButton.Get(), false);
    SetActive(_fullscreenButton.Get(), false);
    SetActive(_header.Get(), false);
    SetActive(_giftName.Get(), false);
}

void UIGiftLetterScreen::Setup(int giftNumber, std::function<void()> onComplete) {
    Reset();
    const auto gifts = Model::GenerationTable::Get(Model::LetterMatchedCouple::GiftsTable);
    // Rows count from 1, so 0 and -1 are refused as well as numbers beyond the table. A refused
    // gift does not activate the screen, and onComplete is not called.
    if (giftNumber == -1 || giftNumber < 1 || !gifts.HasRow(giftNumber)) {
        Platform::Log::Error("UIGiftLetterScreen Setup called with invalid gift number: " + std::to_string(giftNumber));
        // The letter is not left waiting for a gift that never shows.
        SetActive(_closeLetterButton.Get(), true);
        return;
    }
    GetGameObject()->SetActive(true);
    _giftID = giftNumber;
    if (auto* name = _giftName.Get()) name->SetText(Model::GameText::GetString(gifts.Cell(giftNumber, 0)));
    // The picture's column is looked up by name, and a negative index means it is absent. Without
    // the column or the sprite the image keeps the sprite it had.
    const std::int32_t assetColumn = gifts.ColumnIndex("asset name");
    if (Engine::GameObject* picture = _giftImage.Get())
        if (auto* image = picture->GetComponent<Engine::UI::Image>(); image && assetColumn >= 0)
            if (auto sprite = DateArt::Gift(gifts.Cell(giftNumber, assetColumn))) image->sprite = sprite;
    StartRoutine(Reveal(std::move(onComplete)));
}

Engine::Routine UIGiftLetterScreen::Reveal(std::function<void()> onComplete) {
    SetActive(_header.Get(), true);
    SetActive(_closedBox.Get(), true);
    // With the present constants the closed box stands for 1.5 seconds, then the open box, gift
    // and name appear together, and the button follows at about 2.75 seconds.
    co_await Engine::Wait::Seconds(BoxSeconds);
    SetActive(_closedBox.Get(), false);
    SetActive(_openBox.Get(), true);
    SetActive(_giftImage.Get(), true);
    SetActive(_giftName.Get(), true);
    co_await Engine::Wait::Seconds(NameSeconds);
    if (auto* button = _fullscreenButton.Get()) {
        button->GetGameObject()->SetActive(true);
        Engine::ObjectRef<UIGiftLetterScreen> self(this);
        button->AssignOnClick([self] {
            if (auto* screen = self.Get()) screen->Close();
        });
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
    }
    // Set after the button is ready and before onComplete, so a callback that calls Close at once
    // is not turned away.
    _canClose = true;
    if (onComplete) onComplete();
}

void UIGiftLetterScreen::Close() {
    if (!_canClose) return;
    // Cleared at once, so a second click does not run the closing again.
    _canClose = false;
    SetActive(_fullscreenButton.Get(), false);
    SetActive(_openBox.Get(), false);
    SetActive(_giftImage.Get(), false);
    GetGameObject()->SetActive(false);
    if (auto* close = _closeLetterButton.Get()) {
        close->GetGameObject()->SetActive(true);
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(close->GetGameObject());
    }
}

} // namespace QOVA
