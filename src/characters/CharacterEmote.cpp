/*
 * Looks an expression up by name and hands its shapes to the mouth, eyebrows and eyes controllers.
 * The lookup finishes before a controller is touched, so an unknown name leaves the face as it
 * was. A missing controller is skipped and the others are still set.
 */
#include "characters/CharacterEmote.h"

#include "characters/RigLog.h"
#include <algorithm>
#include <cctype>

namespace QOVA {

namespace {

// Ordinal, ASCII-only: expression names are authored ASCII.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The unsigned char parameters keep negative values out of std::tolower, where they
    // would be undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

bool CharacterEmote::TryFindExpressionData(const std::string& expressionName, ExpressionDataPtr& data) const {
    for (auto& record : _expressions) {
        if (record && SameNameIgnoringCase(record->ExpressionName(), expressionName)) {
            data = record;
            return true;
        }
    }
    RigWarning("No expression with name " + expressionName +
                   " found. Make sure it has been added and are spelled correctly.",
               GetGameObject());
    // Clears the caller's pointer on failure, so that no earlier record is left in it.
    data = nullptr;
    return false;
}

void CharacterEmote::ChangeExpression(const std::string& expressionName) {
    ExpressionDataPtr data;
    if (!TryFindExpressionData(expressionName, data)) return;
    if (_mouthController) _mouthController->ChangeMouth(data->GetMouthShape());
    if (_eyebrowsController) _eyebrowsController->ChangeEyebrows(data->EyebrowsesShape());
    if (_eyesController) {
        _eyesController->ChangeEyes(data->GetEyesShape());
        // Every expression ends with open eyes: a face is never left shut by a record.
        _eyesController->LookInDirection(data->GetEyesDirection(), false, true);
    }
}

} // namespace QOVA
