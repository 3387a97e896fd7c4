#include "engine/particles/ParticleNode.h"

#include "engine/Log.h"

#include <QImageReader>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace Engine {
namespace {

/// Particles of equal opacity are drawn in one batch.
constexpr double kOpacitySteps = 16;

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

class SpriteNode final : public QSGOpacityNode {
public:
    SpriteNode(QQuickWindow& window, QSGTexture* texture) : _image(window.createImageNode()) {
        _image->setTexture(texture);
        _image->setFiltering(QSGTexture::Linear);
        _transform->appendChildNode(_image);
        appendChildNode(_transform);
    }

    void Show(const ParticlePose& pose, QSGTexture* texture) {
        setOpacity(std::round(pose.opacity * kOpacitySteps) / kOpacitySteps);
        _transform->setMatrix(QTransform::fromTranslate(pose.centre.x(), pose.centre.y()).rotate(pose.rotation));
        _image->setRect(-pose.width / 2, -pose.height / 2, pose.width, pose.height);
        if (_image->texture() != texture) {
            _image->setTexture(texture);
        }
        _image->setSourceRect(QRectF({}, texture->textureSize()));
    }

private:
    QSGTransformNode* _transform = new QSGTransformNode;
    QSGImageNode* _image;
};

} // namespace

ParticleNode::ParticleNode(QQuickWindow& window, QUrl picture, int extent)
    : _window(window), _picture(std::move(picture)), _extent(extent) {}

ParticleNode::~ParticleNode() = default;

void ParticleNode::Show(std::span<const ParticlePose> poses) {
    QSGNode* child = firstChild();
    for (const ParticlePose& pose : poses) {
        QSGTexture* texture = TextureFor(pose.tint);
        if (child == nullptr) {
            child = new SpriteNode(_window, texture);
            appendChildNode(child);
        }
        static_cast<SpriteNode*>(child)->Show(pose, texture);
        child = child->nextSibling();
    }
    for (; child != nullptr; child = child->nextSibling()) {
        static_cast<SpriteNode*>(child)->setOpacity(0);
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
