#pragma once

#include "tests/support/driver/Driver.h"

namespace Testing {

class KitDriver : public Driver {
protected:
    /// Shows QML objects on an otherwise empty canvas.
    QQuickItem* Show(const QString& objects) {
        QQuickItem* root =
            Load("import Pitchhaven.Engine\nimport Pitchhaven.Kit\nItem { anchors.fill: parent\n" + objects + "\n}");
        Step();
        return root;
    }
};

} // namespace Testing
