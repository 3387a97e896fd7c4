#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include <stdexcept>
#include <vector>

/// A scene object is a QQuickItem, named by its `objectName`. These are the operations on it.
namespace Engine {

/// A child, component or template that the code relies on is not in the scene.
class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The object at a path such as "RightButton/BetText" below `from`, or none. Each step finds a named child, looking
/// through unnamed items, so a scene may wrap things in layouts freely. An empty path is `from` itself.
QQuickItem* TryFindItem(QQuickItem* from, const QString& path);

/// The nearest named descendants of `item` in order, looking through unnamed items.
QList<QQuickItem*> NamedChildren(QQuickItem* item);

/// The nearest named ancestor of `item`, or none.
QQuickItem* NamedParent(const QQuickItem* item);

/// The names from the scene's root down to `item`, for messages.
QString PathOf(const QQuickItem* item);

/// The first object in tree order that is active and has that name, in any loaded scene; or none.
QQuickItem* FindByName(const QString& name);

namespace Detail {

[[noreturn]] void ThrowMissing(const QQuickItem* owner, const QString& path, const char* type);

/// Every component of the loaded scenes, in order of creation.
const std::vector<QObject*>& LiveComponents();

} // namespace Detail

/// `item` itself when it is a `T`, else its first component of that type; or none.
template <class T>
T* GetComponent(QQuickItem* item) {
    if (!item)
        return nullptr;
    if (auto* self = dynamic_cast<T*>(item))
        return self;
    for (QObject* child : item->children()) {
        if (child->isQuickItemType())
            continue;
        if (auto* component = dynamic_cast<T*>(child))
            return component;
    }
    return nullptr;
}

template <class T = QQuickItem>
T* TryFind(QQuickItem* from, const QString& path) {
    return GetComponent<T>(TryFindItem(from, path));
}

/// The object, widget or component at `path` below `from`. Throws `MissingObject`, naming the path and the owner.
template <class T = QQuickItem>
T* Find(QQuickItem* from, const QString& path = {}) {
    if (T* found = TryFind<T>(from, path))
        return found;
    Detail::ThrowMissing(from, path, T::staticMetaObject.className());
}

/// Every `T` on `item` and below it in tree order, active or not.
template <class T>
QList<T*> FindAllInChildren(QQuickItem* item) {
    QList<T*> found;
    if (T* own = GetComponent<T>(item))
        found.append(own);
    for (QQuickItem* child : item ? item->childItems() : QList<QQuickItem*>())
        found.append(FindAllInChildren<T>(child));
    return found;
}

/// The first `T` on `item` or below it, or none.
template <class T>
T* FindInChildren(QQuickItem* item) {
    return FindAllInChildren<T>(item).value(0);
}

/// The first `T` on `item` or above it, or none.
template <class T>
T* FindInParents(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (T* found = GetComponent<T>(item))
            return found;
    }
    return nullptr;
}

/// Every component of that type in the loaded scenes, active or not.
template <class T>
QList<T*> FindAllOfType() {
    QList<T*> found;
    for (QObject* component : Detail::LiveComponents()) {
        if (auto* match = qobject_cast<T*>(component))
            found.append(match);
    }
    return found;
}

/// The oldest component of that type, or none. A scene's components can all be found before the first is `Created`.
template <class T>
T* TryFindOfType() {
    for (QObject* component : Detail::LiveComponents()) {
        if (auto* match = qobject_cast<T*>(component))
            return match;
    }
    return nullptr;
}

/// As `TryFindOfType`, but throws `MissingObject`.
template <class T>
T* FindOfType() {
    if (T* found = TryFindOfType<T>())
        return found;
    Detail::ThrowMissing(nullptr, {}, T::staticMetaObject.className());
}

/// An object's own active flag is its `visible`. While it or an ancestor is inactive it is not drawn, takes no room
/// in a layout, and its components get no frames and run no routines.
void SetActive(QQuickItem* item, bool active);
bool IsActiveSelf(const QQuickItem* item);
bool IsActive(const QQuickItem* item);

/// Active, and not faded out by its own or an ancestor's opacity.
bool IsShown(const QQuickItem* item);

/// Makes an object from a template as the last child of `parent`; its components are `Created` before this returns.
/// `properties` are set on its root first. Throws `MissingObject` when there is no template or it is faulty.
QQuickItem* Instantiate(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties = {});

/// The same for a QML file, such as "qrc:/qml/Pitchhaven/Popups/InfoBoxView.qml".
QQuickItem* Instantiate(const QUrl& file, QQuickItem* parent, const QVariantMap& properties = {});

/// The same, giving the `T` on the new object's root.
template <class T, class Prefab>
T* Instantiate(const Prefab& prefab, QQuickItem* parent, const QVariantMap& properties = {}) {
    return Find<T>(Instantiate(prefab, parent, properties));
}

/// Destroys an object at the end of the frame; until then it stays a child of its parent. None is ignored.
void Destroy(QQuickItem* item);
void Destroy(QQuickItem* item, double afterSeconds);
void DestroyChildren(QQuickItem* parent);

/// Whether `Destroy` has been called on the object or an ancestor.
bool IsBeingDestroyed(const QQuickItem* item);

/// Moves an object below another parent, which owns it from then on.
void SetParent(QQuickItem* item, QQuickItem* parent);

/// The order among siblings is the order of drawing and of a layout's cells. The index is clamped.
void SetSiblingIndex(QQuickItem* item, qsizetype index);

/// Layouts arrange their children just before drawing; this does it now, for code that needs the sizes.
void UpdateLayouts();

} // namespace Engine
