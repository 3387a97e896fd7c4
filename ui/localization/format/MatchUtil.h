#pragma once

#include "proto/Messages.h"
#include "ui/localization/format/TrophyType.h"

#include <QDate>
#include <QString>

namespace UI::MatchUtil {

/// The local date of a season day, given which season day today is.
QDate GetDateFromSeasonDay(int seasonDay, int currentSeasonDay);

/// "misc.worldCup" for the name "WorldCup".
QString GetMatchTypeTermId(const QString& name);
QString GetMatchTypeTermId(Proto::Match::MatchType type);
QString GetMatchTypeTermId(TrophyType type);

/// The away side's share of a floor's power, 0…1; a half while neither side has any.
float CalculateProgressForInning(qint64 homePower, qint64 awayPower);

} // namespace UI::MatchUtil
