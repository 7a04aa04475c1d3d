#pragma once
#include <string>

#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"
#include "ui/BelvyMessageTitle.h"

namespace QOVA {

// A title banner with a small first line above the title.
class BelvyMessageMultilineTitle : public BelvyMessageTitle {
public:
    void SetSmallLabel(Engine::UI::Label* label) { _smallLabel = label; }
    Engine::UI::Label* SmallLabel() const { return _smallLabel.Get(); }

    void Show(const std::string& smallText, const std::string& titleText);
    void ShowWithPreviousValues() override;
    const std::string& CurrentSmallText() const { return _currentSmallText; }

private:
    Engine::ObjectRef<Engine::UI::Label> _smallLabel;
    std::string _currentSmallText;
};

} // namespace QOVA
