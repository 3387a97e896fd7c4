#pragma once

#include "engine/Log.h"
#include "engine/async/Dispatcher.h"
#include "engine/async/PendingWork.h"
#include "platform/Services.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace Platform {

/// Sandboxed services over a data folder of the test's own.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        qputenv("XDG_DATA_HOME", _dataHome.path().toUtf8());
        Restart();
    }

    ~PlatformTest() override {
        services.reset();
        Engine::Dispatcher::Clear();
    }

    /// A new run over the same files.
    void Restart(const QString& productName = "Tirn", const QString& adRewardUrl = {}) {
        services.reset();
        services.emplace(Services::Options{.productName = productName, .adRewardUrl = adRewardUrl, .sandboxed = true});
    }

    /// Waits for the transfers under way and runs what they, and the services, have left for later frames.
    static void Settle() {
        while (Engine::PendingWork::Any())
            std::this_thread::yield();
        Engine::Dispatcher::Drain();
        Engine::Dispatcher::Drain();
    }

    QString DataPath(const QString& name) const { return _dataHome.filePath("pitchhaven/tirn/" + name); }

    std::vector<std::string> TakeWarnings() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_warnings, {});
    }

    void TearDown() override { EXPECT_THAT(TakeWarnings(), testing::IsEmpty()); }

    QObject owner;
    std::optional<Services> services;

private:
    int _argumentCount = 0;
    QCoreApplication _application{_argumentCount, nullptr};
    QTemporaryDir _dataHome;
    std::mutex _mutex;
    std::vector<std::string> _warnings;
    Engine::Log::Listener _listener{[this](Engine::Log::Level level, const std::string& text) {
        const std::scoped_lock lock(_mutex);
        if (level != Engine::Log::Level::Info)
            _warnings.push_back(text);
    }};
};

} // namespace Platform
