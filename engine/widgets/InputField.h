#pragma once

#include "engine/Event.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// A text that the player edits. Its template supplies the `editor`, a TextInput, and shows the placeholder.
class InputField : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* editor READ Editor WRITE SetEditor NOTIFY editorChanged)
    Q_PROPERTY(QString text READ Text WRITE SetTextWithoutNotify NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ Placeholder WRITE SetPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(QColor placeholderColor READ PlaceholderColor WRITE SetPlaceholderColor NOTIFY placeholderChanged)
    Q_PROPERTY(int characterLimit READ CharacterLimit WRITE SetCharacterLimit NOTIFY characterLimitChanged)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool editing READ IsEditing NOTIFY editingChanged)

public:
    using QQuickItem::QQuickItem;
    ~InputField() override;

    /// Raised for the player's changes and for `SetText`.
    Event<QString> OnValueChanged;
    /// The field took the keyboard.
    Event<> OnSelect;
    /// Return was pressed. Editing ends right after.
    Event<QString> OnSubmit;
    /// The field gave the keyboard up: by Return, by a press elsewhere, or by being hidden.
    Event<QString> OnEndEdit;

    QString Text() const { return _text; }
    void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text);

    QString Placeholder() const { return _placeholder; }
    void SetPlaceholder(const QString& placeholder);
    QColor PlaceholderColor() const { return _placeholderColor; }
    void SetPlaceholderColor(const QColor& color);

    /// In UTF-16 units; 0: no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    bool IsEditing() const { return _editing; }
    void EndEditing();

    QQuickItem* Editor() const { return _editor; }
    void SetEditor(QQuickItem* editor);

signals:
    void editorChanged();
    void textChanged();
    void placeholderChanged();
    void characterLimitChanged();
    void interactableChanged();
    void editingChanged();

private slots:
    void TakeEditedText();
    void Submit();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void FollowFocus(bool focused);

    QPointer<QQuickItem> _editor;
    QString _text;
    QString _placeholder;
    QColor _placeholderColor = Qt::gray;
    int _characterLimit = 0;
    bool _interactable = true;
    bool _editing = false;
};

} // namespace Engine
