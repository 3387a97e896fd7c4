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
    Q_PROPERTY(QString defaultFamily READ DefaultFamily NOTIFY defaultFamilyChanged)

public:
    static Fonts& Instance();
    static Fonts* create(QQmlEngine*, QJSEngine*);

    static QString DefaultFamily() { return Instance()._defaultFamily; }
    static void SetDefaultFamily(const QString& family);

    /// A font of the family (empty: the default one) that falls back to other scripts and to colour emoji.
    Q_INVOKABLE static QFont font(const QString& family, int pixelSize, int weight);

signals:
    void defaultFamilyChanged();

private:
    Fonts() = default;

    QString _defaultFamily = QStringLiteral("League Spartan");
};

} // namespace Engine
