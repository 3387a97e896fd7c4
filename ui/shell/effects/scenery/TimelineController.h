/*
 * Holds two lists filled by a template and lets a timeline act on each with one call. Objects in
 * one list are only hidden and those in the other only shown, so neither call undoes the other
 * unless an object is in both.
 */
#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/effects/scenery/ObjectList.h"

namespace UI {

/// Shows and hides objects at a timeline's signals.
class TimelineController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> enableObjects READ EnabledList)
    Q_PROPERTY(QQmlListProperty<QQuickItem> disabledObjects READ DisabledList)

public:
    /// Shows the `disabledObjects`.
    Q_INVOKABLE void EnableObjects() { _disabledObjects.SetActive(true); }
    /// Hides the `enableObjects`.
    Q_INVOKABLE void DisableObjects() { _enableObjects.SetActive(false); }

private:
    QQmlListProperty<QQuickItem> EnabledList() { return _enableObjects.Property(this); }
    QQmlListProperty<QQuickItem> DisabledList() { return _disabledObjects.Property(this); }

    // Nothing here sets a starting state, so these objects must begin active for the hiding to
    // show.
    ObjectList _enableObjects;
    ObjectList _disabledObjects;
};

} // namespace UI
