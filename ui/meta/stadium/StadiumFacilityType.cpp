/*
 * Normalises facility ids for comparison, finds a facility's picture and formats its bonus.
 */
#include "ui/meta/stadium/StadiumFacilityType.h"

#include "config/GameConfig.h"
#include "proto/EnumNames.h"

#include <QFile>

#include <stdexcept>

namespace UI::Meta {

StadiumFacilityType::ComparisonKey::ComparisonKey(const QString& id) : _key(id.trimmed().remove('_').toLower()) {}

// Goes through the text constructor, so enum values and written ids are normalised alike.
StadiumFacilityType::ComparisonKey::ComparisonKey(Proto::Settings::StadiumFacilityId id)
    : ComparisonKey(QString::fromStdString(Proto::NameInCode(id))) {}

StadiumFacilityType::StadiumFacilityType(const QString& id, BonusValueType bonusValueType, QString bonusUnit)
    : _id(id), _key(id), _bonusValueType(bonusValueType), _bonusUnit(std::move(bonusUnit)) {}

QUrl StadiumFacilityType::IconSprite() const {
    const QString folder = QStringLiteral(":/qml/Pitchhaven/Stadium/art/");
    const QString own = folder + Config::EditionName(Config::GameConfig::Edition()).toLower() + '/' + _id + ".svg";
    // The file check needs the ":/" path, while a URL needs "qrc:/", hence the prefix added only
    // here. The shared picture is the fallback and is not checked.
    return QUrl("qrc" + (QFile::exists(own) ? own : folder + _id + ".svg"));
}

QString StadiumFacilityType::FormatBonusValue(int current, int maximum) const {
    switch (_bonusValueType) {
    case BonusValueType::None:
        return QString::number(current);
    case BonusValueType::AddedBonusWithUnit:
        return '+' + QString::number(current) + _bonusUnit;
    case BonusValueType::SlashProgressToMaxAmount:
        return QStringLiteral("%1/%2").arg(current).arg(maximum);
    }
    // Each named type returns above, so this is reached only by a value outside the enumeration.
    throw std::out_of_range("Unknown bonus value type");
}

} // namespace UI::Meta
