#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// One level of the season pass's reward track.
class RewardTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The markup of a reward whose `type` is named as on the wire, such as "SP_ENERGY_CAP".
    static QString GenerateRewardText(int reward, const QString& type, bool grayed, Qt::AlignmentFlag alignment);
    static QString GenerateRewardText(int reward, const QString& type, Qt::AlignmentFlag alignment) {
        return GenerateRewardText(reward, type, false, alignment);
    }
};

} // namespace UI::Meta
