#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// Attached to an item: `Presence.shown` says whether the player can see it, through every ancestor's opacity.
/// Screens are hidden by opacity, so an endless animation must run only while it is true.
class Presence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presence is an attached property")
    QML_ATTACHED(Engine::Presence)
    Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)

public:
    explicit Presence(QQuickItem* item);

    static Presence* qmlAttachedProperties(QObject* object);

    /// The one `Presence` of an item. It follows that of the item's parent.
    static Presence* Of(QQuickItem* item);

    bool Shown() const { return _shown; }

signals:
    void shownChanged();

private:
    void FollowParent();
    void Refresh();

    QQuickItem* _item;
    QPointer<Presence> _above;
    bool _shown = false;
};

} // namespace Engine
