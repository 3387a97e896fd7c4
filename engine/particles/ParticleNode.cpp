#include "engine/particles/ParticleNode.h"

#include "engine/Log.h"

#include <QImageReader>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <algorithm>
#include <cmath>
#include <vector>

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

/// A particle born this much later than the one before it in the emitter's list, such as the first of a firework's
/// next shell, starts a layer that is drawn over the earlier ones.
constexpr double kLayerGap = 0.1;

/// The particles of one picture and one opacity, drawn as one geometry. With three nodes for each particle, the
/// jackpot's 400 particles cost some 3 ms a frame whatever their size, in the renderer's work for each node and draw
/// rather than in pixels.
class Group final : public QSGOpacityNode {
public:
    Group() {
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        _node->setGeometry(geometry);
        _material->setFiltering(QSGTexture::Linear);
        _node->setMaterial(_material);
        _node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        appendChildNode(_node);
    }

    void Show(QSGTexture* texture, double opacity, std::span<const ParticlePose* const> poses) {
        if (_material->texture() != texture) {
            _material->setTexture(texture);
            _node->markDirty(QSGNode::DirtyMaterial);
        }
        setOpacity(opacity);
        const QRectF picture = texture->normalizedTextureSubRect();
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

    /// Draws nothing until shown again.
    void Hide() {
        setOpacity(0);
        if (_node->geometry()->vertexCount() > 0) {
            _node->geometry()->allocate(0);
            _node->markDirty(QSGNode::DirtyGeometry);
        }
    }

private:
    static constexpr std::size_t kVerticesPerQuad = 6;
    QSGGeometryNode* _node = new QSGGeometryNode;
    QSGTextureMaterial* _material = new QSGTextureMaterial;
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
    struct Batch {
        QSGTexture* texture;
        int step;
        std::vector<const ParticlePose*> poses;
    };
    // Within a layer the batches follow their oldest particle, so that the order stays close to the emitter's list,
    // which it keeps exactly from one layer to the next.
    std::vector<Batch> batches;
    std::map<std::pair<QSGTexture*, int>, std::size_t> inLayer;
    for (std::size_t index = 0; index < poses.size(); ++index) {
        const ParticlePose& pose = poses[index];
        if (index > 0 && poses[index - 1].age - pose.age > kLayerGap)
            inLayer.clear();
        const int step = int(std::lround(std::clamp(pose.opacity, 0.0, 1.0) * kOpacitySteps));
        if (step <= 0)
            continue;
        QSGTexture* texture = TextureFor(pose.tint);
        const auto [batch, added] = inLayer.try_emplace({texture, step}, batches.size());
        if (added)
            batches.push_back({texture, step, {}});
        batches[batch->second].poses.push_back(&pose);
    }
    QSGNode* child = firstChild();
    for (const Batch& batch : batches) {
        if (child == nullptr) {
            child = new Group;
            appendChildNode(child);
        }
        static_cast<Group*>(child)->Show(batch.texture, batch.step / kOpacitySteps, batch.poses);
        child = child->nextSibling();
    }
    for (; child != nullptr; child = child->nextSibling())
        static_cast<Group*>(child)->Hide();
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
