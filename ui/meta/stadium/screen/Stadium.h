#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <array>
#include <map>

namespace UI {
class Screen;
}

namespace UI::Meta {

class StadiumFacility;

/// The stadium page: a summary and one card per facility. The cards exist only while the team screen is shown.
class Stadium : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* summary MEMBER _summary)
    Q_PROPERTY(QQuickItem* stadiumFacilitiesContent MEMBER _stadiumFacilitiesContent)
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER _cardTemplate)

public:
    /// The facilities that are shown, in their order.
    static constexpr std::array FACILILTIES_BY_ID_SORT_PATTERN{
        Proto::Settings::PLAYGROUND, Proto::Settings::TRANSPORT,   Proto::Settings::TRAINING_GROUND,
        Proto::Settings::MARKETING,  Proto::Settings::MAINTENANCE, Proto::Settings::STAFF,
        Proto::Settings::SPONSORS};

    /// Shows the cached own team's stadium.
    void Render();

private:
    void Created() override;
    void Screen_OnScreenShow(Screen* shown);
    void OnTeamUpdated();
    Engine::Routine RenderCardByCard();
    void RenderSummary();
    void RenderFacility(Proto::Settings::StadiumFacilityId id);
    void DestroyFacilities();

    QQuickItem* _summary = nullptr;
    QQuickItem* _stadiumFacilitiesContent = nullptr;
    QQmlComponent* _cardTemplate = nullptr;
    std::map<Proto::Settings::StadiumFacilityId, StadiumFacility*> _facilities;
    Engine::RoutineHandle _building;
    bool _onTeamScreen = false;
};

} // namespace UI::Meta
