#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace UI {

/// The addresses of the common icons and of the running edition's art. Templates reach them through `Theme`.
class KitAssets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The edition's name in lower case.
    Q_PROPERTY(QString edition READ Edition CONSTANT)

public:
    static QString Edition();

    /// Empty for an empty name.
    Q_INVOKABLE static QUrl icon(const QString& name);
    /// The edition's own picture of that name, or else the one that all editions share.
    Q_INVOKABLE static QUrl art(const QString& name);
};

} // namespace UI
