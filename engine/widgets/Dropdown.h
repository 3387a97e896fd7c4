#pragma once

#include "engine/widgets/Button.h"

#include <QUrl>

namespace Engine {

struct DropdownOption {
    Q_GADGET
    QML_VALUE_TYPE(dropdownOption)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QUrl picture MEMBER picture)

public:
    QString text; ///< Shown as it stands, never as markup.
    QUrl picture = {};
};

/// One choice out of a list that a tap opens. Its template shows the list while `open`, and calls `choose`.
class Dropdown : public Engine::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ Count NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value WRITE SetValueWithoutNotify NOTIFY valueChanged)
    Q_PROPERTY(Engine::DropdownOption current READ Current NOTIFY valueChanged)
    Q_PROPERTY(bool open READ IsOpen WRITE SetOpen NOTIFY openChanged)
    Q_PROPERTY(QQuickItem* overlay READ Overlay NOTIFY openChanged)

public:
    explicit Dropdown(QQuickItem* parent = nullptr);
    ~Dropdown() override;

    /// Raised for the player's changes and for `SetValue`.
    Event<int> OnValueChanged;
    Event<bool> OnOpenChanged;

    const QList<DropdownOption>& Options() const { return _options; }
    /// Changing the options closes the list and raises no change of value.
    void SetOptions(const QList<DropdownOption>& options);
    void SetOptions(const QStringList& texts);
    int Count() const { return int(_options.size()); }

    /// The chosen option's index, kept within the list; 0 when there are no options.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Leaves nothing chosen: the value is -1 until the next choice or change of options.
    void ClearValue();
    DropdownOption Current() const { return option(_value); }

    bool IsOpen() const { return _open; }
    void SetOpen(bool open);
    /// The item above all others in which the open list stands.
    QQuickItem* Overlay() const;
    void Click() override;

    Q_INVOKABLE Engine::DropdownOption option(int index) const { return _options.value(index); }
    Q_INVOKABLE void choose(int index);

signals:
    void optionsChanged();
    void valueChanged();
    void openChanged();

private:
    int Clamped(int index) const;

    QList<DropdownOption> _options;
    int _value = 0;
    bool _open = false;
};

} // namespace Engine
