/*
 * Lays out a rich text and paints it with edges, sprites, colour glyphs and underlines. The
 * constructor splits the document at line breaks; `AddParagraph` shapes each part at a fixed size
 * and `AddLine` stacks its lines, in shaping units that `_unit` turns into layout units. `Align`
 * then moves the line rectangles that `Bounds`, `BoxOf`, `LinkAt` and `Paint` read, so it has to
 * run before them for its placement to show. `Pieces` joins lines, styles and glyph runs for
 * painting and for finding links. Painted glyph edges are kept in one locked cache that all blocks
 * share.
 */
#include "engine/widgets/TextBlock.h"

#include "engine/widgets/CacheFill.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/PictureCache.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <mutex>
#include <optional>

namespace Engine {
namespace {

constexpr int kShapingSize = 100;
constexpr double kTabStop = 0.65 * kShapingSize;
constexpr double kUnboundedWidth = 1e6;
constexpr qsizetype kKeptEdgeBytes = 4 * 1024 * 1024;

// In ems. Lines are centred on their capitals, whatever the font's own metrics say, so that every script sits alike.
constexpr double kCapitalHeight = 0.68;
constexpr double kSpriteSize = 1.15;
constexpr double kSpriteAdvance = 1.22;
constexpr double kUnderlineOffset = 0.12;
constexpr double kUnderlineThickness = 0.07;
constexpr double kOverhang = 0.35;

bool IsColorFont(const QRawFont& font) {
    return font.familyName().contains(u"Emoji");
}

QPainterPath Outlines(const QGlyphRun& run, const QPointF& origin) {
    QPainterPath path;
    // Keeps overlapping contours solid, where the default odd-even rule would leave holes.
    path.setFillRule(Qt::WindingFill);
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        path.addPath(font.pathForGlyph(glyphs[i]).translated(origin + positions[i]));
    return path;
}

/// The outline and the shadow of one glyph, with the image's offset from the glyph's origin. `ink` is in pixels.
QImage PaintEdge(const QPainterPath& glyph, const TextBlock::Ink& ink) {
    // Leaves room for the outline on every side and for the shadow below; the extra pixel takes up
    // antialiased borders.
    const QRect area = glyph.controlPointRect()
                           .adjusted(-ink.outline, -ink.outline, ink.outline, ink.outline + ink.shadow)
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1);
    QImage image = PictureCache::PaintedOnBlank(area.size(), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-area.topLeft());
        // A stroke is centred on the path, so an outline of 3 needs a pen of 6 to reach 3 pixels
        // out.
        painter.setPen(ink.outline > 0
                           ? QPen(ink.edgeColor, 2 * ink.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                           : QPen(Qt::NoPen));
        painter.setBrush(ink.edgeColor);
        // The lowered copy is the shadow, the one at the glyph's own place the outline. Without an
        // outline only the shadow is drawn.
        painter.drawPath(glyph.translated(0, ink.shadow));
        if (ink.outline > 0)
            painter.drawPath(glyph);
    });
    image.setOffset(area.topLeft());
    return image;
}

/// Stroking is slow and counters change in every frame, so each glyph's edge is painted once. Labels paint on several
/// threads: the cache is locked to look and to keep, never while an edge is painted.
void DrawEdges(QPainter& painter, const QGlyphRun& run, const QPointF& origin, const TextBlock::Ink& ink) {
    static QCache<std::pair<QString, quint32>, QImage> edges(kKeptEdgeBytes);
    static std::mutex edgesMutex;
    [[maybe_unused]] static const bool registered =
        (CacheFill::Register("glyph edges", CacheFill::CostUnder(edges, edgesMutex), kKeptEdgeBytes), true);
    const QRawFont font = run.rawFont();
    const double scale = painter.transform().m11();
    // Whatever changes the picture has to be in the key. The font size counts in device pixels, so
    // the same font at another zoom is painted anew instead of stretched.
    const QString look = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                             .arg(font.familyName(), font.styleName())
                             .arg(font.weight())
                             .arg(font.pixelSize() * scale)
                             .arg(ink.outline)
                             .arg(ink.shadow)
                             .arg(ink.edgeColor.rgba());
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const std::pair key{look, glyphs[i]};
        std::optional<QImage> known;
        {
            const std::lock_guard lock(edgesMutex);
            // Copied under the lock, since another thread's insert may evict and delete the cached
            // image once the lock is released.
            if (const QImage* kept = edges[key])
                known = *kept;
        }
        const QImage edge =
            known ? *known : PaintEdge(QTransform::fromScale(scale, scale).map(font.pathForGlyph(glyphs[i])), ink);
        if (!known) {
            // Two threads may both miss and paint the same glyph; the later insert then replaces
            // the earlier. The cache owns the new image and deletes it at once if it alone exceeds
            // the limit, so the drawing below uses `edge`.
            const std::lock_guard lock(edgesMutex);
            edges.insert(key, new QImage(edge), edge.sizeInBytes());
        }
        // The edge was painted in device pixels; dividing by the scale cancels the painter's own,
        // so it is not resized.
        painter.drawImage({origin + positions[i] + QPointF(edge.offset()) / scale, QSizeF(edge.size()) / scale}, edge);
    }
}

void DrawSprite(QPainter& painter, const RichText::Style& style, const QRectF& rect) {
    const QSize pixels = painter.transform().mapRect(rect).size().toSize();
    const QImage image = PictureCache::Render(style.sprite, pixels);
    painter.drawImage(rect, style.color.isValid() ? PictureCache::Tinted(image, style.color) : image);
}

/// Colour glyphs are bitmaps, which the painter would shrink coarsely.
void DrawColorGlyphs(QPainter& painter, const QGlyphRun& run, const QPointF& origin) {
    const QRawFont font = run.rawFont();
    const double em = font.pixelSize();
    // Reaches from 1.1 em above the baseline to 0.4 em below it. At an em of 100 the image is 150
    // by 150 pixels, with the glyph's origin at (10, 110).
    const QRectF cell(-0.1 * em, -1.1 * em, 1.5 * em, 1.5 * em);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        QGlyphRun single;
        single.setRawFont(font);
        single.setGlyphIndexes({glyphs[i]});
        single.setPositions({QPointF()});
        QImage image = PictureCache::Blank(cell.size().toSize());
        QPainter(&image).drawGlyphRun(-cell.topLeft(), single);
        const QRectF target = cell.translated(origin + positions[i]);
        const QSize pixels = painter.transform().mapRect(target).size().toSize();
        painter.drawImage(target, image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

} // namespace

/// Glyphs of one style, font and direction on one line.
struct TextBlock::Piece {
    // Points into the block's own document, so a piece must not outlive the block.
    const RichText::Style* style;
    QGlyphRun run;
    QPointF origin; ///< Of the run's positions.
    QRectF rect;
    double baseline;
};

TextBlock::TextBlock(const RichText::Document& document, const Format& format)
    : _document(document),
      _drawnText(Fonts::WithDigitForms(document)),
      _format(format),
      _unit(format.size * format.scale / kShapingSize) {
    // An empty text gets no lines, yet measures one line high.
    if (_document.text.isEmpty())
        _size.setHeight(kShapingSize * format.lineHeight);
    for (int start = 0; start < Length();) {
        const int lineBreak = int(_document.text.indexOf(u'\n', start));
        const int end = lineBreak < 0 ? Length() : lineBreak;
        AddParagraph(start, end);
        // Steps over the break itself. "a\n\nb" gives three paragraphs, the middle one empty,
        // while a break at the very end adds none.
        start = end + 1;
    }
}

// Lines point at layouts on the heap, which stay in place when the vector that owns them is moved.
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;
TextBlock::~TextBlock() = default;

void TextBlock::AddParagraph(int start, int end) {
    QFont font = Fonts::font(_format.family, kShapingSize, _format.weight);
    font.setCapitalization(_format.uppercase ? QFont::AllUppercase : QFont::MixedCase);

    QList<QTextLayout::FormatRange> ranges;
    for (const RichText::Span& span : SpansBetween(start, end)) {
        const RichText::Style& style = span.style;
        if (style == RichText::Style{})
            continue;
        QFont styled = font;
        styled.setPixelSize(std::max(qRound(EmOf(style)), 1));
        // Text that is bold already goes one step heavier, so that the tag still shows.
        if (style.bold)
            styled.setWeight(font.weight() >= QFont::Bold ? QFont::ExtraBold : QFont::Bold);
        if (!style.sprite.isEmpty()) {
            // Letter spacing widens the sprite's character to 1.22 em: at an em of 100, a
            // character 30 wide gets 92 more. `PaintPiece` centres the picture in that space.
            const double blank = QFontMetricsF(styled).horizontalAdvance(_document.text[span.start]);
            styled.setLetterSpacing(QFont::AbsoluteSpacing, EmOf(style) * kSpriteAdvance - blank);
        }
        QTextCharFormat charFormat;
        charFormat.setFont(styled, QTextCharFormat::FontPropertiesSpecifiedOnly);
        // A span may begin before this paragraph or end after it, and layout formats count from
        // the paragraph's start.
        const int from = std::max(span.start, start);
        ranges.append({from - start, std::min(span.End(), end) - from, charFormat});
    }

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    // Unhinted advances scale evenly, so line breaks found at the shaping size hold at other
    // painted sizes.
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(kTabStop);
    option.setTextDirection(_format.rightToLeft ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
    option.setWrapMode(_format.keepWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Document offsets index `_drawnText` directly, so the digit forms must keep the number of
    // characters.
    const QString text = _drawnText.mid(start, end - start);
    QTextLayout& layout = *_paragraphs.emplace_back(std::make_unique<QTextLayout>(text, font));
    layout.setTextOption(option);
    layout.setFormats(ranges);
    // Keeps the shaped glyphs after `endLayout`, so that `Pieces` and `BoxOf` need not shape the
    // text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // At size 24 and scale 1, `_unit` is 0.24 and a wrap width of 240 becomes 1000 shaping
        // units.
        line.setLineWidth(_format.wrapWidth > 0 ? _format.wrapWidth / _unit : kUnboundedWidth);
        AddLine(layout, line, start);
    }
    layout.endLayout();
}

void TextBlock::AddLine(const QTextLayout& layout, const QTextLine& line, int paragraphStart) {
    const int start = paragraphStart + line.textStart();
    const int end = start + line.textLength();
    double em = 0;
    // An empty line has no characters of its own, so the range is widened to its line break, whose
    // style gives the height.
    for (const RichText::Span& span : SpansBetween(start, std::max(end, start + 1)))
        em = std::max(em, EmOf(span.style));
    const QRectF rect(0, _size.height(), line.naturalTextWidth(), em * _format.lineHeight);
    // With an em of 100 and a line height of 1.2, the line is 120 high and the baseline lies at
    // 94, which leaves 26 both above the capitals and below them.
    const double baseline = (rect.height() + em * kCapitalHeight) / 2;
    _lines.push_back({&layout, line.lineNumber(), paragraphStart, start, end, rect, baseline});
    _size = {std::max(_size.width(), rect.width()), rect.bottom()};
}

std::span<const RichText::Span> TextBlock::SpansBetween(int start, int end) const {
    const auto& spans = _document.spans;
    // Both searches are binary and need spans that are sorted and do not overlap. Spans that are
    // only partly inside are included, so callers clip them.
    const auto first = std::ranges::partition_point(spans, [start](const auto& span) { return span.End() <= start; });
    return {first, std::partition_point(first, spans.end(), [end](const auto& span) { return span.start < end; })};
}

double TextBlock::EmOf(const RichText::Style& style) const {
    // A style size of 48 in a format of 24 gives an em of 200, which a `_unit` of 0.24 turns back
    // into 48. The format's scale enters through `_unit` alone.
    return style.size > 0 ? kShapingSize * style.size / _format.size : kShapingSize;
}

void TextBlock::Align(const QRectF& box, Qt::Alignment alignment) {
    const auto share = [](Qt::Alignment wanted, Qt::AlignmentFlag middle, Qt::AlignmentFlag end) {
        return wanted.testFlag(middle) ? 0.5 : wanted.testFlag(end) ? 1.0 : 0.0;
    };
    // Negative when the text is taller than the box: centred text then sticks out evenly at both
    // ends, bottom-aligned text at the top.
    const double spareHeight = box.height() - Size().height();
    double top = (box.top() + spareHeight * share(alignment, Qt::AlignVCenter, Qt::AlignBottom)) / _unit;
    for (Line& line : _lines) {
        const auto spans = SpansBetween(line.start, line.end);
        // The last span on the line decides, so a tag that ends earlier in the line has no effect
        // on it.
        const auto tagged = spans.empty() ? std::nullopt : spans.back().style.alignment;
        const double before = share(tagged ? *tagged : alignment, Qt::AlignHCenter, Qt::AlignRight);
        line.rect.moveTo(box.left() / _unit + (box.width() / _unit - line.rect.width()) * before, top);
        top = line.rect.bottom();
    }
}

QRectF TextBlock::Bounds() const {
    QRectF bounds;
    for (const Line& line : _lines) {
        const double overhang = line.rect.height() * kOverhang;
        if (line.rect.width() > 0)
            bounds |= line.rect.adjusted(-overhang, -overhang, overhang, overhang);
    }
    return {bounds.topLeft() * _unit, bounds.size() * _unit};
}

QRectF TextBlock::BoxOf(int from, int length) const {
    QRectF box;
    for (const Line& line : _lines) {
        const int start = std::max(from, line.start);
        const int end = std::min(from + length, line.end);
        if (start >= end)
            continue;
        const QTextLine shaped = line.layout->lineAt(line.index);
        // Takes out the place that the layout gave the text, so that `Align` alone decides where
        // the line starts.
        const double origin = line.rect.left() - shaped.naturalTextRect().left();
        const double first = shaped.cursorToX(start - line.paragraphStart);
        const double last = shaped.cursorToX(end - line.paragraphStart);
        // In right-to-left text the later character lies further left, hence the minimum and the
        // absolute width.
        box |= QRectF(origin + std::min(first, last), line.rect.top(), std::abs(last - first), line.rect.height());
    }
    return {box.topLeft() * _unit, box.size() * _unit};
}

std::vector<TextBlock::Piece> TextBlock::Pieces() const {
    std::vector<Piece> pieces;
    for (const Line& line : _lines) {
        const QTextLine shaped = line.layout->lineAt(line.index);
        const double baseline = line.rect.top() + line.baseline;
        // Glyph positions already include the line's ascent; taking it off here makes them land on
        // the baseline that `AddLine` worked out.
        const QPointF origin(line.rect.left() - shaped.naturalTextRect().left(), baseline - shaped.ascent());
        for (const RichText::Span& span : SpansBetween(line.start, line.end)) {
            const int from = std::max(span.start, line.start);
            const int length = std::min(span.End(), line.end) - from;
            if (length <= 0)
                continue;
            for (const QGlyphRun& run : shaped.glyphRuns(from - line.paragraphStart, length)) {
                const QRectF extent = run.boundingRect();
                const QRectF rect(origin.x() + extent.left(), line.rect.top(), extent.width(), line.rect.height());
                pieces.push_back({&span.style, run, origin, rect, baseline});
            }
        }
    }
    return pieces;
}

void TextBlock::Paint(QPainter& painter, const Ink& ink) const {
    // Edges are painted in device pixels, so the outline and the shadow are converted here, before
    // `_unit` joins the painter's transform. The painter keeps that added scale on return.
    const double toPixels = painter.transform().m11() * _format.scale;
    const Ink edge{ink.color, ink.edgeColor, ink.outline * toPixels, ink.shadow * toPixels};
    painter.scale(_unit, _unit);
    const std::vector<Piece> pieces = Pieces();

    // All edges come first, so that none covers a neighbouring letter.
    if (ink.edgeColor.alpha() > 0 && (ink.outline > 0 || ink.shadow > 0)) {
        for (const Piece& piece : pieces) {
            if (piece.style->sprite.isEmpty() && !IsColorFont(piece.run.rawFont()))
                DrawEdges(painter, piece.run, piece.origin, edge);
        }
    }
    for (const Piece& piece : pieces)
        PaintPiece(painter, piece, ink.color);
}

void TextBlock::PaintPiece(QPainter& painter, const Piece& piece, const QColor& plainColor) const {
    const RichText::Style& style = *piece.style;
    const double em = EmOf(style);
    if (!style.sprite.isEmpty()) {
        // The picture is 1.15 em wide in an advance of 1.22 em, which leaves a small gap on each
        // side, and it is centred on the capitals' height.
        QRectF rect(0, 0, em * kSpriteSize, em * kSpriteSize);
        rect.moveCenter({piece.rect.center().x(), piece.baseline - em * kCapitalHeight / 2});
        DrawSprite(painter, style, rect);
    } else if (IsColorFont(piece.run.rawFont())) {
        DrawColorGlyphs(painter, piece.run, piece.origin);
    } else {
        const QColor color = style.color.isValid() ? style.color : plainColor;
        painter.fillPath(Outlines(piece.run, piece.origin), color);
        if (style.underline) {
            const QPointF start(piece.rect.left(), piece.baseline + em * kUnderlineOffset);
            painter.fillRect(QRectF(start, QSizeF(piece.rect.width(), em * kUnderlineThickness)), color);
        }
    }
}

QString TextBlock::LinkAt(const QPointF& point) const {
    for (const Piece& piece : Pieces()) {
        // The point comes in layout units, the rectangles in shaping units. They span the line's
        // full height, so a hit just above or below the letters counts too.
        if (!piece.style->link.isEmpty() && piece.rect.contains(point / _unit))
            return piece.style->link;
    }
    return {};
}

} // namespace Engine
