#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI {

/// The gift inbox: fills its object with one row for each pending gift, the most urgent first.
class GiftList : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* tabPrefab MEMBER _tabPrefab)
    Q_PROPERTY(QQmlComponent* emptyPrefab MEMBER _emptyPrefab)

public:
    /// The list has just been shown.
    static inline Engine::Event<> OnNewGiftSaw;

private:
    void Created() override;

    void RenderGifts(const Proto::Gift::ListGiftResponse& list);

    QQmlComponent* _tabPrefab = nullptr;
    QQmlComponent* _emptyPrefab = nullptr;
};

} // namespace UI
