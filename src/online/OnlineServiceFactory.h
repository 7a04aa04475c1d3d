#pragma once
#include <memory>

#include "online/OnlineManager.h"

namespace QOVA {

// Makes the online service the game runs with: the offline test service with its canned friends
// when started with --online-test-service, otherwise the backend service over the client the game
// ships with, which stays offline (no hosted backend comes with the game).
class OnlineServiceFactory {
public:
    static constexpr const char* TestServiceSwitch = "--online-test-service";

    static std::unique_ptr<OnlineManager> Create();
};

} // namespace QOVA
