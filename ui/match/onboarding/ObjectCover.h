#pragma once

#include "engine/scene/Component.h"

namespace UI::Onboarding {

/// Lays its object over the active object of another name, wherever in the scene that stands.
class ObjectCover : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString targetName MEMBER _targetName NOTIFY targetNameChanged)
    /// False while there is no such object.
    Q_PROPERTY(bool covering MEMBER _covering NOTIFY coveringChanged)

signals:
    void targetNameChanged();
    void coveringChanged();

private:
    void Created() override { WantAfterFrame(); }
    void AfterFrame() override;

    QString _targetName;
    QPointer<QQuickItem> _target;
    bool _covering = false;
};

} // namespace UI::Onboarding
