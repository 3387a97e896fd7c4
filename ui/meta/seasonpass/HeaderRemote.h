#pragma once

#include "engine/scene/Component.h"
#include "ui/localization/format/Times.h"

namespace UI::Meta {

/// The top of the season pass page: the time left in the season, and the way to buy the pass.
class HeaderRemote : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The dot that marks a season whose pass the player has not looked at yet.
    Q_PROPERTY(QQuickItem* notifIcon MEMBER _notifIcon)

public:
    static constexpr QLatin1String lastSpSeasonPrefsKey{"LastSeasonPassSeason"};

    /// The pass of the current season is owned.
    static inline bool SeasonPassPurchased = false;
    /// Opens the purchase offer; empty while there is no header.
    static inline std::function<void()> ShowPurchasePopup;

    /// Zero until the season's end is known, and then up to an hour old. Negative when it is over or cannot be had.
    static TimeSpan SpanToEndOfSeason() { return s_spanToEndOfSeason; }

    void Render();

private:
    void Created() override;
    void Destroyed() override { ShowPurchasePopup = {}; }
    Engine::Routine FollowSeasonEnd();
    void FitBuyButton();

    static inline TimeSpan s_spanToEndOfSeason;

    QQuickItem* _notifIcon = nullptr;
    int _currentSeason = 0;
    int _lastSpSeason = 0;
    /// Until the page is first opened, there is nothing to write in a new language.
    bool _rendered = false;
};

} // namespace UI::Meta
