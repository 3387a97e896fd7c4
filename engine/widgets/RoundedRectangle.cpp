#include "engine/widgets/RoundedRectangle.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QtQuick/private/qsgdefaultinternalrectanglenode_p.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <numbers>
#include <vector>

namespace Engine {
namespace {

/// QtQuick's smooth colour vertex: the offset says which way, and at most how far, the renderer moves the vertex by
/// half a pixel of the screen.
struct Vertex {
    float x, y;
    std::array<uchar, 4> colour;
    float dx, dy;
};
static_assert(sizeof(Vertex) == 20);

using Colour = std::array<double, 4>;

Colour Premultiplied(const QColor& colour) {
    const double alpha = colour.alphaF();
    return {colour.redF() * alpha, colour.greenF() * alpha, colour.blueF() * alpha, alpha};
}

/// The renderer blends premultiplied colours between the vertices, so the gradient is read the same way between its
/// stops.
Colour ColourAt(const QGradientStops& stops, double position) {
    if (position <= stops.front().first)
        return Premultiplied(stops.front().second);
    for (qsizetype i = 1; i < stops.size(); ++i) {
        const auto& [end, endColour] = stops[i];
        if (position <= end) {
            const auto& [start, startColour] = stops[i - 1];
            const double along = (position - start) / (end - start);
            const Colour from = Premultiplied(startColour), to = Premultiplied(endColour);
            Colour mixed{};
            for (std::size_t channel = 0; channel < mixed.size(); ++channel)
                mixed[channel] = from[channel] + (to[channel] - from[channel]) * along;
            return mixed;
        }
    }
    return Premultiplied(stops.back().second);
}

/// A point of the outline, where its outer edge and the inner edge of its border meet one line from the corner's
/// centre or across a straight side.
struct Sample {
    QPointF outer, inner, normal;
};

/// Triangles in the shape's frame, whose y axis runs along the gradient; a horizontal gradient swaps the axes.
class Mesh {
public:
    explicit Mesh(bool swapped) : _swapped(swapped) {}

    quint16 Add(QPointF at, const Colour& colour, QPointF offset) {
        if (_swapped) {
            at = at.transposed();
            offset = offset.transposed();
        }
        const auto byte = [&](std::size_t channel) {
            return uchar(std::lround(std::clamp(colour[channel], 0.0, 1.0) * 255));
        };
        vertices.push_back(
            {float(at.x()), float(at.y()), {byte(0), byte(1), byte(2), byte(3)}, float(offset.x()), float(offset.y())});
        return quint16(vertices.size() - 1);
    }

    /// `a` and `b` across one end, `c` and `d` across the other.
    void Quad(quint16 a, quint16 b, quint16 c, quint16 d) { indices.insert(indices.end(), {a, b, c, c, b, d}); }

    std::vector<Vertex> vertices;
    std::vector<quint16> indices;

private:
    bool _swapped;
};

constexpr int kMostSegments = 16;
constexpr double kUnitsPerSegment = 4;
constexpr double kSame = 1e-9;
/// Keeps the vertices within 16-bit indices.
constexpr qsizetype kMostStops = 64;

} // namespace

RoundedRectangle::RoundedRectangle(QQuickItem* parent) : QQuickRectangle(parent) {}

const QSGGeometry::AttributeSet& RoundedAttributes() {
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::ColorAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute)};
    static const QSGGeometry::AttributeSet set{3, sizeof(Vertex), attributes};
    return set;
}

bool CanBuildRounded(const RoundedShape& shape) {
    // A binding can give NaN or an infinity; QtQuick's rectangle draws those square or not at all.
    const auto finite = [](auto... values) { return (std::isfinite(values) && ...); };
    const double shortest = std::min(shape.size.width(), shape.size.height());
    if (!finite(shape.size.width(), shape.size.height(), shape.radius, shape.border) || shortest <= 0 ||
        shape.fill.isEmpty() || shape.fill.size() > kMostStops || std::min(shape.radius, shortest / 2) <= shape.border)
        return false;
    for (qsizetype i = 0; i < shape.fill.size(); ++i) {
        if (!finite(shape.fill[i].first) || (i > 0 && shape.fill[i].first - shape.fill[i - 1].first < kSame))
            return false;
    }
    return true;
}

void BuildRoundedGeometry(const RoundedShape& shape, QSGGeometry& geometry) {
    const double width = shape.horizontal ? shape.size.height() : shape.size.width();
    const double height = shape.horizontal ? shape.size.width() : shape.size.height();
    const double radius = std::min(shape.radius, std::min(width, height) / 2);
    const double border = std::max(shape.border, 0.0);
    // The border's inner edge bends around the same centre.
    const double innerRadius = radius - border;
    const int segments = std::clamp(int(std::ceil(radius / kUnitsPerSegment)), 3, kMostSegments);

    // Stops strictly inside, in the frame's units along the gradient.
    std::vector<double> stops;
    for (const auto& [position, colour] : shape.fill) {
        if (position > 0 && position < 1)
            stops.push_back(position * height);
    }

    // The left side from the top, one sample wherever the outline bends or an edge crosses a stop.
    const auto corner = [&](bool top) {
        std::vector<double> angles;
        for (int k = 0; k <= segments; ++k)
            angles.push_back(std::numbers::pi / 2 * k / segments);
        for (double stop : stops) {
            const double fromEdge = top ? stop : height - stop;
            if (fromEdge > 0 && fromEdge < radius)
                angles.push_back(std::acos(1 - fromEdge / radius));
            if (fromEdge > border && fromEdge < radius)
                angles.push_back(std::acos((radius - fromEdge) / innerRadius));
        }
        std::ranges::sort(angles);
        angles.erase(std::unique(angles.begin(), angles.end(), [](double a, double b) { return b - a < kSame; }),
                     angles.end());
        std::vector<Sample> samples;
        for (double angle : angles) {
            const double across = std::sin(angle), along = std::cos(angle);
            const auto y = [&](double fromEdge) { return top ? fromEdge : height - fromEdge; };
            samples.push_back({{radius - radius * across, y(radius - radius * along)},
                               {radius - innerRadius * across, y(radius - innerRadius * along)},
                               {-across, top ? -along : along}});
        }
        if (!top)
            std::ranges::reverse(samples);
        return samples;
    };
    std::vector<Sample> left = corner(true);
    for (double stop : stops) {
        if (stop > radius && stop < height - radius)
            left.push_back({{0, stop}, {border, stop}, {-1, 0}});
    }
    std::ranges::copy(corner(false), std::back_inserter(left));
    const auto sides = std::ssize(left);

    // The whole outline: down the left side, then up the right one.
    std::vector<Sample> outline = left;
    for (auto sample = left.rbegin(); sample != left.rend(); ++sample) {
        outline.push_back({{width - sample->outer.x(), sample->outer.y()},
                           {width - sample->inner.x(), sample->inner.y()},
                           {-sample->normal.x(), sample->normal.y()}});
    }

    Mesh mesh(shape.horizontal);
    const Colour clear{};
    const Colour rim = Premultiplied(shape.borderColor);
    const auto fillAt = [&](double y) { return ColourAt(shape.fill, y / height); };
    const double outside = shape.smooth ? std::max(width, height) : 0;
    const double halfBorder = shape.smooth ? border / 2 : 0;
    const double inward = shape.smooth ? innerRadius : 0;
    std::vector<quint16> fringe, rimOuter, rimInner, face;
    for (const Sample& sample : outline) {
        const QPointF normal = sample.normal;
        if (shape.smooth)
            fringe.push_back(mesh.Add(sample.outer, clear, normal * outside));
        if (border > 0) {
            rimOuter.push_back(mesh.Add(sample.outer, rim, -normal * halfBorder));
            rimInner.push_back(mesh.Add(sample.inner, rim, normal * halfBorder));
        }
        face.push_back(mesh.Add(sample.inner, fillAt(sample.inner.y()), -normal * inward));
    }
    const std::vector<quint16>& edge = border > 0 ? rimOuter : face;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const std::size_t next = (k + 1) % outline.size();
        if (shape.smooth)
            mesh.Quad(fringe[k], edge[k], fringe[next], edge[next]);
        if (border > 0) {
            mesh.Quad(rimOuter[k], rimInner[k], rimOuter[next], rimInner[next]);
            // Smooth or not, the border's inner edge and the face meet here; only the smooth one blends them.
            if (shape.smooth)
                mesh.Quad(rimInner[k], face[k], rimInner[next], face[next]);
        }
    }

    // An empty face leaves the border alone.
    const bool faceShows =
        std::ranges::any_of(shape.fill, [](const QGradientStop& stop) { return stop.second.alpha() > 0; });
    if (faceShows) {
        // The corners' columns: strips from the outline to the line through the corners' centres. That line's points
        // move up or down as their row's point of the outline does, so that a strip thinner than the fringe does not
        // fold over.
        const auto column = [&](double x, const auto& faceAt) {
            quint16 previous = faceAt(0);
            quint16 previousInside = previous;
            for (qsizetype k = 1; k < sides; ++k) {
                const double y = left[k].inner.y();
                const quint16 inside =
                    k == sides - 1 ? faceAt(k) : mesh.Add({x, y}, fillAt(y), {0, -left[k].normal.y() * inward});
                mesh.Quad(previous, previousInside, faceAt(k), inside);
                previous = faceAt(k);
                previousInside = inside;
            }
        };
        column(radius, [&](qsizetype k) { return face[k]; });
        column(width - radius, [&](qsizetype k) { return face[outline.size() - 1 - k]; });

        // The middle, one quad between each pair of stops. Its rows within the corners' height move as the columns'
        // points at that height do, or a stop there would not meet its columns' and one near the edge would fold.
        if (width - 2 * radius > kSame) {
            quint16 leftEnd = face.front(), rightEnd = face.back();
            const auto row = [&](double y) {
                const QPointF along{0, shape.smooth ? std::max(radius - y, 0.0) - std::max(y - (height - radius), 0.0)
                                                    : 0};
                const quint16 a = mesh.Add({radius, y}, fillAt(y), along);
                const quint16 b = mesh.Add({width - radius, y}, fillAt(y), along);
                mesh.Quad(leftEnd, rightEnd, a, b);
                leftEnd = a;
                rightEnd = b;
            };
            for (double stop : stops) {
                if (stop > border && stop < height - border)
                    row(stop);
            }
            mesh.Quad(leftEnd, rightEnd, face[sides - 1], face[sides]);
        }
    }

    geometry.allocate(int(mesh.vertices.size()), int(mesh.indices.size()));
    std::ranges::copy(mesh.vertices, static_cast<Vertex*>(geometry.vertexData()));
    std::ranges::copy(mesh.indices, geometry.indexDataAsUShort());
}

namespace {

/// Tells this rectangle's own node from QtQuick's.
class RoundedNode final : public QSGGeometryNode {
public:
    RoundedNode() : _geometry(RoundedAttributes(), 0, 0, QSGGeometry::UnsignedShortType) {
        _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&_geometry);
        setMaterial(&_material);
    }

private:
    QSGGeometry _geometry;
    QSGSmoothColorMaterial _material;
};

} // namespace

QSGNode* RoundedRectangle::updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) {
    RoundedShape shape{.size = size(), .radius = radius(), .smooth = antialiasing()};
    QQuickPen* pen = border();
    if (pen->isValid()) {
        // As QtQuick's: a whole number of the device's pixels.
        const double pixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        shape.border = pen->pixelAligned() ? std::round(pen->width() * pixelRatio) / pixelRatio : pen->width();
        shape.borderColor = pen->color();
    }
    const QJSValue given = gradient();
    const auto* gradientObject = qobject_cast<QQuickGradient*>(given.toQObject());
    const bool drawable = given.isUndefined() || given.isNull() || gradientObject;
    if (gradientObject)
        shape.fill = gradientObject->gradientStops();
    if (!shape.fill.isEmpty()) {
        // Ordered totally, so that a NaN from a binding cannot break the sort; it is then left to QtQuick.
        std::ranges::stable_sort(
            shape.fill, [](double a, double b) { return std::is_lt(std::strong_order(a, b)); }, &QGradientStop::first);
        shape.horizontal = gradientObject->orientation() == QQuickGradient::Horizontal;
    } else {
        shape.fill = {{0, color()}};
    }

    auto* own = dynamic_cast<RoundedNode*>(previous);
    if (!drawable || radius() <= 0 || !CanBuildRounded(shape)) {
        if (own)
            delete std::exchange(previous, nullptr);
        return QQuickRectangle::updatePaintNode(previous, data);
    }
    // As QtQuick's, which leaves out a gradient too when the colour is transparent.
    if (shape.border <= 0 && color().alpha() == 0) {
        delete previous;
        return nullptr;
    }
    if (!own) {
        delete previous;
        own = new RoundedNode;
    }
    BuildRoundedGeometry(shape, *own->geometry());
    own->markDirty(QSGNode::DirtyGeometry);
    return own;
}

} // namespace Engine
