/*
 * Turns the current window's contents into one line of text for a frame log. One path walks the
 * item tree and emits a word for each sight it recognises; the other walks the items too, but
 * hands their scene graph nodes to a shared triangle walk that adds up pixel areas. Both multiply
 * opacity on the way down and drop a subtree once it is practically invisible. Nothing is kept
 * between calls, and without a window the text is empty. The areas need a frame that has been
 * drawn, as an item gets its paint nodes only when the scene graph synchronises.
 */
#include "bench/FrameSights.h"

#include "engine/Runtime.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <private/qquickitem_p.h>

#include <fmt/format.h>

#include <functional>
#include <map>

namespace Bench {
namespace {

// Cuts the suffix that the QML engine adds to types written in QML, so "Rays_QMLTYPE_12" becomes
// "Rays" and comparisons and map keys stay the same from run to run.
std::string TypeName(const QObject* object) {
    QString name = object->metaObject()->className();
    const qsizetype cut = name.indexOf("_QML");
    return (cut > 0 ? name.left(cut) : name).toStdString();
}

// Overlapping layers add up, so either sum can exceed the window's own area.
struct Area {
    double blended = 0, opaque = 0;
};

/// Pixels that the renderer blends and draws opaque below `start`, reckoned from the nodes' triangles clipped to the
/// window.
Area NodeArea(QSGNode* start, const QTransform& at, double startOpacity, const QRectF& screen) {
    Area total;
    // `matrix` and `opacity` are copies, so a node's changes reach its own subtree and not its
    // siblings.
    const std::function<void(QSGNode*, const QTransform&, double)> walk = [&](QSGNode* node, QTransform matrix,
                                                                              double opacity) {
        if (node->type() == QSGNode::TransformNodeType)
            matrix = static_cast<QSGTransformNode*>(node)->matrix().toTransform() * matrix;
        if (node->type() == QSGNode::OpacityNodeType)
            opacity *= static_cast<QSGOpacityNode*>(node)->opacity();
        // Opacity only shrinks further down, so nothing below can become visible again.
        if (opacity < 0.001)
            return;
        if (node->type() == QSGNode::GeometryNodeType) {
            auto* geometryNode = static_cast<QSGGeometryNode*>(node);
            const QSGGeometry* geometry = geometryNode->geometry();
            const QSGMaterial* material = geometryNode->activeMaterial();
            if (geometry && material && geometry->vertexCount() > 0) {
                const int stride = geometry->sizeOfVertex();
                const auto* bytes = static_cast<const char*>(geometry->vertexData());
                const auto point = [&](int index) {
                    // Takes the position to be the first two floats of each vertex; the stride
                    // skips whatever else it carries.
                    const auto* xy = reinterpret_cast<const float*>(bytes + index * stride);
                    return matrix.map(QPointF(xy[0], xy[1]));
                };
                std::vector<int> indices;
                if (geometry->indexCount() > 0) {
                    for (int i = 0; i < geometry->indexCount(); ++i)
                        indices.push_back(geometry->indexType() == QSGGeometry::UnsignedShortType
                                              ? geometry->indexDataAsUShort()[i]
                                              : int(geometry->indexDataAsUInt()[i]));
                } else {
                    // Geometry without indices uses its vertices in order, so numbering them lets
                    // both kinds share the triangle loops.
                    for (int i = 0; i < geometry->vertexCount(); ++i)
                        indices.push_back(i);
                }
                double area = 0;
                const auto triangle = [&](int a, int b, int c) {
                    const QPointF p = point(a), q = point(b), r = point(c);
                    const double whole =
                        std::abs((q.x() - p.x()) * (r.y() - p.y()) - (r.x() - p.x()) * (q.y() - p.y())) / 2;
                    const QRectF box(QPointF(std::min({p.x(), q.x(), r.x()}), std::min({p.y(), q.y(), r.y()})),
                                     QPointF(std::max({p.x(), q.x(), r.x()}), std::max({p.y(), q.y(), r.y()})));
                    const QRectF seen = box.intersected(screen);
                    // Scales the triangle by the share of its bounding box that is on screen,
                    // which is exact for an upright rectangle's two halves together and an
                    // estimate otherwise. A 100x100 quad half outside gives 5000 * 5000 / 10000 =
                    // 2500 per triangle, 5000 in all. The check avoids dividing by zero for flat
                    // triangles.
                    if (box.width() * box.height() > 0)
                        area += whole * seen.width() * seen.height() / (box.width() * box.height());
                };
                // In a strip each index after the second closes a triangle with the two before it,
                // so four indices make two; in a list every three stand alone. Other modes, such
                // as lines, add no area.
                if (geometry->drawingMode() == QSGGeometry::DrawTriangleStrip) {
                    for (std::size_t i = 2; i < indices.size(); ++i)
                        triangle(indices[i - 2], indices[i - 1], indices[i]);
                } else if (geometry->drawingMode() == QSGGeometry::DrawTriangles) {
                    for (std::size_t i = 2; i < indices.size(); i += 3)
                        triangle(indices[i - 2], indices[i - 1], indices[i]);
                }
                // Even an opaque material has to be blended once the opacity inherited from above
                // is below one.
                const bool blends = material->flags().testFlag(QSGMaterial::Blending) || opacity < 0.999;
                (blends ? total.blended : total.opaque) += area;
            }
        }
        for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
            walk(child, matrix, opacity);
    };
    walk(start, at, startOpacity);
    return total;
}

std::string Pixels(QQuickWindow* window) {
    QSGNode* root = QQuickItemPrivate::get(window->contentItem())->itemNode();
    // Climbs to the top of the scene graph, so that the walk starts with no transform and full
    // opacity to inherit.
    while (root && root->parent())
        root = root->parent();
    if (!root)
        return {};
    // The window's size is in logical pixels, so the figures do not grow with the display's pixel
    // ratio.
    const Area area = NodeArea(root, QTransform(), 1, QRectF(0, 0, window->width(), window->height()));
    return fmt::format("BLENDED={0:.0f};OPAQUE={1:.0f};", area.blended, area.opaque);
}

} // namespace

std::string Sights() {
    QQuickWindow* window = Engine::Runtime::Current().Window();
    if (!window)
        return {};
    std::string sights;
    // Words come in tree order and repeat for each match: two open popups give "popup popup ".
    const std::function<void(QQuickItem*, double)> walk = [&](QQuickItem* item, double opacity) {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity <= 0.001)
            return;
        const QString name = item->objectName();
        const std::string type = TypeName(item);
        if (name == "Gift minigame")
            sights += "gift ";
        else if (name == "Shoot minigame")
            sights += "shoot ";
        else if (name == "JackpotBanner")
            sights += "jackpot ";
        else if (type == "Rays" && item->parentItem() && item->parentItem()->objectName() == "Cards")
            sights += "rays ";
        else if (name == "PopupLayer" && !item->childItems().isEmpty()) {
            // The layer itself may stay visible while empty, so its shown children are what
            // counts.
            for (QQuickItem* popup : item->childItems())
                if (popup->isVisible() && popup->opacity() > 0.001)
                    sights += "popup ";
        }
        for (QQuickItem* child : item->childItems())
            walk(child, opacity);
    };
    walk(window->contentItem(), 1);
    return sights;
}

std::string PixelsByItem() {
    QQuickWindow* window = Engine::Runtime::Current().Window();
    if (!window)
        return {};
    const QRectF screen(0, 0, window->width(), window->height());
    std::map<std::string, Area> areas;
    const std::function<void(QQuickItem*, double, const std::string&)> walk = [&](QQuickItem* item, double opacity,
                                                                                  const std::string& context) {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity <= 0.001)
            return;
        // An object name replaces the context; an unnamed item of a type of its own is put in
        // front of it, as in "Rays<Cards"; plain Qt Quick items, pictures and labels pass it on
        // unchanged.
        std::string here = context;
        const std::string type = TypeName(item);
        if (!item->objectName().isEmpty())
            here = item->objectName().toStdString();
        else if (type.rfind("QQuick", 0) != 0 && type != "Engine::Picture" && type != "Engine::Label")
            here = type + "<" + context;
        // Keeps the innermost part, which comes first; items whose shortened contexts and types
        // agree share one entry.
        if (here.size() > 60)
            here.resize(60);
        // The paint node holds the item's own drawing without its child items, so nothing is
        // counted twice. Its transform and opacity sit in nodes above it and are therefore passed
        // in.
        if (QSGNode* paint = QQuickItemPrivate::get(item)->paintNode) {
            const Area area = NodeArea(paint, QQuickItemPrivate::get(item)->itemToWindowTransform(), opacity, screen);
            // Tested per item before summing, so twenty items of 1000 pixels under one key leave
            // no entry, though the window's totals include them.
            if (area.blended + area.opaque >= 1500) {
                Area& kept = areas[type + "@" + here];
                kept.blended += area.blended;
                kept.opaque += area.opaque;
            }
        }
        for (QQuickItem* child : item->childItems())
            walk(child, opacity, here);
    };
    walk(window->contentItem(), 1, "");
    std::string text = Pixels(window);
    for (const auto& [name, area] : areas)
        text += fmt::format("{0}={1:.0f}/{2:.0f};", name, area.blended, area.opaque);
    return text;
}

} // namespace Bench
