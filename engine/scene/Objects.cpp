/*
 * Finds, creates, switches, reorders and destroys the items of the scene tree. The path functions
 * see through items without an `objectName`, so only named ones count as steps. Changes of life
 * and activity are handed to `World`, which tells the components about them. Where an item is
 * indispensable, `Require` turns a null into `MissingObject`; the lookups and `Destroy` accept
 * one.
 */
#include "engine/scene/Objects.h"

#include "engine/Runtime.h"
#include "engine/async/Task.h"
#include "engine/scene/World.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

namespace Engine {
namespace {

// Depth first, but only unnamed children are entered. A "Bet" inside an unnamed row is found from
// the row's parent; a "Bet" inside a named "Panel" is not, and needs "Panel/Bet".
QQuickItem* FindChild(QQuickItem* parent, QStringView name) {
    for (QQuickItem* child : parent->childItems()) {
        const QString childName = child->objectName();
        if (childName == name)
            return child;
        if (QQuickItem* inner = childName.isEmpty() ? FindChild(child, name) : nullptr)
            return inner;
    }
    return nullptr;
}

// Unlike `FindChild` this enters named items too. An invisible item ends its branch, since nothing
// below it can be visible.
QQuickItem* FindActive(QQuickItem* item, const QString& name) {
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindActive(child, name))
            return found;
    }
    return nullptr;
}

Task<> DestroyLater(QQuickItem& item, double seconds) {
    co_await Seconds(seconds);
    Destroy(&item);
}

template <class Item>
Item* Require(Item* item) {
    if (!item)
        throw MissingObject("An object that the scene should provide is not set.");
    return item;
}

} // namespace

QQuickItem* TryFindItem(QQuickItem* from, const QString& path) {
    // Empty parts are skipped, so "/A//B/" is A, then B. Once a step fails, `from` stays null
    // through the rest.
    for (const QStringView name : QStringView(path).split(u'/', Qt::SkipEmptyParts)) {
        if (from)
            from = FindChild(from, name);
    }
    return from;
}

QList<QQuickItem*> NamedChildren(QQuickItem* item) {
    QList<QQuickItem*> named;
    for (QQuickItem* child : Require(item)->childItems())
        named.append(child->objectName().isEmpty() ? NamedChildren(child) : QList<QQuickItem*>{child});
    return named;
}

QQuickItem* NamedParent(const QQuickItem* item) {
    QQuickItem* parent = Require(item)->parentItem();
    return parent && parent->objectName().isEmpty() ? NamedParent(parent) : parent;
}

QString PathOf(const QQuickItem* item) {
    QStringList names;
    for (; item; item = item->parentItem()) {
        // Unnamed items are left out, as in lookups: "Main", an unnamed row and "Bet" give
        // "Main/Bet".
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.join(u'/');
}

QQuickItem* FindByName(const QString& name) {
    return FindActive(Runtime::Current().Canvas(), name);
}

void Detail::ThrowMissing(const QQuickItem* owner, const QString& path, const char* type) {
    if (!owner && path.isEmpty())
        throw MissingObject(fmt::format("No {0} in the scene.", type));
    throw MissingObject(fmt::format("No {0} at \"{1}\" below \"{2}\".", type, path, PathOf(owner)));
}

const std::vector<QObject*>& Detail::LiveComponents() {
    return World::Get().Components();
}

void SetActive(QQuickItem* item, bool active) {
    // Compares the item's own flag, so a change below an inactive parent is still recorded.
    if (IsActiveSelf(item) != active)
        World::Get().ChangeActivity(item, active);
}

bool IsActiveSelf(const QQuickItem* item) {
    return QQuickItemPrivate::get(Require(item))->explicitVisible;
}

bool IsActive(const QQuickItem* item) {
    return item && item->isVisible();
}

bool IsShown(const QQuickItem* item) {
    if (!IsActive(item))
        return false;
    // `isVisible` already accounts for the ancestors, but `opacity` is the item's own value, so
    // each ancestor is checked.
    for (; item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return false;
    }
    return true;
}

QQuickItem* Instantiate(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties) {
    QQuickItem* item = World::Get().Build(prefab, Require(parent), properties);
    World::Get().BringToLife(item);
    return item;
}

QQuickItem* Instantiate(const QUrl& file, QQuickItem* parent, const QVariantMap& properties) {
    return Instantiate(Runtime::Current().Template(file), parent, properties);
}

void Destroy(QQuickItem* item) {
    if (item)
        World::Get().Doom(item);
}

void Destroy(QQuickItem* item, double afterSeconds) {
    if (item)
        DestroyLater(*item, afterSeconds);
}

void DestroyChildren(QQuickItem* parent) {
    // Destroying only queues the child, so the list is not changed while it is walked.
    for (QQuickItem* child : Require(parent)->childItems())
        Destroy(child);
}

bool IsBeingDestroyed(const QQuickItem* item) {
    return item && (World::Get().IsDoomed(item) || IsBeingDestroyed(item->parentItem()));
}

void SetParent(QQuickItem* item, QQuickItem* parent) {
    // The QObject parent owns the item and the parent item places it in the scene; both must
    // change together.
    Require(item)->setParent(Require(parent));
    item->setParentItem(parent);
}

void SetSiblingIndex(QQuickItem* item, qsizetype index) {
    QList<QQuickItem*> others = Require(Require(item)->parentItem())->childItems();
    // Without the item itself, `index` is its final position: moving A to 1 in A, B, C puts it
    // before C, giving B, A, C.
    others.removeOne(item);
    if (others.isEmpty())
        return;
    if (index >= others.size())
        item->stackAfter(others.last());
    else
        item->stackBefore(others[std::max<qsizetype>(index, 0)]);
}

void UpdateLayouts() {
    QQuickWindowPrivate::get(Runtime::Current().Window())->polishItems();
}

} // namespace Engine
