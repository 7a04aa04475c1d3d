#pragma once
#include <string>
#include <vector>

#include "characters/ExpressionData.h"
#include "characters/EyebrowsController.h"
#include "characters/EyesController.h"
#include "characters/MouthController.h"
#include "engine/Component.h"

namespace QOVA {

// Sets a face by expression name ("happy player"), as every screen does.
class CharacterEmote : public Engine::Component {
public:
    void SetControllers(MouthController* mouth, EyesController* eyes, EyebrowsController* eyebrows) {
        _mouthController = mouth;
        _eyesController = eyes;
        _eyebrowsController = eyebrows;
    }
    EyesController* GetEyesController() const { return _eyesController; }
    MouthController* GetMouthController() const { return _mouthController; }
    EyebrowsController* GetEyebrowsController() const { return _eyebrowsController; }
    // Look-up order matters: the first record of a name wins.
    void SetExpressions(std::vector<ExpressionDataPtr> expressions) { _expressions = std::move(expressions); }
    const std::vector<ExpressionDataPtr>& Expressions() const { return _expressions; }

    // Case-insensitive; logs and answers false when no record has the name.
    bool TryFindExpressionData(const std::string& expressionName, ExpressionDataPtr& data) const;
    // A name without a record changes nothing.
    void ChangeExpression(const std::string& expressionName);

private:
    MouthController* _mouthController = nullptr;
    EyesController* _eyesController = nullptr;
    EyebrowsController* _eyebrowsController = nullptr;
    std::vector<ExpressionDataPtr> _expressions;
};

} // namespace QOVA
