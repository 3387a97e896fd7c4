#include "tests/ui/kit/KitDriver.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <private/qquickitem_p.h>

namespace Testing {
namespace {

class Surfaces : public KitDriver {
protected:
    /// Whether anything that the item or its children draw goes to the renderer's opaque pass.
    static bool DrawsOpaque(QQuickItem* item) {
        if (!item->isVisible())
            return false;
        const std::function<bool(QSGNode*)> opaqueBelow = [&](QSGNode* node) {
            if (node->type() == QSGNode::GeometryNodeType) {
                const QSGMaterial* material = static_cast<QSGGeometryNode*>(node)->activeMaterial();
                if (material && !material->flags().testFlag(QSGMaterial::Blending))
                    return true;
            }
            for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
                if (opaqueBelow(child))
                    return true;
            return false;
        };
        QSGNode* paint = QQuickItemPrivate::get(item)->paintNode;
        if (paint && opaqueBelow(paint))
            return true;
        const QList<QQuickItem*> children = item->childItems();
        return std::ranges::any_of(children, DrawsOpaque);
    }

    /// The largest difference of a colour channel between the pixels of two items of one size.
    static int LargestDifference(const QImage& drawn, const QQuickItem* one, const QQuickItem* other) {
        const QRect first = one->mapRectToScene(one->boundingRect()).toAlignedRect();
        const QPoint offset = other->mapToScene({0, 0}).toPoint() - one->mapToScene({0, 0}).toPoint();
        int largest = 0;
        for (int y = first.top(); y <= first.bottom(); ++y) {
            for (int x = first.left(); x <= first.right(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = drawn.pixelColor(QPoint(x, y) + offset);
                largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
            }
        }
        return largest;
    }
};

TEST_F(Surfaces, ABoardPanelLooksAsAPanelAndOnlyAnOpaqueFaceHasAnOpaqueMiddle) {
    const std::pair<const char*, bool> tones[] = {
        {"Theme.panel", true}, {"Theme.primary", true}, {"seeThrough", false}};
    // Red shows through wherever the middle leaves a gap in the face.
    QString objects = R"(Tone { id: seeThrough; top: '#8027477f'; bottom: '#801a3260'; lip: '#0c1b3a' }
                         Rectangle { width: 1080; height: 1920; color: 'red' })";
    for (int row = 0; row < std::ssize(tones); ++row) {
        objects += QString(R"(
            Panel { objectName: 'Whole %1'; x: 40; y: %2; width: 460; height: 320; tone: %3 }
            BoardPanel { objectName: 'Middle %1'; x: 540; y: %2; width: 460; height: 320; tone: %3 }
            BoardPanel { objectName: 'Low %1'; x: 40; y: %2 + 400; width: 460; height: 60; tone: %3 }
            BoardPanel { objectName: 'Fading %1'; x: 540; y: %2 + 400; width: 460; height: 160; tone: %3; shownWhole: false })")
                       .arg(row)
                       .arg(40 + 600 * row)
                       .arg(tones[row].first);
    }
    Show(objects);
    const QImage drawn = Get("Whole 0")->window()->grabWindow();
    for (int row = 0; row < std::ssize(tones); ++row) {
        const auto& [tone, opaque] = tones[row];
        QQuickItem* whole = Get(QString("Whole %1").arg(row));
        QQuickItem* middle = Get(QString("Middle %1").arg(row));
        EXPECT_LE(LargestDifference(drawn, whole, middle), 2) << tone;
        EXPECT_FALSE(DrawsOpaque(whole)) << tone;
        EXPECT_EQ(DrawsOpaque(middle), opaque) << tone;
        // Too low for a middle between its corners, and fading, where the middle would show over the face.
        EXPECT_FALSE(DrawsOpaque(Get(QString("Low %1").arg(row)))) << tone;
        EXPECT_FALSE(DrawsOpaque(Get(QString("Fading %1").arg(row)))) << tone;
    }
}

} // namespace
} // namespace Testing
