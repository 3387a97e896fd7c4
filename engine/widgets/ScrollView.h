#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// Scrolls its `content` inside its `viewport`, a Flickable that the template supplies.
class ScrollView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* viewport READ Viewport WRITE SetViewport NOTIFY viewportChanged)
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY contentChanged)

public:
    using QQuickItem::QQuickItem;

    QQuickItem* Viewport() const { return _viewport; }
    void SetViewport(QQuickItem* viewport);
    /// The parent of the rows. Its size is what there is to scroll.
    QQuickItem* Content() const { return _content; }
    void SetContent(QQuickItem* content);

    /// How far the content is scrolled from its left and top edges. Setting it lays out new rows first, stops any
    /// movement and stays within the content.
    QPointF Offset() const;
    void SetOffset(const QPointF& offset);

    /// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
    QPointF NormalizedPosition() const;
    void SetNormalizedPosition(const QPointF& position);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    void ScrollToBottom() { SetNormalizedPosition({0, 0}); }
    /// Brings an item of the content as near to the viewport's middle as the content allows.
    void CenterOn(const QQuickItem* item);

signals:
    void viewportChanged();
    void contentChanged();

private:
    void Attach();
    void FollowContentSize();
    QSizeF Range() const;

    QPointer<QQuickItem> _viewport;
    QPointer<QQuickItem> _content;
};

} // namespace Engine
