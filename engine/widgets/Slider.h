#pragma once

#include "engine/Event.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// A value within a range. Its template supplies the track and the handle, and calls `moveTo`.
class Slider : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ Value WRITE SetValueWithoutNotify NOTIFY valueChanged)
    Q_PROPERTY(double from MEMBER _from NOTIFY rangeChanged)
    Q_PROPERTY(double to MEMBER _to NOTIFY rangeChanged)
    Q_PROPERTY(bool wholeNumbers MEMBER _wholeNumbers NOTIFY rangeChanged)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    /// Raised for the player's changes and for `SetValue`.
    Event<double> OnValueChanged;

    double Value() const;
    void SetValue(double value);
    void SetValueWithoutNotify(double value);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    Q_INVOKABLE void moveTo(double value);

signals:
    void valueChanged();
    void rangeChanged();
    void interactableChanged();

private:
    double _value = 0;
    double _from = 0;
    double _to = 1;
    bool _wholeNumbers = false;
    bool _interactable = true;
};

} // namespace Engine
