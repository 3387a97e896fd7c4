/*
 * Checks that the kit's panels and rounded rectangles look like a reference drawn beside them, and
 * that they cost the renderer less. Looks are compared pixel by pixel within one grab of the
 * window, where the two items lie a whole number of pixels apart. Cost is read from the scene
 * graph through Qt's private item data, which holds paint nodes only once a frame has been drawn,
 * so the tests show, grab and only then walk the nodes. The last test shows nothing: it builds the
 * geometry directly and moves its vertices as the renderer would.
 */
#include "tests/ui/kit/KitDriver.h"

#include "engine/widgets/RoundedRectangle.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <private/qquickitem_p.h>

namespace Testing {
namespace {

class Surfaces : public KitDriver {
protected:
    /// Whether anything that the item or its children draw goes to the renderer's opaque pass.
    static bool DrawsOpaque(QQuickItem* item) {
        // An item that is not visible hides its children too, so the whole branch can be left out.
        if (!item->isVisible())
            return false;
        // A `std::function` rather than `auto`, because the lambda calls itself by name.
        const std::function<bool(QSGNode*)> opaqueBelow = [&](QSGNode* node) {
            if (node->type() == QSGNode::GeometryNodeType) {
                // The active material is the one in use at the node's inherited opacity, so a node
                // that has an opaque material but is being faded counts as blended.
                const QSGMaterial* material = static_cast<QSGGeometryNode*>(node)->activeMaterial();
                if (material && !material->flags().testFlag(QSGMaterial::Blending))
                    return true;
            }
            for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
                if (opaqueBelow(child))
                    return true;
            return false;
        };
        // Null for an item that draws nothing itself or has not been through a frame yet. In both
        // cases the children still have to be asked.
        QSGNode* paint = QQuickItemPrivate::get(item)->paintNode;
        if (paint && opaqueBelow(paint))
            return true;
        // The nodes of child items do not hang below this item's paint node, so each child is
        // visited as an item of its own.
        const QList<QQuickItem*> children = item->childItems();
        return std::ranges::any_of(children, DrawsOpaque);
    }

    /// The largest difference of a colour channel between the pixels of two items of one size, and of their
    /// surroundings as far as `margin` pixels.
    static int LargestDifference(const QImage& drawn, const QQuickItem* one, const QQuickItem* other, int margin = 0) {
        // Rounds outwards to whole pixels, so that a partly covered edge is compared too. The area
        // comes from `one` alone, and with the margin it has to lie inside the image for both
        // items.
        const QRect first =
            one->mapRectToScene(one->boundingRect()).toAlignedRect().adjusted(-margin, -margin, margin, margin);
        // Scene units are taken as pixels of the image. `Whole 0` at x 40 and `Middle 0` at x 540
        // give an offset of (500, 0).
        const QPoint offset = other->mapToScene({0, 0}).toPoint() - one->mapToScene({0, 0}).toPoint();
        int largest = 0;
        // `QRect::bottom()` and `right()` name the last pixel inside the rectangle, hence `<=`.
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

// Each tone gets a `Panel` as the reference and three `BoardPanel`s: one of the same size, one too
// low, and one that is not shown whole. Only the first of the three may put anything in the opaque
// pass, and only when its tone has no transparency.
TEST_F(Surfaces, ABoardPanelLooksAsAPanelAndOnlyAnOpaqueFaceHasAnOpaqueMiddle) {
    const std::pair<const char*, bool> tones[] = {
        {"Theme.panel", true}, {"Theme.primary", true}, {"seeThrough", false}};
    // Red shows through wherever the middle leaves a gap in the face.
    QString objects = R"(Tone { id: seeThrough; top: '#8027477f'; bottom: '#801a3260'; lip: '#0c1b3a' }
                         Rectangle { width: 1080; height: 1920; color: 'red' })";
    // Rows are 600 apart, so the third starts at 1240 and its lower pair at 1640, which still fits
    // the height of 1920. The lower y is passed on as a sum such as `40 + 400` for QML to work
    // out.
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
    // Grabbing renders the frame, which also creates the paint nodes that `DrawsOpaque` reads
    // below.
    const QImage drawn = Get("Whole 0")->window()->grabWindow();
    for (int row = 0; row < std::ssize(tones); ++row) {
        const auto& [tone, opaque] = tones[row];
        QQuickItem* whole = Get(QString("Whole %1").arg(row));
        QQuickItem* middle = Get(QString("Middle %1").arg(row));
        // Two levels out of 255 in a channel still count as the same look.
        EXPECT_LE(LargestDifference(drawn, whole, middle), 2) << tone;
        EXPECT_FALSE(DrawsOpaque(whole)) << tone;
        EXPECT_EQ(DrawsOpaque(middle), opaque) << tone;
        // Too low for a middle between its corners, and fading, where the middle would show over the face.
        EXPECT_FALSE(DrawsOpaque(Get(QString("Low %1").arg(row)))) << tone;
        EXPECT_FALSE(DrawsOpaque(Get(QString("Fading %1").arg(row)))) << tone;
    }
}

/// Rows of QtQuick's rectangle and ours with the same properties, side by side over a ground that shows any gap.
constexpr const char* kRoundedRows[] = {
    "radius: 24; color: '#3060c0'",
    "radius: 40; color: '#803060c0'; border.width: 6; border.color: '#f0e0a0'",
    ("radius: 30; border.width: 4; border.color: '#80ffffff'; gradient: Gradient { GradientStop { position: 0; "
     "color: '#c0203040' } GradientStop { position: 0.1; color: '#e05080c0' } GradientStop { position: 0.6; "
     "color: '#ff80ff80' } GradientStop { position: 1; color: '#c0102030' } }"),
    ("radius: 24; gradient: Gradient { orientation: Gradient.Horizontal; GradientStop { position: 0; color: 'red' } "
     "GradientStop { position: 0.03; color: 'white' } GradientStop { position: 1; color: 'blue' } }"),
    "radius: height / 2; color: 'white'; antialiasing: false",
    "radius: 6; color: 'transparent'; border.width: 3; border.color: 'yellow'",
    "radius: 100; color: '#ffa020'; border.width: 10; border.color: '#202020'",
    // QtQuick draws nothing of a gradient when the colour is transparent and there is no border.
    ("radius: 20; color: 'transparent'; gradient: Gradient { GradientStop { position: 0; color: 'red' } "
     "GradientStop { position: 1; color: 'blue' } }"),
};

// Places the pairs 520 apart across and 220 apart down, so the eighth row starts at 1580 and ends
// at 1740, inside the window. Both items of a pair get the same property text and are named by
// type and row, such as `RoundedRectangle 3`.
QString RoundedPairs() {
    QString objects = "Rectangle { width: 1080; height: 1920; color: '#402020' }";
    for (int row = 0; row < std::ssize(kRoundedRows); ++row) {
        // `type` is a plain character pointer, so the choice of x below goes through
        // `std::string_view` to compare the letters and not the addresses.
        for (const char* type : {"Rectangle", "RoundedRectangle"}) {
            objects += QString("%1 { objectName: '%1 %2'; x: %3; y: %4; width: 440; height: 160; %5 }")
                           .arg(type)
                           .arg(row)
                           .arg(type == std::string_view("Rectangle") ? 40 : 560)
                           .arg(40 + 220 * row)
                           .arg(kRoundedRows[row]);
        }
    }
    return objects;
}

/// The 4×4 blocks of the window that the bounding boxes of an item's triangles span, summed over its triangles: what
/// a tiled software renderer steps through to draw it.
long BlocksSpanned(QQuickItem* item) {
    long blocks = 0;
    // Vertices are in the item's own coordinates, while the blocks are counted in the window's.
    const QTransform toWindow = QQuickItemPrivate::get(item)->itemToWindowTransform();
    const std::function<void(QSGNode*)> walk = [&](QSGNode* node) {
        if (node->type() == QSGNode::GeometryNodeType) {
            const QSGGeometry* geometry = static_cast<QSGGeometryNode*>(node)->geometry();
            const auto* bytes = static_cast<const char*>(geometry->vertexData());
            // Reads a vertex by the geometry's own stride, as the two kinds of rectangle may carry
            // different attributes. It relies on the position being the first two floats of each
            // vertex.
            const auto point = [&](int index) {
                const auto* xy = reinterpret_cast<const float*>(bytes + index * geometry->sizeOfVertex());
                return toWindow.map(QPointF(xy[0], xy[1]));
            };
            std::vector<int> order;
            // Indices may be 16 or 32 bits wide. Both are copied into one list of ints so that the
            // loop over triangles need not care.
            for (int i = 0; i < std::max(geometry->indexCount(), 0); ++i)
                order.push_back(geometry->indexType() == QSGGeometry::UnsignedShortType
                                    ? geometry->indexDataAsUShort()[i]
                                    : int(geometry->indexDataAsUInt()[i]));
            // Geometry without indices is drawn in the order of its vertices.
            if (order.empty())
                for (int i = 0; i < geometry->vertexCount(); ++i)
                    order.push_back(i);
            const bool strip = geometry->drawingMode() == QSGGeometry::DrawTriangleStrip;
            // In a strip each vertex after the second closes a triangle, so 4 vertices give 2. In
            // a list every third one does, so 6 give 2. Any mode other than a strip is read as a
            // list.
            for (std::size_t i = 2; i < order.size(); i += strip ? 1 : 3) {
                const QPointF p = point(order[i - 2]), q = point(order[i - 1]), r = point(order[i]);
                // Counts the blocks touched, both ends included: from 3 to 9 is floor(9/4) -
                // floor(3/4) + 1 = 3 blocks.
                const auto span = [](double low, double high) {
                    return long(std::floor(high / 4) - std::floor(low / 4) + 1);
                };
                // Each triangle pays for its whole box, so a long diagonal is dear. A 440 by 160
                // quad at (40, 40) cut into two triangles counts 111 × 41 blocks twice, 9102 in
                // all, though half of each box is empty.
                blocks += span(std::min({p.x(), q.x(), r.x()}), std::max({p.x(), q.x(), r.x()})) *
                          span(std::min({p.y(), q.y(), r.y()}), std::max({p.y(), q.y(), r.y()}));
            }
        }
        for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
            walk(child);
    };
    // An item without a paint node counts as 0, which would flatter it, so call this only after a
    // frame has been drawn.
    if (QSGNode* paint = QQuickItemPrivate::get(item)->paintNode)
        walk(paint);
    return blocks;
}

/// A gap that shows the ground, a wrong colour or a fold that blends a translucent face twice differs by 50 and more;
/// the fringes of the two drawings differ by less.
constexpr int kLikeQtQuick = 40;
/// Far enough around a rectangle for its fringe.
constexpr int kFringe = 2;

// Looks are checked for each row, but work only for the sum of all rows, so a single shape may
// cost more than QtQuick's as long as the total stays below 70 percent.
TEST_F(Surfaces, ARoundRectangleLooksAsQtQuicksOwnForMuchLessOfTheRenderersWork) {
    Show(RoundedPairs());
    const QImage drawn = Get("Rectangle 0")->window()->grabWindow();
    long ours = 0, theirs = 0;
    for (int row = 0; row < std::ssize(kRoundedRows); ++row) {
        QQuickItem* qtQuicks = Get(QString("Rectangle %1").arg(row));
        QQuickItem* own = Get(QString("RoundedRectangle %1").arg(row));
        // The margin takes in the blended pixels just outside the outline, which a comparison of
        // the bare rectangles would miss.
        EXPECT_LE(LargestDifference(drawn, qtQuicks, own, kFringe), kLikeQtQuick) << kRoundedRows[row];
        ours += BlocksSpanned(own);
        theirs += BlocksSpanned(qtQuicks);
    }
    EXPECT_LT(ours, theirs * 0.7);
}

// `Ours` binds its colour, radius and border width to `Theirs`, so a change to one reaches both.
// The shapes run one after another on the same two items, because what matters is the switch
// between ways of drawing as much as each result.
TEST_F(Surfaces, ARoundRectangleLeavesToQtQuickWhatItDoesNotDrawItselfAndTakesItBack) {
    Show(R"(Rectangle { width: 1080; height: 1920; color: '#402020' }
            Rectangle { id: theirs; objectName: 'Theirs'; x: 40; y: 40; width: 440; height: 160; color: '#3060c0';
                        border.color: 'white' }
            RoundedRectangle { objectName: 'Ours'; x: 560; y: 40; width: 440; height: 160; color: theirs.color;
                               radius: theirs.radius; border.width: theirs.border.width; border.color: 'white' })");
    QQuickItem* theirs = Get("Theirs");
    // Round, square, a border as wide as the radius, a radius that a binding made NaN, a gradient by a preset's name,
    // and round again.
    const std::vector<std::pair<double, double>> shapes{{24, 0}, {0, 4}, {12, 12}, {qQNaN(), 0}, {30, 2}};
    for (const auto& [radius, border] : shapes) {
        theirs->setProperty("radius", radius);
        // `border` is a grouped property, an object of its own, so its width is set on that
        // object.
        theirs->property("border").value<QObject*>()->setProperty("width", border);
        Step();
        EXPECT_LE(LargestDifference(theirs->window()->grabWindow(), theirs, Get("Ours"), kFringe), kLikeQtQuick)
            << radius << ", " << border;
    }
    // The gradient is not bound and has to be set on both items. The empty variant takes it away
    // again, which brings back the plain colour with the last shape, radius 30 and border 2.
    for (const QVariant& gradient : {QVariant("NightFade"), QVariant()}) {
        for (QQuickItem* item : {theirs, Get("Ours")})
            item->setProperty("gradient", gradient);
        Step();
        EXPECT_LE(LargestDifference(theirs->window()->grabWindow(), theirs, Get("Ours"), kFringe), kLikeQtQuick);
    }
}

/// Where the renderer puts a vertex of `BuildRoundedGeometry`'s at `pixelsPerUnit`: half a pixel along each axis of its
/// offset, at most by the offset.
QPointF Moved(const float* vertex, double pixelsPerUnit) {
    // At 1 pixel a unit the limit is 0.5 units, so an offset of 3 moves the vertex by 0.5 and one
    // of -0.2 by -0.2. At 0.5 pixels a unit the limit grows to a whole unit. An offset of 0 stays
    // put.
    const auto along = [&](float at, float offset) {
        return at + std::copysign(std::min(std::abs(double(offset)), 0.5 / pixelsPerUnit), offset);
    };
    // The floats at 0 and 1 are the position and those at 3 and 4 the offset. The one between them
    // holds the packed colour.
    return {along(vertex[0], vertex[3]), along(vertex[1], vertex[4])};
}

// Moving vertices by up to half a pixel can tear a seam or turn a thin triangle over, and the
// danger grows as the shape shrinks on screen. Each shape is therefore tried at three scales,
// first for vertices that must stay together and then for triangles that must keep their winding.
TEST_F(Surfaces, ARoundRectanglesTrianglesNeitherFoldNorPartWhereTheRendererMovesTheirEdges) {
    const QGradientStops plain{{0, QColor("#3060c0")}};
    // Crowds the stops against one edge: across a height of 160, the stop at 0.002 lies only 0.32
    // units in, less than the half pixel that a vertex may move at scale 1.
    const QGradientStops nearTheEdges{
        {0, QColor("#c0203040")}, {0.002, QColor("#e05080c0")}, {0.05, QColor("#ff80ff80")}, {1, QColor("#c0102030")}};
    // Has stops before 0 and after 1, so the colours at both ends of the shape fall between two
    // stops.
    const QGradientStops beyond{{-0.5, QColor("#ff2040")}, {0.99, QColor("#80ffffff")}, {1.5, QColor("#2040ff")}};
    struct Case {
        QSizeF size;
        double radius, border;
        QGradientStops fill;
        bool horizontal = false;
    };
    // Mostly limits: a radius of half the shorter side, a border of 49.6 that leaves 0.4 of a
    // radius of 50, and a shape of 1.5 by 1 that is smaller than a pixel at the lowest scale.
    const Case cases[] = {
        {{440, 160}, 24, 0, plain},        {{440, 160}, 40, 6, nearTheEdges},
        {{440, 160}, 80, 0, nearTheEdges}, {{160, 440}, 80, 3, nearTheEdges, true},
        {{200, 100}, 50, 49.6, beyond},    {{3, 2}, 1, 0, nearTheEdges},
        {{1.5, 1}, 0.3, 0.1, beyond},      {{100, 40}, 30, 0, beyond, true},
    };
    for (const Case& shape : cases) {
        for (double pixelsPerUnit : {0.5, 1.0, 3.0}) {
            SCOPED_TRACE(QString("%1×%2, radius %3, border %4, %5 px a unit")
                             .arg(shape.size.width())
                             .arg(shape.size.height())
                             .arg(shape.radius)
                             .arg(shape.border)
                             .arg(pixelsPerUnit)
                             .toStdString());
            const Engine::RoundedShape rounded{.size = shape.size,
                                               .radius = shape.radius,
                                               .border = shape.border,
                                               .borderColor = QColor("#f0e0a0"),
                                               .fill = shape.fill,
                                               .horizontal = shape.horizontal};
            ASSERT_TRUE(Engine::CanBuildRounded(rounded));
            // Starts with no vertices or indices, and the builder sizes it. The index type chosen
            // here is what allows `indexDataAsUShort` below.
            QSGGeometry geometry(Engine::RoundedAttributes(), 0, 0, QSGGeometry::UnsignedShortType);
            Engine::BuildRoundedGeometry(rounded, geometry);
            const auto vertex = [&](int index) {
                return reinterpret_cast<const float*>(static_cast<const char*>(geometry.vertexData()) +
                                                      index * geometry.sizeOfVertex());
            };
            // Takes the four colour bytes as one number, which is enough to tell whether two
            // colours are equal.
            const auto colour = [&](int index) { return *reinterpret_cast<const quint32*>(vertex(index) + 2); };
            // Points of one colour that the outline, the corners' columns and the middle share stay shared.
            std::map<std::tuple<float, float, quint32>, QPointF> shared;
            for (int i = 0; i < geometry.vertexCount(); ++i) {
                const QPointF moved = Moved(vertex(i), pixelsPerUnit);
                // `try_emplace` keeps the first moved position for a point and colour, and later
                // vertices with the same key are measured against it. Vertices at one point with
                // different colours have different keys and are not compared.
                const auto [at, fresh] = shared.try_emplace({vertex(i)[0], vertex(i)[1], colour(i)}, moved);
                EXPECT_LT(QLineF(at->second, moved).length(), 1e-4) << vertex(i)[0] << ", " << vertex(i)[1];
            }
            // No triangle turns over, which would cover what its neighbour covers.
            const quint16* indices = geometry.indexDataAsUShort();
            for (int i = 0; i + 2 < geometry.indexCount(); i += 3) {
                const auto area = [&](const auto& at) {
                    const QPointF p = at(indices[i]), q = at(indices[i + 1]), r = at(indices[i + 2]);
                    // Twice the signed area: (0,0), (4,0), (0,2) gives 8, and the same corners in
                    // the opposite order give -8.
                    return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
                };
                const double before = area([&](int index) { return QPointF(vertex(index)[0], vertex(index)[1]); });
                const double after = area([&](int index) { return Moved(vertex(index), pixelsPerUnit); });
                // A negative product means that the sign changed. Triangles that had no area
                // before pass, and so do those that end up with next to none, where the sign is
                // only rounding.
                EXPECT_FALSE(before * after < 0 && std::abs(after) > 1e-6)
                    << "triangle " << i / 3 << ": " << before << " → " << after;
            }
        }
    }
}

} // namespace
} // namespace Testing
