/*
 * Mirrors text between the field and a QML editor item, and turns the editor's signals into
 * events. Typing goes through `SetText` just as code does, so the character limit holds for both
 * and the cut text is written back to the editor. `EndEditing` merely drops the focus;
 * `FollowFocus` then updates the state and raises `OnEndEdit`.
 */
#include "engine/widgets/InputField.h"

#include "engine/Guard.h"

#include <QQuickWindow>

namespace Engine {

InputField::~InputField() {
    // The editor may lose focus while the base destructor runs, when the members that
    // `FollowFocus` uses are already gone.
    if (_editor)
        disconnect(_editor, nullptr, this, nullptr);
}

void InputField::SetEditor(QQuickItem* editor) {
    if (_editor)
        disconnect(_editor, nullptr, this, nullptr);
    _editor = editor;
    if (editor) {
        editor->setProperty("text", _text);
        // TextInput's class is not public, so its own signals can only be named.
        connect(editor, SIGNAL(textEdited()), this, SLOT(TakeEditedText()));
        connect(editor, SIGNAL(accepted()), this, SLOT(Submit()));
        connect(editor, &QQuickItem::activeFocusChanged, this, &InputField::FollowFocus);
    }
    emit editorChanged();
}

void InputField::SetText(const QString& text) {
    const QString before = _text;
    SetTextWithoutNotify(text);
    // Compares what was kept, not what was passed: with a limit of 3 and "abc" held, "abcd" is cut
    // to "abc" and raises nothing.
    if (_text != before)
        OnValueChanged.Raise(Text());
}

void InputField::SetTextWithoutNotify(const QString& text) {
    QString kept = _characterLimit > 0 ? text.left(_characterLimit) : text;
    // The limit can split a surrogate pair. With a limit of 1, a lone emoji leaves an empty text
    // rather than half a character.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    if (_editor && _editor->property("text") != kept)
        _editor->setProperty("text", kept);
    if (std::exchange(_text, kept) != kept)
        emit textChanged();
}

void InputField::SetPlaceholder(const QString& placeholder) {
    if (std::exchange(_placeholder, placeholder) != placeholder)
        emit placeholderChanged();
}

void InputField::SetPlaceholderColor(const QColor& color) {
    if (std::exchange(_placeholderColor, color) != color)
        emit placeholderChanged();
}

void InputField::SetCharacterLimit(int limit) {
    if (std::exchange(_characterLimit, limit) == limit)
        return;
    // Cuts the text already held to the new limit, without raising `OnValueChanged`.
    SetTextWithoutNotify(Text());
    emit characterLimitChanged();
}

void InputField::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable)
        return;
    if (!interactable)
        EndEditing();
    emit interactableChanged();
}

void InputField::EndEditing() {
    if (_editor)
        _editor->setFocus(false);
}

void InputField::TakeEditedText() {
    Guard([this] { SetText(_editor->property("text").toString()); });
}

void InputField::Submit() {
    Guard([this] { OnSubmit.Raise(Text()); });
    // Comes after the event, so `OnSubmit` handlers run before `OnEndEdit` is raised.
    EndEditing();
}

void InputField::FollowFocus(bool focused) {
    if (std::exchange(_editing, focused) == focused)
        return;
    emit editingChanged();
    // The filter sits on the window, since a press outside the field would not reach the field
    // itself.
    if (window() && focused)
        window()->installEventFilter(this);
    else if (window())
        window()->removeEventFilter(this);
    Guard([&] { focused ? OnSelect.Raise() : OnEndEdit.Raise(Text()); });
}

bool InputField::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        const auto& points = static_cast<QPointerEvent*>(event)->points();
        if (!points.isEmpty() && !contains(mapFromScene(points.first().scenePosition())))
            EndEditing();
    }
    // The press is just watched, so it still reaches the item under it.
    return false;
}

void InputField::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue)
        EndEditing();
}

} // namespace Engine
