#pragma once
#include <string>
#include <vector>

#include "core/toolbox/Logger.h"
#include "model/progression/CurrentPlayer.h"
#include "model/progression/Player.h"
#include "support/LogCapture.h"

namespace QOVATest {

// Replaces the design table of that name by a fixture written as CSV text.
void UseTable(const std::string& name, const std::string& csv);

// Lines sent to the model logger while alive.
class ModelLogLines : public ModelLines {
public:
    int CountWarnings(const std::string& fragment) const;
    bool HasMessage(const std::string& fragment) const;
};

// Makes a player the current one for the static services while alive.
class CurrentPlayerScope {
public:
    explicit CurrentPlayerScope(QOVA::Model::Player& player) {
        QOVA::Model::CurrentPlayer::SetProvider([&player] { return &player; });
    }
    ~CurrentPlayerScope() { QOVA::Model::CurrentPlayer::Clear(); }
};

} // namespace QOVATest
