/*
 * Takes components through their stages: Declared, Registered, Alive and Destroyed. `Build` makes
 * a tree, `BringToLife` numbers and starts its components, and the frame functions call those on
 * three rosters ordered by that number. `Doom` only queues an item; `DestroyDoomed` deletes it.
 * Component code may create or destroy objects while it is being called, so the loops use detached
 * lists of weak pointers or look up their place again.
 */
#include "engine/scene/World.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedValueRollback>
#include <private/qqmldata_p.h>

namespace Engine {
namespace {

using ComponentList = std::vector<QPointer<Component>>;

// An item's own components come before those of its children, so a parent is started, and told of
// its destruction, first.
void Collect(QQuickItem* item, ComponentList& found) {
    for (QObject* child : item->children()) {
        if (auto* component = child->isQuickItemType() ? nullptr : qobject_cast<Component*>(child))
            found.emplace_back(component);
    }
    for (QQuickItem* child : item->childItems())
        Collect(child, found);
}

ComponentList InTreeOrder(QQuickItem* root) {
    ComponentList found;
    Collect(root, found);
    return found;
}

} // namespace

World& World::Get() {
    static World world;
    return world;
}

QQuickItem* World::Build(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties) {
    if (!prefab)
        throw MissingObject(fmt::format("No template for a child of \"{0}\".", PathOf(parent)));
    QQmlContext* context = prefab->creationContext() ? prefab->creationContext() : prefab->engine()->rootContext();
    QObject* object = prefab->isReady() ? prefab->beginCreate(context) : nullptr;
    if (!object)
        throw MissingObject(ToStd(prefab->errorString()));

    // Holds back `ChildrenChanged` until the tree is whole again. It is a count because builds can
    // nest.
    const QScopedValueRollback changing(_treeChanges, _treeChanges + 1);
    auto* item = qobject_cast<QQuickItem*>(object);
    // Properties and parent are set between `beginCreate` and `completeCreate`, so that bindings
    // and completion handlers already see them.
    prefab->setInitialProperties(object, properties);
    if (item)
        SetParent(item, parent);
    prefab->completeCreate();
    if (!item || prefab->isError()) {
        delete object;
        throw MissingObject(
            fmt::format("{0} does not make an item. {1}", prefab->url().toString(), prefab->errorString()));
    }
    // Keeps the QML engine's garbage collector from deleting the item.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void World::BringToLife(QQuickItem* root) {
    ComponentList fresh = InTreeOrder(root);
    // Components that were started before are passed over, so calling this again on the same tree
    // does not create them twice.
    std::erase_if(fresh, [](const auto& component) { return component->_stage != Component::Stage::Declared; });
    for (Component* component : fresh) {
        component->_stage = Component::Stage::Registered;
        component->_serial = _nextSerial++;
        component->_createdInFrame = GameClock::Frame();
        _components.push_back(component);
        QObject::connect(component->_item, &QQuickItem::visibleChanged, component, [this, component] {
            // An item that is being deleted reports that it has left the scene.
            if (!component->_item->window())
                return;
            if (_changingActivity)
                _withChangedActivity.emplace_back(component);
            else
                component->RefreshActivity();
        });
    }
    for (const auto& component : fresh) {
        // An earlier `Created` may have destroyed this one.
        if (!component || component->_stage != Component::Stage::Registered)
            continue;
        Guard([&] { component->Created(); });
        // Set only after `Created`, because `DestroyNow` calls `Destroyed` just on components that
        // are Alive.
        component->_stage = Component::Stage::Alive;
        component->RefreshActivity();
    }
    AnnounceChildrenChanged();
}

void World::Expect(Component* component) {
    _expected.emplace_back(component);
}

void World::BringExpectedToLife() {
    ComponentList waiting;
    // The list is emptied first, so components announced by a `Created` in this loop are kept for
    // the next call.
    for (const auto& component : std::exchange(_expected, {})) {
        if (!component || component->_stage != Component::Stage::Declared)
            continue;
        // Start from the top, so that tree order holds within a delegate.
        QQuickItem* root = component->_item;
        while (root->parentItem())
            root = root->parentItem();
        // While a scene is held apart, a tree without a window may belong to it, so its components
        // wait.
        if (_holdingApart && !root->window())
            waiting.push_back(component);
        else
            BringToLife(root);
    }
    _expected.insert(_expected.end(), waiting.begin(), waiting.end());
}

void World::ChangeActivity(QQuickItem* item, bool active) {
    {
        // Qt reports children first; components hear of it afterwards, in tree order.
        const QScopedValueRollback changing(_changingActivity, true);
        item->setVisible(active);
    }
    ComponentList touched = std::exchange(_withChangedActivity, {});
    // Nulls must go before the sort, which reads each component's serial. The loop checks again,
    // since a refresh may delete later ones.
    std::erase(touched, nullptr);
    std::ranges::sort(touched, {}, [](const auto& component) { return component->_serial; });
    for (const auto& component : touched) {
        if (component)
            component->RefreshActivity();
    }
}

void World::NoteChildrenChanged(Component* component) {
    // However many children change, a component is listed once.
    if (std::ranges::find(_withChangedChildren, component, &QPointer<Component>::data) == _withChangedChildren.end())
        _withChangedChildren.emplace_back(component);
}

void World::AnnounceChildrenChanged() {
    if (_treeChanges > 0)
        return;
    // Changes caused by these calls gather in a new list, for the next announcement.
    for (const auto& component : std::exchange(_withChangedChildren, {})) {
        if (component && component->_stage == Component::Stage::Alive)
            Guard([&] { component->ChildrenChanged(); });
    }
}

void World::AnnounceSceneLoaded() {
    ComponentList listeners;
    // A copy, since `SceneLoaded` may add or remove components; those added meanwhile are not
    // called.
    for (QObject* component : _components)
        listeners.emplace_back(static_cast<Component*>(component));
    for (const auto& component : listeners) {
        if (component && !IsBeingDestroyed(component->_item))
            Guard([&] { component->SceneLoaded(); });
    }
}

// Brings the rosters in line with the component's flags, so it must follow each change of them.
// One that has not started is only on the first, and one that is not running is on none.
void World::Schedule(Component* component) {
    const auto place = [component](Roster& roster, bool wanted) {
        if (wanted && component->_running)
            roster.emplace(component->_serial, component);
        else
            roster.erase(component->_serial);
    };
    place(_firstFrame, !component->_started);
    place(_everyFrame, component->_started && component->_wantsEveryFrame);
    place(_afterFrame, component->_started && component->_wantsAfterFrame);
}

void World::Run(const Roster& roster, const std::function<void(Component&)>& call) {
    // By key, not by iterator: a call may add and remove any entry.
    for (auto entry = roster.begin(); entry != roster.end();) {
        const auto [serial, component] = *entry;
        // A component created in frame 7 is passed over for the rest of that frame.
        if (component->_createdInFrame != GameClock::Frame())
            Guard([&call, component = component] { call(*component); });
        // Finds the next higher serial even when this entry is gone: with 3, 5 and 9, if the call
        // for 5 removes 5 and 9, the loop ends.
        entry = roster.upper_bound(serial);
    }
}

void World::RunFirstFrames() {
    Run(_firstFrame, [this](Component& component) {
        // Marked and moved to the other rosters before the call, so `FirstFrame` runs once,
        // whatever happens in it.
        component._started = true;
        Schedule(&component);
        component.FirstFrame();
    });
}

void World::RunEveryFrame() {
    Run(_everyFrame, &Component::EveryFrame);
}

void World::RunAfterFrame() {
    Run(_afterFrame, &Component::AfterFrame);
}

void World::Doom(QQuickItem* item) {
    if (!IsDoomed(item))
        _doomed.emplace_back(item);
}

bool World::IsDoomed(const QQuickItem* item) const {
    // Looks at this very item only; `IsBeingDestroyed` also asks about the ancestors.
    return std::ranges::any_of(_doomed, [item](const auto& doomed) { return doomed.data() == item; });
}

void World::DestroyDoomed() {
    do {
        // By index: a component that is destroyed may doom further objects.
        for (std::size_t index = 0; index < _doomed.size(); ++index) {
            // Null when the item already went with a doomed ancestor.
            if (QQuickItem* item = _doomed[index])
                DestroyNow(item);
        }
        _doomed.clear();
        // `ChildrenChanged` may doom more objects, hence the outer loop.
        AnnounceChildrenChanged();
    } while (!_doomed.empty());
}

void World::DestroyNow(QQuickItem* item) {
    const QScopedValueRollback changing(_treeChanges, _treeChanges + 1);
    const ComponentList components = InTreeOrder(item);
    for (const auto& component : components) {
        if (!component)
            continue;
        // The stage changes before any callback, so the component already counts as destroyed
        // during them.
        const bool created = std::exchange(component->_stage, Component::Stage::Destroyed) == Component::Stage::Alive;
        component->RefreshActivity();
        if (created)
            Guard([&] { component->Destroyed(); });
    }
    // They leave the list while they still exist, as the test reads their stage; `Forget` then
    // returns early for them.
    std::erase_if(_components,
                  [](QObject* entry) { return static_cast<Component*>(entry)->_stage == Component::Stage::Destroyed; });

    // Bindings must not run against a tree that is being taken apart.
    QQmlData::markAsDeleted(item);
    delete item;
}

// Covers a component that goes without `DestroyNow`. With `_running` false, `Schedule` takes it
// off all three rosters.
void World::Forget(Component* component) {
    if (component->_stage == Component::Stage::Declared || component->_stage == Component::Stage::Destroyed)
        return;
    component->_running = false;
    Schedule(component);
    std::erase(_components, component);
}

} // namespace Engine
