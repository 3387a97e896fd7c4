#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

class DayButton;

/// Fills a strip's content with a button for each match day of its competition, and labels them.
class DaySwitcher : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* dayTemplate MEMBER _dayTemplate)
    Q_PROPERTY(UI::Meta::DaySwitcher::Competition type MEMBER _type)

public:
    /// The match types that are played over several days, as templates name them.
    enum Competition {
        League = Proto::Match::LEAGUE,
        WorldCup = Proto::Match::WORLD_CUP,
        LeagueCup = Proto::Match::LEAGUE_CUP,
    };
    Q_ENUM(Competition)

    Competition Type() const { return _type; }
    void RenderLeagueDays();

private:
    struct MatchDay {
        DayButton* button;
        /// Empty for a league day.
        QString roundTerm;
    };

    void Created() override;

    template <typename CupSettings>
    void AddRounds(const CupSettings& cup);
    void AddDay(int day, const QString& roundTerm = {});

    QQmlComponent* _dayTemplate = nullptr;
    Competition _type = League;
    std::vector<MatchDay> _days;
};

} // namespace UI::Meta
