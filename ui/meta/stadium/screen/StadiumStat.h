#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// One facility's bonus in the stadium's summary.
class StadiumStat : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The id of a `StadiumFacilityType`.
    Q_PROPERTY(QString facilityType MEMBER _facilityType NOTIFY facilityTypeChanged)

public:
    void Render();

signals:
    void facilityTypeChanged();

private:
    QString _facilityType;
};

} // namespace UI::Meta
