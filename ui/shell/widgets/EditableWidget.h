#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Shows a pencil on a field, dropdown or button while it can be changed and nobody is typing in it.
class EditableWidget : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* editableComponent READ EditableComponent WRITE SetEditableComponent)
    Q_PROPERTY(QQuickItem* editIcon READ EditIcon WRITE SetEditIcon)
    Q_PROPERTY(bool makeReadOnly MEMBER _makeReadOnly)

public:
    QQuickItem* EditableComponent() const { return _editableComponent; }
    void SetEditableComponent(QQuickItem* control) { _editableComponent = control; }
    QQuickItem* EditIcon() const { return _editIcon; }
    void SetEditIcon(QQuickItem* icon) { _editIcon = icon; }

private:
    void Created() override { WantAfterFrame(); }
    void AfterFrame() override;

    QPointer<QQuickItem> _editableComponent;
    QPointer<QQuickItem> _editIcon;
    bool _makeReadOnly = false;
};

} // namespace UI
