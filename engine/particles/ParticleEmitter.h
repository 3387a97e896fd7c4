#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleStyle.h"

#include <QPointer>
#include <QQuickItem>

#include <random>
#include <vector>

class QAbstractAnimation;

namespace Engine {

/// Emits particles from anywhere inside its rectangle and draws them at its own depth in the scene.
/// It runs on the game clock whether or not frames are drawn, and only while it emits or has particles.
/// Deactivating it removes its particles, and it then ignores Play and Emit. A loop rests while it is faded out.
class ParticleEmitter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ParticleStyle* style READ Style CONSTANT)
    /// Emitted at once by Play.
    Q_PROPERTY(int burst MEMBER _burst NOTIFY settingsChanged)
    /// Emitted per second after Play, for `duration` seconds or, with `loop`, until Stop.
    Q_PROPERTY(double rate MEMBER _rate NOTIFY settingsChanged)
    Q_PROPERTY(double duration MEMBER _duration NOTIFY settingsChanged)
    Q_PROPERTY(bool loop MEMBER _loop NOTIFY settingsChanged)
    /// Plays whenever the emitter appears, which includes being created visible.
    Q_PROPERTY(bool playOnShow MEMBER _playOnShow NOTIFY settingsChanged)
    /// The particles fly to the centre of this item, and follow it when it moves.
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY settingsChanged)
    /// Multiplies the colour and opacity of the particles emitted from now on.
    Q_PROPERTY(QColor startColor READ StartColor WRITE SetStartColor NOTIFY settingsChanged)
    Q_PROPERTY(double simulationSpeed MEMBER _simulationSpeed NOTIFY settingsChanged)

public:
    explicit ParticleEmitter(QQuickItem* parent = nullptr);

    /// Starts the emission from its beginning; particles under way carry on.
    Q_INVOKABLE void Play();
    /// Ends the emission; particles under way carry on.
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Emit(int count);
    /// Ends the emission and removes every particle; none of them arrives.
    Q_INVOKABLE void Clear();

    /// True while it emits or has particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsEmitting() const { return _emitting; }
    std::vector<ParticlePose> Poses() const;

    ParticleStyle* Style() { return &_style; }
    QQuickItem* Target() const { return _target; }
    void SetTarget(QQuickItem* target);
    QColor StartColor() const { return _startColor; }
    void SetStartColor(const QColor& colour);
    double SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(double speed);

signals:
    /// Play or Emit has been called: the cue for the other layers of an effect.
    void emitted();
    /// The first particle since Play has reached the target.
    void firstArrived();
    /// A particle has reached the target.
    void arrived();
    /// The emission is over and the last particle has gone.
    void finished();
    void settingsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) override;

private:
    void Advance(double seconds);
    void EmitOver(double seconds);
    void Spawn(double age);
    void Report(std::size_t arrivals);
    void Wake();
    double Vary(double value, double variation);

    ParticleStyle _style{this};
    int _burst = 0;
    double _rate = 0;
    double _duration = 1;
    bool _loop = false;
    bool _playOnShow = false;
    QPointer<QQuickItem> _target;
    QColor _startColor = Qt::white;
    double _simulationSpeed = 1;

    QAbstractAnimation* _ticker;
    std::minstd_rand _chance;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _awaitsFirstArrival = true;
    double _emissionTime = 0;
    double _owed = 0; ///< The fraction of a particle that the rate has earned so far.
};

} // namespace Engine
