#pragma once
#include "platform/EnumInfo.h"
#include "ui/UILabelLocalise.h"

namespace QOVA {

QOVA_ENUM(GenderSource, Male = 0, Female = 1, Player = 2, Client = 3, Candidate = 4)

// A localised label whose gendered symbols follow a chosen person.
class UILabelLocaliseGender : public UILabelLocalise {
public:
    GenderSource Source() const { return _genderSource; }
    void SetSource(GenderSource source) { _genderSource = source; }

    void UpdateText() override;

private:
    GenderSource _genderSource = GenderSource::Female;
};

} // namespace QOVA
