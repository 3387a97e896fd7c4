import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Floor

Picture {
    width: 180
    aspect: Picture.Stretch
    radius: Theme.smallRadius
    visible: false

    Behavior on opacity {
        NumberAnimation { duration: Theme.quick }
    }

    AssistTable {}
    CanvasGroup {}

    AssistRow { number: 1 }
    AssistRow { number: 2 }
    AssistRow { number: 3 }
    AssistRow { number: 4 }
}
