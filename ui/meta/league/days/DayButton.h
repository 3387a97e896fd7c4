#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// One match day in a strip.
class DayButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool chosen MEMBER _chosen NOTIFY chosenChanged)

public:
    /// The day of the season, from 1.
    int day = 0;
    /// The place in the strip, from 0.
    int index = 0;

    void Render(const QString& text);
    void SetChosen(bool chosen);

signals:
    void chosenChanged();

private:
    void Created() override;

    void OnClick();
    bool IsCurrentDay() const;

    bool _chosen = false;
};

} // namespace UI::Meta
