#pragma once

#include "tests/support/GameTest.h"

namespace Testing {

/// Puts a piece of QML on top of the running game.
class ShellWidgetTest : public GameTest {
protected:
    QQuickItem* Place(const QString& qml) {
        if (!IsInScene("Game"))
            StartGame();
        QQuickItem* item = Load("import Pitchhaven.Kit\nimport Pitchhaven.Profile\nimport Pitchhaven.Shell\n" + qml);
        Step();
        return item;
    }
};

} // namespace Testing
