#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Engine {

/// The typeface of every label and text field that names none of its own.
class Fonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString defaultFamily READ DefaultFamily NOTIFY changed)

public:
    static Fonts& Instance();
    static Fonts* create(QQmlEngine*, QJSEngine*);

    static QString DefaultFamily() { return Instance()._defaultFamily; }
    static void SetDefaultFamily(const QString& family);

    /// Exchanges digits for the forms that every label draws them in, one character for one. Null leaves them alone.
    using DigitForms = QString (*)(const QString& text);
    static void SetDigitForms(DigitForms forms);
    static QString WithDigitForms(const QString& text);

    /// Adds to markup the invisible marks that its numbers need to read in the language's direction, such as one that
    /// keeps a sign beside its number on a right-to-left line. Null adds none.
    using NumberMarks = QString (*)(const QString& markup);
    static void SetNumberMarks(NumberMarks marks);
    static QString WithNumberMarks(const QString& markup);

    /// A font of the family (empty: the default one) that falls back to other scripts and to colour emoji.
    Q_INVOKABLE static QFont font(const QString& family, int pixelSize, int weight);

signals:
    void changed();

private:
    Fonts() = default;

    QString _defaultFamily = QStringLiteral("League Spartan");
    DigitForms _digitForms = nullptr;
    NumberMarks _numberMarks = nullptr;
};

} // namespace Engine
