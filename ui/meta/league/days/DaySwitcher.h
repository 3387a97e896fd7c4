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
    /// A `Match::Competition::Type`.
    Q_PROPERTY(int type MEMBER _type)

public:
    int Type() const { return _type; }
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
    int _type = Proto::Match::LEAGUE;
    std::vector<MatchDay> _days;
};

} // namespace UI::Meta
