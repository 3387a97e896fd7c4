#pragma once

#include "engine/time/WallClock.h"
#include "tests/support/TeamSteps.h"

#include <ctime>

namespace Testing {

/// The game on a device whose clock is fourteen hours ahead of UTC.
class TeamTest : public GameTest {
public:
    explicit TeamTest(Config::GameType edition = Config::GameType::Tirn) : GameTest(edition) { SetZone("LINT-14"); }
    ~TeamTest() override { SetZone(_zoneBefore); }

    /// The time that long ago, as the server writes it.
    static std::string Ago(std::chrono::minutes age) {
        return Engine::WallClock::Now().addSecs(-60 * age.count()).toUTC().toString(Qt::ISODate).toStdString();
    }

private:
    static void SetZone(const QByteArray& zone) {
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    }

    QByteArray _zoneBefore = qgetenv("TZ");
};

} // namespace Testing
