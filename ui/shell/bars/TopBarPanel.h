#pragma once

#include "engine/scene/Component.h"

#include <QString>

#include <optional>
#include <string>

namespace Engine {
class Label;
}

namespace UI {

class BarAnimation;

/// Keeps the level, energy, gems and gloves of the top bar in step with the cached profile.
class TopBarPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
    void EveryFrame() override;

    BarAnimation* _xpProgressBar = nullptr;
    BarAnimation* _energyProgressBar = nullptr;
    Engine::Label* _gemsText = nullptr;
    Engine::Label* _glovesText = nullptr;

    /// What the bar shows of the profile, and the shares and texts made of it. Parsing and formatting cost more than
    /// comparing, so they are made again only when the profile has changed.
    struct Shown {
        int level = 0;
        int energy = 0;
        int maxEnergy = 0;
        int gloves = 0;
        int gems = 0;
        std::string experience;
        std::string levelStart;
        std::string levelEnd;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> _shown;
    double _xpShare = 0;
    double _energyShare = 0;
    QString _levelText;
    QString _energyText;
    QString _glovesCount;
    QString _gemsCount;
};

} // namespace UI
