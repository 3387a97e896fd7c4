#pragma once

#include "ui/meta/league/table/TableLeague.h"

namespace UI::Meta {

/// The ice-hockey row, whose advancing places each have a background of their own, in two halves.
class TableLeagueDrovaline : public UI::Meta::TableLeague {
    Q_OBJECT
    QML_ELEMENT
    /// The first three places, and one for all below.
    Q_PROPERTY(QList<QUrl> leftBcgs MEMBER _leftBcgs)
    /// The first three places; below them the template's plain picture is tinted.
    Q_PROPERTY(QList<QUrl> rightBcgs MEMBER _rightBcgs)

private:
    void RenderBcg() override;

    QList<QUrl> _leftBcgs;
    QList<QUrl> _rightBcgs;
};

} // namespace UI::Meta
