#pragma once

#include "engine/Event.h"
#include "engine/Guard.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/scene/Objects.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// Behaviour on a scene object, declared in QML inside the item that it belongs to. Designer-set values are
/// properties. The engine calls the life-cycle methods in tree order, and logs what they throw.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    QQuickItem* Item() const { return _item; }

    /// The name of the object that carries this component.
    QString Name() const;

    /// A component that is switched off gets no frames; its routines and subscriptions go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && IsActive(_item); }

    /// The object, widget or component at `path` below this object; with no path, on this object. Throws when missing.
    template <class T = QQuickItem>
    T* Find(const QString& path = {}) const {
        return Engine::Find<T>(_item, path);
    }

    template <class T = QQuickItem>
    T* TryFind(const QString& path = {}) const {
        return Engine::TryFind<T>(_item, path);
    }

    /// Runs `routine` at once to its first wait. It ends when the object is deactivated or destroyed, and does not
    /// start at all on an inactive object.
    RoutineHandle StartRoutine(Routine routine);

    /// Stops what `handle` was running, and starts `routine` in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);

    /// A routine that waits and then runs `action`.
    RoutineHandle After(double seconds, std::function<void()> action);

    /// A routine that runs `action` after `delay` seconds and then every `interval` seconds.
    RoutineHandle Repeat(double delay, double interval, std::function<void()> action);

    void StopAllRoutines();

signals:
    void enabledChanged();

protected:
    /// At once when the object is instantiated, active or not. Look up parts and subscribe here.
    virtual void Created() {}
    /// Whenever the component becomes active and enabled.
    virtual void Enabled() {}
    /// After a scene has been loaded and all its components created.
    virtual void SceneLoaded() {}
    /// Once, in the first frame after its creation in which the component is active and enabled.
    virtual void FirstFrame() {}
    /// Only after `WantEveryFrame`.
    virtual void EveryFrame() {}
    /// After all updates, routines and tweens of the frame. Only after `WantAfterFrame`.
    virtual void AfterFrame() {}
    virtual void Disabled() {}
    /// While the whole object is still intact. Subscriptions and routines end by themselves.
    virtual void Destroyed() {}
    /// A direct child has been added or removed. Only after `WantChildrenChanged`.
    virtual void ChildrenChanged() {}

    void WantEveryFrame(bool wanted = true);
    void WantAfterFrame(bool wanted = true);
    void WantChildrenChanged();

    void classBegin() override;
    void componentComplete() override;

private:
    friend class World;

    enum class Stage { Declared, Registered, Alive, Destroyed };

    void RefreshActivity();

    QQuickItem* _item;
    std::vector<RoutineHandle> _routines;
    std::uint64_t _serial = 0;
    std::uint64_t _createdInFrame = 0;
    Stage _stage = Stage::Declared;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
    bool _wantsEveryFrame = false;
    bool _wantsAfterFrame = false;
    bool _wantsChildrenChanged = false;
};

} // namespace Engine
