#pragma once

#include "engine/particles/Particle.h"

#include <QSGNode>
#include <QUrl>

#include <map>
#include <memory>
#include <span>

class QQuickWindow;
class QSGTexture;

namespace Engine {

/// Draws an emitter's particles: those born together, one geometry for each picture and opacity, over those born
/// before them. The child nodes are reused from frame to frame.
class ParticleNode final : public QSGNode {
public:
    /// `extent` is the size of the largest particle, at which the picture is rendered.
    ParticleNode(QQuickWindow& window, QUrl picture, int extent);
    ~ParticleNode() override;

    const QUrl& Picture() const { return _picture; }
    void Show(std::span<const ParticlePose> poses);

    /// Particles of equal opacity share a group: its steps between none and whole.
    static constexpr double kOpacitySteps = 16;

private:
    QSGTexture* TextureFor(QRgb tint);

    QQuickWindow& _window;
    QUrl _picture;
    int _extent;
    std::map<QRgb, std::unique_ptr<QSGTexture>> _textures;
};

} // namespace Engine
