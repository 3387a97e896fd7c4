/*
 * Turns season days into dates, kinds of match into term ids and two powers into a share. Both
 * enum overloads find a name for their value and hand it to the string overload, which alone sets
 * the form of the id.
 */
#include "ui/localization/format/MatchUtil.h"

#include "engine/time/WallClock.h"
#include "proto/EnumNames.h"

#include <QMetaEnum>

#include <algorithm>

namespace UI::MatchUtil {
namespace {

constexpr int kLastSeasonDay = 17;
constexpr float kEven = 0.5F;

} // namespace

QDate GetDateFromSeasonDay(int seasonDay, int currentSeasonDay) {
    const QDate today = Engine::WallClock::Now().toLocalTime().date();
    // Only the current day is clamped: 20 counts as 17. With season day 5 and current day 3 the
    // result is two days from today.
    return today.addDays(qint64{seasonDay} - std::clamp(currentSeasonDay, 0, kLastSeasonDay));
}

QString GetMatchTypeTermId(const QString& name) {
    return QStringLiteral("misc.") + name.left(1).toLower() + name.mid(1);
}

QString GetMatchTypeTermId(Proto::Match::MatchType type) {
    // A newer server may name a kind of match that this client has no word for.
    const auto known = Proto::Match::MatchType_IsValid(type) ? type : Proto::Match::MATCH_TYPE_DEFAULT;
    return GetMatchTypeTermId(QString::fromStdString(Proto::NameInCode(known)));
}

QString GetMatchTypeTermId(TrophyType type) {
    return GetMatchTypeTermId(
        QString::fromLatin1(QMetaEnum::fromType<TrophyType>().valueToKey(static_cast<int>(type))));
}

float CalculateProgressForInning(qint64 homePower, qint64 awayPower) {
    // Negative powers count as zero, which keeps the share within 0…1; 300 against 100 gives 0.25.
    const auto home = static_cast<double>(std::max<qint64>(homePower, 0));
    const auto away = static_cast<double>(std::max<qint64>(awayPower, 0));
    return home + away == 0 ? kEven : static_cast<float>(away / (home + away));
}

} // namespace UI::MatchUtil
