#pragma once

#include <QString>
#include <QUrl>

namespace App {

struct Country {
    QString Code; ///< ISO 3166-1 alpha-3, in capitals.
    QUrl SquareFlag;
    QUrl RoundFlag; ///< For a picture with `round` set, which cuts the circle out.
};

} // namespace App
