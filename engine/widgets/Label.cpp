/*
 * Parses markup into a document, measures it for the item's implicit size, and paints it shrunk or
 * cut to fit. New text is parsed again, while a new format just goes through `Reformat`, which
 * drops the measurement and asks for a repaint. Measuring waits until the item is complete and
 * visible, or until a getter such as `PreferredWidth` needs it. Painting and link lookup both lay
 * out through `FittedBlock`, so a click is tested against the layout that is drawn.
 */
#include "engine/widgets/Label.h"

#include "engine/Guard.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/PictureCache.h"
#include "engine/widgets/RasterCache.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr double kSmallestFontSize = 1;
constexpr double kShrinkStep = 0.93;
/// A shrunken label's scale is a whole number of these, so that counters whose width changes with every digit take
/// few sizes, and each size's glyph edges are painted once.
constexpr double kScaleSteps = 64;
/// Layouts round sizes, which must not make a label shrink or wrap.
constexpr double kSlack = 1;
constexpr QStringView kEllipsis = u"\u2026";

// A single line is judged by its width alone: one that is taller than its box is neither shrunk
// nor cut. Height counts from the second line on.
bool Fits(const TextBlock& block, const QSizeF& room) {
    return block.Size().width() <= room.width() + kSlack &&
           (block.LineCount() <= 1 || block.Size().height() <= room.height() + kSlack);
}

/// The document cut at or before `length`, never inside a character, and ended with an ellipsis.
RichText::Document Elided(const RichText::Document& document, int length) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, document.text.left(length + 2));
    // If `length` falls inside a character, the cut moves back to its start: for an emoji of two
    // units at the beginning, a length of 1 becomes 0.
    characters.setPosition(length);
    RichText::Document cut = document.Left(characters.isAtBoundary() ? length : int(characters.toPreviousBoundary()));
    const RichText::Style style = cut.spans.empty() ? RichText::Style{} : cut.spans.back().style;
    // The ellipsis looks like the text before it. After a sprite it takes the plain style, as the
    // sprite's would make it part of a picture.
    cut.Append(kEllipsis, style.sprite.isEmpty() ? style : RichText::Style{});
    return cut;
}

} // namespace

Label::Label(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &Label::fontSizeChanged, this, &Label::Reformat);
    connect(this, &Label::formatChanged, this, &Label::Reformat);
    connect(&Fonts::Instance(), &Fonts::changed, this, [this] {
        // Number marks go in before parsing, so a new look needs a new parse and not just a new
        // layout.
        Parse();
        Reformat();
    });
}

void Label::SetText(const QString& markup) {
    if (std::exchange(_text, markup) == markup)
        return;
    Parse();
    Reformat();
    emit textChanged();
}

QString Label::PlainText() const {
    // The marks are for the layout alone; a copied text carries none.
    return (_marked ? RichText::Parse(_text) : _document).TextWithoutSprites();
}

void Label::Parse() {
    const QString marked = Fonts::WithNumberMarks(_text);
    _marked = marked != _text;
    _document = RichText::Parse(marked);
    const bool linked =
        std::ranges::any_of(_document.spans, [](const auto& span) { return !span.style.link.isEmpty(); });
    // Without links the label takes no button, and presses go to whatever lies behind it.
    setAcceptedMouseButtons(linked ? Qt::LeftButton : Qt::NoButton);
}

void Label::SetFontSize(double size) {
    if (std::exchange(_fontSize, size) != size)
        emit fontSizeChanged();
}

void Label::SetFontFamily(const QString& family) {
    if (std::exchange(_fontFamily, family) != family)
        emit formatChanged();
}

void Label::SetWeight(int weight) {
    if (std::exchange(_weight, weight) != weight)
        emit formatChanged();
}

void Label::SetRightToLeft(bool rightToLeft) {
    if (std::exchange(_rightToLeft, rightToLeft) != rightToLeft)
        emit formatChanged();
}

void Label::SetHorizontalAlignment(int alignment) {
    if (std::exchange(_horizontalAlignment, alignment) != alignment)
        emit formatChanged();
}

double Label::PreferredWidth() {
    Measure();
    return implicitWidth();
}

double Label::PreferredHeight() {
    Measure();
    return implicitHeight();
}

bool Label::IsElided() {
    Measure();
    // Shrinking leaves the text as it is; cutting changes it.
    return FittedBlock().Document().text != _document.text;
}

QRectF Label::DrawnBox(int from, int length) {
    Measure();
    return FittedBlock().BoxOf(from, length);
}

QString Label::LinkAt(const QPointF& point) {
    Measure();
    return FittedBlock().LinkAt(point);
}

void Label::Reformat() {
    _measured = false;
    MeasureIfActive();
    Invalidate();
}

void Label::MeasureIfActive() {
    if (isComponentComplete() && isVisible())
        Measure();
}

void Label::Measure() {
    // The flag is set first because `setImplicitWidth` can resize the item and re-enter through
    // `geometryChange`, which then finds `_natural` ready and measures just the height.
    if (std::exchange(_measured, true))
        return;
    _natural = TextBlock(_document, Format()).Size();
    setImplicitWidth(std::ceil(_natural.width() + 2 * _outline));
    MeasureHeight();
}

void Label::MeasureHeight() {
    TextBlock::Format format = Format();
    // With the slack, a label exactly as wide as its text stays on one line: a natural width of
    // 100 in an area of 100 is compared with 101. A width of 0 counts as not laid out yet and
    // gives the unwrapped height.
    format.wrapWidth = TextArea().width() + kSlack;
    const bool wraps = _wrap && width() > 0 && _natural.width() > format.wrapWidth;
    setImplicitHeight(std::ceil(wraps ? TextBlock(_document, format).Size().height() : _natural.height()));
}

TextBlock::Format Label::Format() const {
    return {.family = _fontFamily,
            .size = std::max(kSmallestFontSize, _fontSize),
            .weight = _weight,
            .lineHeight = _lineHeight,
            .uppercase = _uppercase,
            .rightToLeft = _rightToLeft};
}

QRectF Label::TextArea() const {
    return boundingRect().adjusted(_outline, 0, -_outline, 0);
}

// Tries full size first, then smaller scales down to `_minimumScale`, and cuts the text only if
// the smallest scale still does not fit.
TextBlock Label::FittedBlock() const {
    const QRectF area = TextArea();
    const double smallest = std::clamp(_minimumScale, 0.1, 1.0);
    TextBlock::Format format = Format();
    // A wrap width of 0 means no wrapping, so an area narrower than its outlines is raised to 0
    // plus the slack and still wraps.
    format.wrapWidth = _wrap ? std::max(area.width(), 0.0) + kSlack : 0;
    format.keepWords = smallest < 1;

    TextBlock block(_document, format);
    while (!Fits(block, area.size()) && format.scale > smallest) {
        const double toWidth = area.width() / block.Size().width();
        // Too wide: scales straight to the width. Too tall: takes a small step. A text 200 wide in
        // 150 goes from scale 1 to 48/64; if it is then too tall, 48 * 0.93 = 44.64 gives 44/64.
        // Rounding down keeps the scale falling, and the lower bound ends the loop.
        const double shrunk = std::floor(format.scale * (toWidth < 1 ? toWidth : kShrinkStep) * kScaleSteps);
        format.scale = std::max(smallest, shrunk / kScaleSteps);
        // Given up at the smallest scale, where shrinking can no longer make a long word fit.
        format.keepWords = format.scale > smallest;
        block = TextBlock(_document, format);
    }

    if (!Fits(block, area.size())) {
        int fitting = 0;
        // Halves the gap between a length that fits and one that does not. With 10 units of which
        // 6 fit, it tries 5, 7 and 6, and ends at 6. If none fits, `fitting` stays 0 and the
        // ellipsis stands alone.
        for (int tooLong = block.Length(); tooLong - fitting > 1;) {
            const int middle = (fitting + tooLong) / 2;
            (Fits(TextBlock(Elided(_document, middle), format), area.size()) ? fitting : tooLong) = middle;
        }
        block = TextBlock(Elided(_document, fitting), format);
    }
    block.Align(area, Qt::Alignment(_horizontalAlignment | _verticalAlignment));
    return block;
}

RasterItem::Raster Label::Paint(double pixelsPerUnit) {
    if (_document.text.isEmpty())
        return {};
    const auto paint = [&]() -> Raster {
        const TextBlock block = FittedBlock();
        if (block.Bounds().isEmpty())
            return {};
        const QRectF bounds = block.Bounds().adjusted(-_outline, -_outline, _outline, _outline + _shadow);
        // A very large label is painted more coarsely, to hold its longer side to about
        // `kLargestSide` pixels.
        const double density =
            std::min(pixelsPerUnit, PictureCache::kLargestSide / std::max(bounds.width(), bounds.height()));
        const QRect pixels = QRectF(bounds.topLeft() * density, bounds.size() * density).toAlignedRect();

        const QImage image = PictureCache::PaintedOnBlank(pixels.size(), [&](QPainter& painter) {
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.translate(-pixels.topLeft());
            painter.scale(density, density);
            block.Paint(painter, {Color().rgb(), _outlineColor, _outline, _shadow});
        });
        // The rectangle is worked back from whole pixels, so the image is not stretched: a left
        // edge of 0.3 at density 2 is pixel 0.6, painted from pixel 0 and placed at 0.
        return {image, QRectF(QPointF(pixels.topLeft()) / density, QSizeF(pixels.size()) / density)};
    };
    // The values after `paint` tell one picture from another. A new property that alters the
    // drawing belongs among them, or labels that differ in it alone could share a picture.
    return PaintedOnce("labels painted", paint, _text, DrawnText(), _fontFamily, Fonts::DefaultFamily(), _fontSize,
                       _weight, _horizontalAlignment, _verticalAlignment, _lineHeight, _minimumScale, _wrap, _uppercase,
                       _rightToLeft, Color().rgb(), _outlineColor, _outline, _shadow, size(), pixelsPerUnit);
}

void Label::componentComplete() {
    RasterItem::componentComplete();
    MeasureIfActive();
}

void Label::itemChange(ItemChange change, const ItemChangeData& data) {
    RasterItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        MeasureIfActive();
}

void Label::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    RasterItem::geometryChange(newGeometry, oldGeometry);
    // Width affects the height of wrapping text alone. A label not yet measured can wait, as
    // `Measure` reads the width of that moment.
    if (_wrap && _measured && newGeometry.width() != oldGeometry.width())
        MeasureHeight();
}

void Label::mousePressEvent(QMouseEvent* event) {
    _pressedLink = LinkAt(event->position());
    event->setAccepted(!_pressedLink.isEmpty());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    // Press and release must meet the same link; sliding off it or onto another raises nothing.
    const QString link = std::exchange(_pressedLink, {});
    if (!link.isEmpty() && link == LinkAt(event->position()))
        Guard([&] { OnLinkClicked.Raise(link); });
}

} // namespace Engine
