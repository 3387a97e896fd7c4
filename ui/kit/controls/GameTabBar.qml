import QtQuick
import Pitchhaven.Kit

// Shares its width evenly among the active tabs in it.
Well {
    id: root

    function arrange(): void {
        const share = (root.width - 2 * Theme.panelLip) / root.visibleChildren.length;
        for (let i = 0; i < root.visibleChildren.length; ++i) {
            const tab = root.visibleChildren[i];
            tab.x = Theme.panelLip + i * share;
            tab.y = Theme.panelLip;
            tab.width = share;
            tab.height = root.height - 2 * Theme.panelLip;
        }
    }

    implicitWidth: 1080 - 2 * Theme.margin
    implicitHeight: Theme.touchSize
    color: Theme.deepWell
    onVisibleChildrenChanged: root.arrange()
    onWidthChanged: root.arrange()
    onHeightChanged: root.arrange()
    Component.onCompleted: root.arrange()
}
