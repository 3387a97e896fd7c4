#include "engine/particles/ParticleNode.h"

#include "engine/Log.h"

#include <QImageReader>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <cmath>

namespace Engine {
namespace {

QImage TintedPicture(const QUrl& url, int extent, QRgb tint) {
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(url));
    reader.setScaledSize({extent, extent});
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        Log::Warning("Cannot read the particle picture {0}", url.toString());
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
    }
    return image;
}

/// The particles of one picture and one opacity, drawn as one geometry. With three nodes for each particle, the
/// jackpot's 400 particles cost some 3 ms a frame whatever their size, in the renderer's work for each node and draw
/// rather than in pixels.
class Group final : public QSGOpacityNode {
public:
    explicit Group(QSGTexture* texture) {
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        _node->setGeometry(geometry);
        auto* material = new QSGTextureMaterial;
        material->setTexture(texture);
        material->setFiltering(QSGTexture::Linear);
        _node->setMaterial(material);
        _node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        appendChildNode(_node);
    }

    /// Draws these poses, or nothing for none.
    void Show(std::span<const ParticlePose* const> poses, double opacity, const QRectF& picture) {
        setOpacity(poses.empty() ? 0 : opacity);
        QSGGeometry* geometry = _node->geometry();
        geometry->allocate(int(poses.size() * kVerticesPerQuad));
        QSGGeometry::TexturedPoint2D* vertex = geometry->vertexDataAsTexturedPoint2D();
        for (const ParticlePose* pose : poses) {
            const double turn = qDegreesToRadians(pose->rotation);
            const double cosine = std::cos(turn), sine = std::sin(turn);
            const auto corner = [&](double across, double down, double u, double v) {
                const double x = across * pose->width / 2, y = down * pose->height / 2;
                (vertex++)->set(float(pose->centre.x() + x * cosine - y * sine),
                                float(pose->centre.y() + x * sine + y * cosine), float(u), float(v));
            };
            corner(-1, -1, picture.left(), picture.top());
            corner(1, -1, picture.right(), picture.top());
            corner(-1, 1, picture.left(), picture.bottom());
            corner(-1, 1, picture.left(), picture.bottom());
            corner(1, -1, picture.right(), picture.top());
            corner(1, 1, picture.right(), picture.bottom());
        }
        _node->markDirty(QSGNode::DirtyGeometry);
    }

private:
    static constexpr std::size_t kVerticesPerQuad = 6;
    QSGGeometryNode* _node = new QSGGeometryNode;
};

} // namespace

ParticleNode::ParticleNode(QQuickWindow& window, QUrl picture, int extent)
    : _window(window), _picture(std::move(picture)), _extent(extent) {}

ParticleNode::~ParticleNode() {
    // The groups' materials point at the textures, which go first.
    while (QSGNode* child = firstChild()) {
        removeChildNode(child);
        delete child;
    }
}

void ParticleNode::Show(std::span<const ParticlePose> poses) {
    // The groups in the order of their oldest particle, so that later ones, such as a later shell, draw over earlier
    // ones as they did one by one.
    std::map<GroupKey, std::vector<const ParticlePose*>> grouped;
    std::vector<GroupKey> order;
    for (const ParticlePose& pose : poses) {
        const int step = int(std::lround(std::clamp(pose.opacity, 0.0, 1.0) * kOpacitySteps));
        if (step <= 0)
            continue;
        std::vector<const ParticlePose*>& group = grouped[{TextureFor(pose.tint), step}];
        if (group.empty())
            order.push_back({TextureFor(pose.tint), step});
        group.push_back(&pose);
    }
    for (const GroupKey& key : order) {
        if (!_groups.contains(key))
            _groups[key] = new Group(key.first);
    }
    // Unused groups stay for later frames, drawing nothing, after the used ones.
    for (const auto& [key, group] : _groups) {
        if (!grouped.contains(key))
            order.push_back(key);
    }
    QSGNode* child = firstChild();
    bool inOrder = true;
    for (const GroupKey& key : order) {
        inOrder = inOrder && child == _groups[key];
        child = child ? child->nextSibling() : nullptr;
    }
    if (!inOrder) {
        removeAllChildNodes();
        for (const GroupKey& key : order)
            appendChildNode(_groups[key]);
    }
    for (const auto& [key, group] : _groups) {
        const auto shown = grouped.find(key);
        static_cast<Group*>(group)->Show(shown == grouped.end() ? std::span<const ParticlePose* const>()
                                                                : shown->second,
                                         key.second / kOpacitySteps, key.first->normalizedTextureSubRect());
    }
}

QSGTexture* ParticleNode::TextureFor(QRgb tint) {
    std::unique_ptr<QSGTexture>& texture = _textures[tint];
    if (!texture) {
        texture.reset(
            _window.createTextureFromImage(TintedPicture(_picture, _extent, tint), QQuickWindow::TextureCanUseAtlas));
    }
    return texture.get();
}

} // namespace Engine
