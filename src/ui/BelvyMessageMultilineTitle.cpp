/*
 * Adds a small first line to the title banner, shown in the Regular type, and keeps that text so
 * ShowWithPreviousValues can write both lines again.
 */
#include "ui/BelvyMessageMultilineTitle.h"

namespace QOVA {

void BelvyMessageMultilineTitle::Show(const std::string& smallText, const std::string& titleText) {
    _currentSmallText = smallText;
    if (_smallLabel) _smallLabel->SetText(smallText);
    BelvyMessageTitle::Show(BelvyMessageTitleType::Regular, titleText);
}

void BelvyMessageMultilineTitle::ShowWithPreviousValues() {
    if (_smallLabel) _smallLabel->SetText(_currentSmallText);
    BelvyMessageTitle::Show(CurrentMessageType(), CurrentTitleText());
}

} // namespace QOVA
