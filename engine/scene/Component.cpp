/*
 * Ties a component to its item, its routines and the frame calls of the World. An item given to
 * the constructor registers the component at once; one declared in QML finds its item in
 * classBegin and registers in componentComplete. After that, RefreshActivity compares the stage,
 * the item's activity and the enabled flag with the last known state, stops routines and calls
 * Enabled or Disabled on a change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

#include <QQmlProperty>

namespace Engine {
namespace {

Routine RunAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine RunRepeatedly(double delay, double interval, std::function<void()> action) {
    co_await Seconds(delay);
    while (true) {
        Guard(action);
        // The interval counts from the end of the action, not from its start.
        co_await Seconds(interval);
    }
}

} // namespace

Component::Component(QObject* parent) : QObject(parent), _item(qobject_cast<QQuickItem*>(parent)) {
    if (_item)
        World::Get().Expect(this);
}

Component::~Component() {
    StopAllRoutines();
    World::Get().Forget(this);
}

QString Component::Name() const {
    return _item ? _item->objectName() : QString();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    RefreshActivity();
    emit enabledChanged();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The caller gets an empty handle, and the routine never runs.
    if (_stage == Stage::Destroyed || !IsActive(_item))
        return {};
    // Drops ended routines here, so that the list does not grow with each start.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto fiber = std::move(routine).IntoFiber(this);
    // Listed before it starts, so that StopAllRoutines also reaches it when called during its run
    // to the first wait.
    _routines.emplace_back(fiber);
    fiber->Start();
    return RoutineHandle(fiber);
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
    return StartRoutine(RunAfter(seconds, std::move(action)));
}

RoutineHandle Component::Repeat(double delay, double interval, std::function<void()> action) {
    return StartRoutine(RunRepeatedly(delay, interval, std::move(action)));
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that the loop does not walk a list that changes while routines
    // stop.
    for (const RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::WantEveryFrame(bool wanted) {
    _wantsEveryFrame = wanted;
    World::Get().Schedule(this);
}

void Component::WantAfterFrame(bool wanted) {
    _wantsAfterFrame = wanted;
    World::Get().Schedule(this);
}

void Component::WantChildrenChanged() {
    // Connects once, however often it is called; the item must be known by then.
    if (!std::exchange(_wantsChildrenChanged, true))
        connect(_item, &QQuickItem::childrenChanged, this, [this] { World::Get().NoteChildrenChanged(this); });
}

void Component::classBegin() {
    // Taken now: a control that forwards its default property moves its declared children to an inner item.
    _item = qobject_cast<QQuickItem*>(parent());
}

void Component::componentComplete() {
    if (!_item)
        return Log::Error("{0} must be declared inside an item.", metaObject()->className());
    // Assigned to a part of a control, as in `labelData: LocalizedText {}`, a component belongs to that part.
    if (auto* part = qobject_cast<QQuickItem*>(parent());
        part && part != _item && QQmlProperty(_item).name() == u"data")
        _item = part;
    // The item now owns the component and destroys it along with itself.
    setParent(_item);
    World::Get().Expect(this);
}

void Component::RefreshActivity() {
    if (_stage == Stage::Declared || _stage == Stage::Registered)
        return;
    const bool active = _stage == Stage::Alive && IsActive(_item);
    if (!active)
        StopAllRoutines();
    // Routines depend on `active` alone, so switching the component off leaves them running.
    const bool running = active && _enabled;
    // The new state is stored before the hook runs, so a hook that changes `enabled` is compared
    // with the current state, and Enabled and Disabled alternate.
    if (std::exchange(_running, running) == running)
        return;
    World::Get().Schedule(this);
    Guard([this, running] { running ? Enabled() : Disabled(); });
}

} // namespace Engine
