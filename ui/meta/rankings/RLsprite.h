#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace UI::Meta {

/// The right and left halves of a medal background.
class RLsprite : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl right MEMBER R)
    Q_PROPERTY(QUrl left MEMBER L)

public:
    QUrl R;
    QUrl L;

    bool IsEmpty() const { return R.isEmpty() && L.isEmpty(); }
};

} // namespace UI::Meta
