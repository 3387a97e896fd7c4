#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The competitions whose trophies a profile shows; `TrophyType.WorldCup` in QML.
namespace UI::Trophies {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrophyType)

enum class TrophyType { Unknown, SuperCup, WorldCup, TalsenaCup, LeagueCup, League };
Q_ENUM_NS(TrophyType)

} // namespace UI::Trophies

namespace UI {
using Trophies::TrophyType;
}
