/*
 * Fills one inbox row from a letter and keeps its icons in step with the letter's read flag.
 * SetParts has to come before Setup, because Setup writes straight into the parts and skips a
 * missing one. Setup and SetRead both end in ShowIcons, the one place that picks the envelope, the
 * gift marker and the delete button. A click on the delete button raises OnDeleteClicked, and
 * removing the letter is left to whoever listens.
 */
#include "menus/letters/UILetterButton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/letters/LettersRules.h"
#include "model/letters/LetterInformationBase.h"
#include "model/progression/ProgressionClock.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below. On failure it gives
    // null and the raw type name is used; freeing null does nothing.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? Platform::DottedTypeName(readable) : type.name();
    std::free(readable);
    return name;
}
} // namespace

void UILetterButton::SetParts(const Parts& parts) {
    _letterButton = parts.letterButton;
    _deleteButton = parts.deleteButton;
    _characterName = parts.characterName;
    _daysAgoText = parts.daysAgoText;
    _mailIcon = parts.mailIcon;
    _mailUnreadSprite = parts.mailUnreadSprite;
    _mailReadSprite = parts.mailReadSprite;
    _mailExtraIcon = parts.mailExtraIcon;
    // Names come from other players and from generated people: never read as markup.
    if (auto* name = _characterName.Get()) name->richText = false;
    if (auto* button = _deleteButton.Get()) {
        // The handler keeps a reference that is checked at click time, not a bare this, so a click
        // that outlives the row does nothing.
        Engine::ObjectRef<UILetterButton> self(this);
        button->AssignOnClick([self] {
            if (auto* entry = self.Get()) entry->DeleteLetter();
        });
    }
}

void UILetterButton::Setup(std::shared_ptr<Model::LetterInformationBase> letter) {
    _letterData = std::move(letter);
    // A null letter is stored, but the labels and icons keep what they showed before.
    if (!_letterData) return;
    if (!LettersRules::IsKnownKind(*_letterData)) {
        const auto& unknown = *_letterData;
        Platform::Log::Warning(std::string("UILetterButton.Setup: Unknown letter data type: ") +
                               TypeName(typeid(unknown)));
    } else {
        if (auto* name = _characterName.Get()) name->SetText(LettersRules::SenderName(*_letterData));
        const int days = LettersRules::DaysAgo(_letterData->LetterSendDateTime, Model::ProgressionClock::UtcNow());
        if (auto* age = _daysAgoText.Get()) age->SetText(LettersRules::DaysAgoText(days));
    }
    // Also runs for a letter of an unknown kind, whose two labels are left untouched.
    ShowIcons(_letterData->Read);
}

void UILetterButton::SetRead(bool read) {
    // The letter is shared, so its other holders see the new flag too. Without a letter just the
    // icons change.
    if (_letterData) _letterData->Read = read;
    ShowIcons(read);
}

void UILetterButton::ShowIcons(bool read) {
    if (auto* icon = _mailIcon.Get()) icon->sprite = read ? _mailReadSprite : _mailUnreadSprite;
    if (auto* gift = _mailExtraIcon.Get()) gift->SetActive(!read && _letterData && _letterData->HasGift());
    if (auto* button = _deleteButton.Get()) button->GetGameObject()->SetActive(read);
}

void UILetterButton::DeleteLetter() { OnDeleteClicked.Invoke(this); }

bool UILetterButton::ShowsReadEnvelope() const {
    auto* icon = _mailIcon.Get();
    // Without the middle test, an icon with no sprite would equal an unset _mailReadSprite and
    // count as read.
    return icon && icon->sprite && icon->sprite == _mailReadSprite;
}

bool UILetterButton::ShowsGiftMarker() const {
    auto* gift = _mailExtraIcon.Get();
    return gift && gift->ActiveSelf();
}

bool UILetterButton::ShowsDeleteButton() const {
    auto* button = _deleteButton.Get();
    return button && button->GetGameObject()->ActiveSelf();
}

} // namespace QOVA
