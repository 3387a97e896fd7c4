/*
 * Simulates and draws a capped set of particles. Play and Emit spawn them and start the ticker,
 * which calls Advance with the game time that has passed. Advance ages the particles, emits new
 * ones, removes those whose life is over and only then reports arrivals and the end. When a frame
 * is drawn, updatePaintNode turns the list into poses and hands them to the node. The ticker stops
 * when nothing is left to simulate or a loop is not shown, and Wake starts it again.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/particles/ParticleNode.h"
#include "engine/scene/Presence.h"
#include "engine/time/GameClock.h"

#include <QAbstractAnimation>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <numbers>
#include <utility>

namespace Engine {
namespace {

constexpr int kMaxParticles = 600;
constexpr int kSmallestPicture = 16;
constexpr int kLargestPicture = 256;

/// Called in each frame while it runs, with the game time that has passed since the last call. The time is read from
/// the game clock itself: Qt's animation timer may count real time into the first frame after its driver restarts.
class Ticker final : public QAbstractAnimation {
public:
    Ticker(QObject* parent, std::function<void(double)> onTick)
        : QAbstractAnimation(parent), _onTick(std::move(onTick)) {}

    // An undefined duration keeps the animation running until it is stopped.
    int duration() const override { return -1; }

private:
    void updateState(State newState, State /*oldState*/) override {
        if (newState == Running) {
            // Starts the count afresh, so that the time spent stopped does not reach the particles
            // as one big step.
            _previous = GameClock::Time();
        }
    }

    void updateCurrentTime(int /*milliseconds*/) override {
        const double now = GameClock::Time();
        const double passed = now - std::exchange(_previous, now);
        if (passed > 0) {
            _onTick(passed);
        }
    }

    std::function<void(double)> _onTick;
    double _previous = 0;
};

/// Decoration has its own chance, so that it never shifts the draws of the game's random source.
std::minstd_rand::result_type NextSeed() {
    // One default-seeded generator serves all emitters, so they get different draws, in a sequence
    // that is the same in each run.
    static std::mt19937 seeds;
    return seeds();
}

QColor Multiply(const QColor& a, const QColor& b) {
    return QColor::fromRgbF(a.redF() * b.redF(), a.greenF() * b.greenF(), a.blueF() * b.blueF(),
                            a.alphaF() * b.alphaF());
}

} // namespace

ParticleEmitter::ParticleEmitter(QQuickItem* parent)
    : QQuickItem(parent),
      _ticker(new Ticker(this, [this](double seconds) { Advance(seconds * _simulationSpeed); })),
      _chance(NextSeed()) {
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
}

void ParticleEmitter::Play() {
    if (!isVisible()) {
        return;
    }
    // With a rate of 0 there is only the burst, and the emitter is done when its particles are
    // gone.
    _emitting = _rate > 0;
    _awaitsFirstArrival = true;
    _emissionTime = 0;
    _owed = 0;
    // Comes last, because Emit wakes the ticker and signals, and a handler must find the new
    // emission already set up.
    Emit(_burst);
}

void ParticleEmitter::Stop() {
    _emitting = false;
    // A resting loop has stopped its ticker; the particles it still holds need it to live out
    // their lives.
    Wake();
}

void ParticleEmitter::Emit(int count) {
    if (!isVisible()) {
        return;
    }
    for (int i = 0; i < std::min(count, kMaxParticles); ++i) {
        Spawn(0);
    }
    Wake();
    emit emitted();
}

// Emits no signal itself; when the end comes in Advance, Report sends `finished` afterwards. The
// repaint removes what was last drawn.
void ParticleEmitter::Clear() {
    _emitting = false;
    _particles.clear();
    _ticker->stop();
    update();
}

std::vector<ParticlePose> ParticleEmitter::Poses() const {
    std::optional<QPointF> target;
    // The pointer empties when the target is destroyed, and the particles are then drawn on their
    // free paths again.
    if (_target) {
        target = mapFromItem(_target, QPointF(_target->width(), _target->height()) / 2);
    }
    std::vector<ParticlePose> poses;
    poses.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        poses.push_back(particle.Pose(_style, target));
    }
    return poses;
}

void ParticleEmitter::SetTarget(QQuickItem* target) {
    _target = target;
    emit settingsChanged();
}

void ParticleEmitter::SetStartColor(const QColor& colour) {
    _startColor = colour;
    emit settingsChanged();
}

void ParticleEmitter::SetSimulationSpeed(double speed) {
    _simulationSpeed = std::max(speed, 0.0);
    emit settingsChanged();
}

void ParticleEmitter::componentComplete() {
    QQuickItem::componentComplete();
    // Restarts a loop that Advance has put to rest while it was not shown.
    connect(Presence::Of(this), &Presence::shownChanged, this, &ParticleEmitter::Wake);
    if (_playOnShow) {
        Play();
    }
}

void ParticleEmitter::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Changes during creation are skipped, since componentComplete plays the emitter once its
    // properties are set.
    if (change != ItemVisibleHasChanged || !isComponentComplete()) {
        return;
    }
    if (!isVisible()) {
        Clear();
    } else if (_playOnShow) {
        Play();
    }
}

QSGNode* ParticleEmitter::updatePaintNode(QSGNode* previous, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<ParticleNode*>(previous);
    // A node keeps the picture it was made with, so a new picture needs a new node.
    if (node != nullptr && node->Picture() != _style.picture) {
        delete std::exchange(node, nullptr);
    }
    // Without a picture the particles still fly and arrive, but nothing is drawn.
    if (node == nullptr && !_particles.empty() && !_style.picture.isEmpty()) {
        // Particles that shrink are largest at birth, hence the floor of 1. A size of 200 with a
        // variation of 20 and an end scale of 1.5 gives 330, which is clamped to 256.
        const double largest = (_style.size + _style.sizeVariation) * std::max(_style.endScale, 1.0);
        node =
            new ParticleNode(*window(), _style.picture, std::clamp(qCeil(largest), kSmallestPicture, kLargestPicture));
    }
    if (node != nullptr) {
        node->Show(Poses());
    }
    return node;
}

// Existing particles age before new ones are emitted, because Spawn already gives the new ones
// their age within this step.
void ParticleEmitter::Advance(double seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
    }
    if (_emitting) {
        EmitOver(seconds);
    }
    const std::size_t ended =
        std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Clear must come before Report: a handler may play the emitter again, and clearing later
    // would remove the new particles.
    if (!IsPlaying()) {
        Clear();
    } else if (Presence::Of(this)->Shown()) {
        // Only a loop rests while it is not shown; a finite emission ticks on without repaints, so
        // that it still arrives and finishes.
        update();
    } else if (_loop && _emitting) {
        _ticker->stop();
    }
    Report(_target ? ended : 0);
}

void ParticleEmitter::EmitOver(double seconds) {
    // Only the part of the step within the duration emits. With a duration of 1, 0.75 already
    // gone, a step of 0.5 and a rate of 8, 0.25 seconds earn 2 particles.
    const double emitted = _loop ? seconds : std::clamp(_duration - _emissionTime, 0.0, seconds);
    _emissionTime += seconds;
    _emitting = _loop || _emissionTime < _duration;
    // The cap limits the work after a long step; a fraction below 1 is carried over to the next
    // step.
    _owed = std::min<double>(_owed + emitted * _rate, kMaxParticles);
    while (_owed >= 1) {
        _owed -= 1;
        // Gives each particle the age it would have if born at its exact moment, so that they do
        // not leave in clumps. In the example above the ages are 0.375 and 0.25.
        Spawn(seconds - emitted + _owed / _rate);
    }
}

void ParticleEmitter::Spawn(double age) {
    // Uniform over the rectangle: a width of 100 gives 100 ± 100, halved to between 0 and 100.
    const QPointF origin(Vary(width(), width()) / 2, Vary(height(), height()) / 2);
    const QColor tint = _style.tints.isEmpty() ? Qt::white : _style.tints.at(_chance() % _style.tints.size());
    // Each fragment gets its own sector, so that a shell spreads evenly. An angle of -90 with a
    // variation of 180 and 4 fragments gives middles of -225, -135, -45 and 45, each varied by up
    // to 45.
    const double halfSector = _style.angleVariation / std::max(_style.fragments, 1);
    for (int i = 0; i < _style.fragments && std::ssize(_particles) < kMaxParticles; ++i) {
        const double sectorMiddle = _style.angle - _style.angleVariation + (2 * i + 1) * halfSector;
        const double heading = qDegreesToRadians(Vary(sectorMiddle, halfSector));
        _particles.push_back({
            .origin = origin,
            .velocity = QPointF(std::cos(heading), std::sin(heading)) * Vary(_style.speed, _style.speedVariation),
            .size = Vary(_style.size, _style.sizeVariation),
            .life = Vary(_style.life, _style.lifeVariation),
            .spin = Vary(0, _style.spin),
            .tumble = Vary(0, _style.tumble),
            .swayPhase = Vary(0, std::numbers::pi),
            .colour = Multiply(tint, _startColor),
            .age = age,
        });
    }
}

/// A handler may play the emitter again.
void ParticleEmitter::Report(std::size_t arrivals) {
    // Play sets the flag again, so this is signalled at most once for each Play.
    if (arrivals > 0 && std::exchange(_awaitsFirstArrival, false)) {
        emit firstArrived();
    }
    for (std::size_t i = 0; i < arrivals; ++i) {
        emit arrived();
    }
    // Asked after the arrivals, since a handler that plays again must not be followed by
    // `finished`.
    if (!IsPlaying()) {
        emit finished();
    }
}

void ParticleEmitter::Wake() {
    // Starting a ticker that already runs changes nothing, so callers need not check.
    if (IsPlaying()) {
        _ticker->start();
    }
}

double ParticleEmitter::Vary(double value, double variation) {
    return value + variation * std::uniform_real_distribution(-1.0, 1.0)(_chance);
}

} // namespace Engine
