#pragma once

#include "engine/Event.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/RasterItem.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextBlock.h"

namespace Engine {

/// Rich text. What does not fit the label's size shrinks, down to `minimumScale`, and is then cut with an ellipsis.
class Label : public Engine::RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString plainText READ PlainText WRITE SetPlainText NOTIFY textChanged)
    Q_PROPERTY(double fontSize READ FontSize WRITE SetFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QString fontFamily READ FontFamily WRITE SetFontFamily NOTIFY formatChanged)
    Q_PROPERTY(int weight READ Weight WRITE SetWeight NOTIFY formatChanged)
    Q_PROPERTY(bool wrap MEMBER _wrap NOTIFY formatChanged)
    Q_PROPERTY(bool uppercase MEMBER _uppercase NOTIFY formatChanged)
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft WRITE SetRightToLeft NOTIFY formatChanged)
    Q_PROPERTY(double lineHeight MEMBER _lineHeight NOTIFY formatChanged)
    Q_PROPERTY(int horizontalAlignment READ HorizontalAlignment WRITE SetHorizontalAlignment NOTIFY formatChanged)
    Q_PROPERTY(int verticalAlignment MEMBER _verticalAlignment NOTIFY formatChanged)
    Q_PROPERTY(double minimumScale MEMBER _minimumScale NOTIFY formatChanged)
    Q_PROPERTY(double outline MEMBER _outline NOTIFY formatChanged)
    Q_PROPERTY(double shadow MEMBER _shadow NOTIFY formatChanged)
    Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY formatChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);

    /// Carries the address of the `link` tag that was tapped. The label itself never opens it.
    Event<QString> OnLinkClicked;

    /// The markup, as it was set.
    QString Text() const { return _text; }
    void SetText(const QString& markup);
    /// The characters that a player reads: no tags, no sprites.
    QString PlainText() const;
    /// The characters as they are drawn: the game's digits in the language's forms, a player's as they were written.
    QString DrawnText() const { return Fonts::WithDigitForms(_document); }
    /// For text that a player or the server wrote.
    void SetPlainText(const QString& text) { SetText(RichText::Literal(text)); }

    double FontSize() const { return _fontSize; }
    void SetFontSize(double size);
    /// Empty: the default family.
    QString FontFamily() const { return _fontFamily; }
    void SetFontFamily(const QString& family);
    /// A `QFont::Weight`.
    int Weight() const { return _weight; }
    void SetWeight(int weight);
    /// Off, each paragraph runs in the direction of its first letter.
    bool IsRightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool rightToLeft);
    int HorizontalAlignment() const { return _horizontalAlignment; }
    void SetHorizontalAlignment(int alignment);

    /// The text's size before any shrinking, up to date even while the label is inactive.
    double PreferredWidth();
    double PreferredHeight();
    /// Whether the end of the text is cut off at the label's present size.
    bool IsElided();
    /// Where the drawn characters `from` .. `from + length` of `DrawnText` stand in the label, as it is now fitted.
    QRectF DrawnBox(int from, int length);
    /// The address of the link at a point of the label; empty where there is none.
    QString LinkAt(const QPointF& point);

signals:
    void textChanged();
    void fontSizeChanged();
    void formatChanged();

private:
    Raster Paint(double pixelsPerUnit) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void Parse();
    void Reformat();
    void MeasureIfActive();
    void Measure();
    void MeasureHeight();
    TextBlock::Format Format() const;
    QRectF TextArea() const;
    TextBlock FittedBlock() const;

    QString _text;
    /// The markup with the language's number marks, as it is laid out.
    RichText::Document _document;
    bool _marked = false;
    QColor _outlineColor = Qt::black;
    QString _fontFamily;
    double _fontSize = 36;
    int _weight = QFont::Bold;
    int _horizontalAlignment = Qt::AlignLeft;
    int _verticalAlignment = Qt::AlignVCenter;
    double _lineHeight = 1.2;
    double _minimumScale = 0.6;
    double _outline = 0;
    double _shadow = 0;
    bool _wrap = false;
    bool _uppercase = false;
    bool _rightToLeft = false;
    bool _measured = false;
    QSizeF _natural; ///< Of the text when it neither wraps nor shrinks.
    QString _pressedLink;
};

} // namespace Engine
