#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace Engine {

/// The engine's own book of components: it runs their life cycle. Game code uses `Objects.h` instead.
class World {
public:
    static World& Get();

    const std::vector<QObject*>& Components() const { return _components; }

    /// Makes the items of a template without starting its components.
    QQuickItem* Build(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties);

    /// Registers every new component at and below `root`, then creates and enables them in tree order.
    void BringToLife(QQuickItem* root);

    /// Notes a component that may have been made by QML alone, in a Repeater or a Loader.
    void Expect(Component* component);
    void BringExpectedToLife();
    /// While a later scene is being made outside the window, components that stand in no window wait: those of the
    /// scene come to life with it.
    void HoldApart(bool holding) { _holdingApart = holding; }

    void ChangeActivity(QQuickItem* item, bool active);
    void NoteChildrenChanged(Component* component);
    void AnnounceSceneLoaded();

    /// Puts the component on the per-frame lists, or takes it off, according to its state.
    void Schedule(Component* component);
    /// How many components the next frame will call: those that are yet to start or that asked for a call.
    std::size_t Scheduled() const { return _firstFrame.size() + _everyFrame.size() + _afterFrame.size(); }

    void RunFirstFrames();
    void RunEveryFrame();
    void RunAfterFrame();

    void Doom(QQuickItem* item);
    bool IsDoomed(const QQuickItem* item) const;
    void DestroyDoomed();

    void Forget(Component* component);

private:
    using Roster = std::map<std::uint64_t, Component*>;

    static void Run(const Roster& roster, const std::function<void(Component&)>& call);
    void DestroyNow(QQuickItem* item);
    void AnnounceChildrenChanged();

    std::vector<QObject*> _components;
    std::vector<QPointer<Component>> _expected;
    std::vector<QPointer<Component>> _withChangedChildren;
    std::vector<QPointer<Component>> _withChangedActivity;
    std::vector<QPointer<QQuickItem>> _doomed;
    Roster _firstFrame;
    Roster _everyFrame;
    Roster _afterFrame;
    std::uint64_t _nextSerial = 1;
    int _treeChanges = 0;
    bool _changingActivity = false;
    bool _holdingApart = false;
};

} // namespace Engine
