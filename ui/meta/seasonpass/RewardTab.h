#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// One level of the season pass's reward track.
class RewardTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sprGold MEMBER _sprGold)
    Q_PROPERTY(QUrl sprLock MEMBER _sprLock)

public:
    /// Without a type there is no reward.
    struct Reward {
        int value = 0;
        QString type;
    };

    /// The markup of a reward whose `type` is named as on the wire, such as "SP_ENERGY_CAP".
    static QString GenerateRewardText(int reward, const QString& type, bool grayed, Qt::AlignmentFlag alignment);
    static QString GenerateRewardText(int reward, const QString& type, Qt::AlignmentFlag alignment) {
        return GenerateRewardText(reward, type, false, alignment);
    }

    /// These take effect in `Render`.
    bool PremiumLocked = false;
    bool CompletedFree = false;
    bool CompletedPremium = false;
    bool LastCompleted = false;

    bool Compleded() const { return _completed; }
    void SetCompleded(bool completed);
    void SetOrder(int order);
    void SetQuestPoints(int points);

    virtual void Render(const Reward& free, const Reward& premium, bool dark);

protected:
    void Created() override;

private:
    QUrl _sprGold;
    QUrl _sprLock;
    QUrl _sprSilver;
    QUrl _sprChecked;
    bool _completed = false;
};

} // namespace UI::Meta
