#pragma once
#include "engine/Component.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(IgnoreReason, Unknown = 0, InCode = 1, NotRequired = 2)

// Marks a label that is deliberately not localised through a key, and why.
class UILabelLocaliseIgnore : public Engine::Component {
public:
    IgnoreReason Reason() const { return _reason; }
    void SetReason(IgnoreReason reason) { _reason = reason; }

private:
    IgnoreReason _reason = IgnoreReason::Unknown;
};

} // namespace QOVA
