#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Dropdown;
}

namespace UI::Meta {

/// The form with which a player founds a team.
class TeamCreator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// These keep their places among the sorted regions.
    static inline const QStringList SORT_EXCLUDED_COUNTRIES{"International"};

private:
    void Created() override;
    void FirstFrame() override;
    void Enabled() override;

    void SetTeamName(const QString& teamName) { _teamName = teamName; }
    void SetTeamDescription(const QString& description) { _teamDescription = description; }
    void SetTeamRegion(int index);
    void Submit();

    void ShowError(const QString& error);
    Engine::Routine AnimateError();
    void PoseError(int step);

    Engine::Dropdown* _regionDropdown = nullptr;
    QString _teamName;
    QString _teamDescription;
    QString _region;
    int _teamCost = 0;
    bool _animated = false;
};

} // namespace UI::Meta
