/*
 * Declares a tab without public methods of its own: the profile-loaded event, subscribed to in
 * Created, drives its drawing.
 */
#pragma once

#include "ui/meta/profile/IPlayerProfile.h"
#include "ui/meta/profile/tab/TrophySlot.h"

namespace Engine {
class ScrollView;
}

namespace UI::Meta {

/// Shows the profile that the state has loaded, the player's own or another's: jersey, team, statistics and trophies.
class ProfileTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    using TrophyCounts = google::protobuf::Map<std::string, std::int32_t>;

    void Created() override;
    void FirstFrame() override;

    void FollowBackButton();
    void OnProfileLoaded(const PlayerProfilePtr& profile);
    void RenderPlayer(const IPlayerProfile& profile);
    void RenderStats(const Proto::Profile::ProfileStatsMessage& stats);
    void RenderTrophies(const TrophyCounts& counts, TrophySlot::TrophySlotType colour, const QString& totalLabel);
    void FetchTeam(const QString& teamId);
    void RenderTeam(const Proto::Team::GetTeamResponse& team);
    void SetText(const QString& label, const QString& markup) const;

    Engine::ScrollView* _scrollView = nullptr;
    QQuickItem* _content = nullptr;
    QQuickItem* TeamInfoHolder = nullptr;
    // Collected once in Created, so a slot added to the content later would not be filled.
    QList<TrophySlot*> TrophySlots;
    // Team of the profile shown last, empty if it has none. FetchTeam compares it with the id of
    // each reply to drop late ones.
    QString _teamId;
};

} // namespace UI::Meta
