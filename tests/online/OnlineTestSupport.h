#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/BackendManager.h"
#include "online/ScriptedBackendClient.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "support/LogCapture.h"

namespace OnlineTest {

using Operation = QOVA::ScriptedBackendClient::Operation;
using Answer = QOVA::ScriptedBackendClient::Answer;

// A backend service over a scripted client, its data folder a fresh temporary one.
class ScriptedServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _previousDataFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(temp.Path());
        Platform::MainQueue::Clear();
        client = std::make_shared<QOVA::ScriptedBackendClient>();
        service = std::make_unique<QOVA::BackendManager>(client);
    }
    void TearDown() override {
        service.reset();
        Platform::MainQueue::Clear();
        Platform::DataFolder::SetPersistentPath(_previousDataFolder);
    }

    // Init, with the reconnect answered as given (a failure when nothing is queued).
    void InitService() {
        service->Init();
        Platform::MainQueue::DrainAll();
    }
    static void Deliver() { Platform::MainQueue::DrainAll(); }

    QOVATest::TempDir temp;
    QOVATest::LogCapture log;
    std::shared_ptr<QOVA::ScriptedBackendClient> client;
    std::unique_ptr<QOVA::BackendManager> service;

private:
    std::string _previousDataFolder;
};

} // namespace OnlineTest
