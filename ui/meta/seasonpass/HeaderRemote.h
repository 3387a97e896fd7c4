#pragma once

#include "engine/scene/Component.h"
#include "ui/localization/format/Times.h"

namespace UI::Meta {

class HeaderRemote : public Engine::Component {
    Q_OBJECT

public:
    /// The pass of the current season is owned.
    static inline bool SeasonPassPurchased = false;
    /// Opens the purchase offer; empty while there is no header.
    static inline std::function<void()> ShowPurchasePopup;

    /// Zero until the season's end is known.
    static TimeSpan SpanToEndOfSeason() { return _spanToEndOfSeason; }

    void Render() { Engine::SetActive(Find("Ticket/Buy"), !SeasonPassPurchased); }

private:
    static inline TimeSpan _spanToEndOfSeason;
};

} // namespace UI::Meta
