#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <QPointer>
#include <QQuickItem>

namespace UI {

/// The gift inbox: fills its object with one row for each pending gift, the most urgent first.
class GiftList : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* tabPrefab MEMBER _tabPrefab)
    Q_PROPERTY(QQmlComponent* emptyPrefab MEMBER _emptyPrefab)
    /// What a claim gave, shown where its claim button stood; it takes the text of the button's label.
    Q_PROPERTY(QQmlComponent* claimedPrefab MEMBER _claimedPrefab)
    /// The layer over the list that holds those answers, so that they outlast their rows.
    Q_PROPERTY(QQuickItem* answers MEMBER _answers)

public:
    /// The list has just been shown.
    static inline Engine::Event<> OnNewGiftSaw;

    /// Where the answer to a claim made with `button` stands, on the layer that outlasts the button's row.
    QPointF AnswerPlace(const QQuickItem* button) const;
    /// Shows what a granted claim gave at `place`.
    void ShowClaimed(QPointF place, const QString& reward);

private:
    void Created() override;

    void RenderGifts(const Proto::Gift::ListGiftResponse& list);

    QQmlComponent* _tabPrefab = nullptr;
    QQmlComponent* _emptyPrefab = nullptr;
    QQmlComponent* _claimedPrefab = nullptr;
    QPointer<QQuickItem> _answers;
};

} // namespace UI
