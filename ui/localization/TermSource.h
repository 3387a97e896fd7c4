#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace UI {

/// What the QML singleton `Terms` reads from. A binding that goes through `current` follows the language.
class TermSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::TermSource* current READ Current NOTIFY rendered)
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft NOTIFY rendered)

public:
    explicit TermSource(QObject* parent = nullptr);

    TermSource* Current() { return this; }
    bool IsRightToLeft() const;

    /// Empty for an empty key, and until the terms are loaded.
    Q_INVOKABLE QString term(const QString& key, const QVariantList& arguments) const;

signals:
    void rendered();
};

} // namespace UI
