#pragma once
#include <string>

#include "engine/Component.h"

namespace QOVA::Model {
class Player;
}

namespace QOVA::Tools {

// Levels fresh players from 1 to 20 with the experience amounts of "level_thresholds" and
// reports every addition that raised the level by more than one.
class XPTesting : public Engine::Component {
public:
    static constexpr int TopLevel = 20;

    // The four tests, in order.
    void RunAll();
    void LevelUpPlayerUsingXPFromColumn(int column, const std::string& testName);
    void LevelUpNearNextThresholdTest();
    void LevelUpPlayerToLevel20(int amount);

    // How many additions raised the level by more than one, over every test run so far.
    int DoubleLevelUps() const { return _doubleLevelUps; }

protected:
    void Start() override { RunAll(); }

private:
    // Adds and reports a jump of more than one level.
    void AddAndCheck(Model::Player& player, int amount);
    // The whole number in the table's row of the level and the column; throws on a cell that is not one.
    static int TableAmount(int level, int column);

    int _doubleLevelUps = 0;
};

} // namespace QOVA::Tools
