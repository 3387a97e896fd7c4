#pragma once

#include "proto/Messages.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The match types that have a list of their own, as templates name them.
namespace UI::Match::Competition {
Q_NAMESPACE
QML_ELEMENT

enum Type {
    Upcoming = Proto::Match::MATCH_TYPE_DEFAULT,
    League = Proto::Match::LEAGUE,
    WorldCup = Proto::Match::WORLD_CUP,
    LeagueCup = Proto::Match::LEAGUE_CUP,
    SuperCup = Proto::Match::SUPER_CUP,
};
Q_ENUM_NS(Type)

} // namespace UI::Match::Competition
