#pragma once

#include "proto/Messages.h"

#include <QString>
#include <QUrl>

namespace UI::Meta {

/// How one facility looks and how its bonus is written.
class StadiumFacilityType {
public:
    enum class BonusValueType { None, AddedBonusWithUnit, SlashProgressToMaxAmount };

    /// Names a facility however it is spelt: "TRAINING_GROUND", " training_ground " and "TrainingGround" are one key.
    class ComparisonKey {
    public:
        explicit ComparisonKey(const QString& id);
        explicit ComparisonKey(Proto::Settings::StadiumFacilityId id);

        bool operator==(const ComparisonKey& other) const { return _key == other._key; }
        bool operator<(const ComparisonKey& other) const { return _key < other._key; }

    private:
        QString _key;
    };

    StadiumFacilityType(const QString& id, BonusValueType bonusValueType, QString bonusUnit = {});

    const QString& Id() const { return _id; }
    const ComparisonKey& Key() const { return _key; }
    bool Matches(const ComparisonKey& key) const { return _key == key; }

    /// The edition's own picture where it has one. A card greys it while the facility is inactive.
    QUrl IconSprite() const;

    /// "15", "+15%" or "15/50".
    QString FormatBonusValue(int current, int maximum) const;

private:
    QString _id;
    ComparisonKey _key;
    BonusValueType _bonusValueType;
    QString _bonusUnit;
};

} // namespace UI::Meta
