/*
 * Picks the online service from the command line at the moment of the call; either one comes back
 * behind the same interface, and the caller owns it.
 */
#include "online/OnlineServiceFactory.h"

#include "online/BackendManager.h"
#include "online/TestOnlineManager.h"
#include "online/UnconfiguredBackendClient.h"
#include "platform/CommandLine.h"
#include "platform/Log.h"

namespace QOVA {

std::unique_ptr<OnlineManager> OnlineServiceFactory::Create() {
    if (Platform::CommandLine::Has(TestServiceSwitch)) {
        Platform::Log::Message("Online: using the offline test service with canned friends.");
        return std::make_unique<TestOnlineManager>();
    }
    return std::make_unique<BackendManager>(std::make_shared<UnconfiguredBackendClient>());
}

} // namespace QOVA
