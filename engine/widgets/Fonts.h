#pragma once

#include "engine/widgets/RichText.h"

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

    /// Exchanges digits for the forms that every label draws them in, one character for one. Null leaves them alone.
    using DigitForms = QString (*)(const QString& text);
    /// Adds to markup the invisible marks that its numbers need to read in the language's direction, such as one that
    /// keeps a sign beside its number on a right-to-left line. Null adds none.
    using NumberMarks = QString (*)(const QString& markup);

    /// What a language sets for every label at once.
    struct Look {
        QString defaultFamily;
        DigitForms digitForms = nullptr;
        NumberMarks numberMarks = nullptr;

        bool operator==(const Look&) const = default;
    };

    /// A call that changes anything tells every label once, which then parses and lays out its text again once.
    static void SetLook(const Look& look);
    static void SetDefaultFamily(const QString& family);

    static QString DefaultFamily() { return Instance()._look.defaultFamily; }
    static QString WithDigitForms(const QString& text);
    /// The characters that a label draws: the document's text with digit forms, but for its literal spans.
    static QString WithDigitForms(const RichText::Document& document);
    /// Marks everything but the literal spans, whose text a player wrote.
    static QString WithNumberMarks(const QString& markup);

    /// A font of the family (empty: the default one) that falls back to other scripts and to colour emoji.
    Q_INVOKABLE static QFont font(const QString& family, int pixelSize, int weight);

signals:
    void changed();

private:
    Fonts() = default;

    Look _look{QStringLiteral("League Spartan")};
};

} // namespace Engine
