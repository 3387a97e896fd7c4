import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

Snow {
    id: root

    objectName: "Snow"
    width: 1040
    height: 200
    startColor: Theme.faded(Theme.text, 0.5)

    RectTransform {}
    ParticleDestroyer {}

    Animator {
        ColorAnimation { objectName: "snowOn"; target: root; property: "startColor"; to: Theme.text; duration: Theme.normal }
        ColorAnimation { objectName: "snowOff"; target: root; property: "startColor"; to: Theme.clear; duration: Theme.quick }
    }
}
