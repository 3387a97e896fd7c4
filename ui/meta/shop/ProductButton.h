#pragma once

#include <QMap>
#include <QString>

namespace UI::Meta {

class ProductButton {
public:
    /// The store's product ids by key, which `Network::MyIAPManager` fills.
    static inline QMap<int, QString> Products;
};

} // namespace UI::Meta
