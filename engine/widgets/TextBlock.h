#pragma once

#include "engine/widgets/RichText.h"

#include <QFont>
#include <QRectF>

#include <memory>
#include <span>
#include <vector>

class QPainter;
class QTextLayout;
class QTextLine;

namespace Engine {

/// A rich text, shaped and broken into lines. All measures are in layout units.
class TextBlock {
public:
    struct Format {
        QString family;
        double size = 0;
        int weight = QFont::Normal;
        double lineHeight = 1;
        bool uppercase = false;
        bool rightToLeft = false;
        double scale = 1;       ///< Shrinks all text, also what a `size` tag sets.
        double wrapWidth = 0;   ///< 0: lines end only at line breaks.
        bool keepWords = false; ///< A word that is too long sticks out instead of being broken.
    };
    struct Ink {
        QColor color;
        QColor edgeColor;
        double outline = 0;
        double shadow = 0;
    };

    TextBlock(const RichText::Document& document, const Format& format);
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;
    ~TextBlock();

    QSizeF Size() const { return _size * _unit; }
    int LineCount() const { return int(_lines.size()); }
    int Length() const { return int(_document.text.size()); }
    const RichText::Document& Document() const { return _document; }

    /// Places the lines in a box. An `align` tag overrides the horizontal alignment.
    void Align(const QRectF& box, Qt::Alignment alignment);
    /// A rectangle that holds everything that `Paint` draws without an outline or a shadow.
    QRectF Bounds() const;
    void Paint(QPainter& painter, const Ink& ink) const;
    QString LinkAt(const QPointF& point) const;
    /// Where the characters `from` .. `from + length` of the document stand once aligned: the span of their advances on
    /// each line that holds some of them, joined. Empty when none is laid out.
    QRectF BoxOf(int from, int length) const;

private:
    /// Text is always shaped at one pixel size and scaled from there, so lines are in units of that size.
    struct Line {
        const QTextLayout* layout = nullptr;
        int index = 0;
        int paragraphStart = 0;
        int start = 0;
        int end = 0;
        QRectF rect;
        double baseline = 0; ///< From the line's top.
    };
    struct Piece;

    void AddParagraph(int start, int end);
    void AddLine(const QTextLayout& layout, const QTextLine& line, int paragraphStart);
    std::span<const RichText::Span> SpansBetween(int start, int end) const;
    double EmOf(const RichText::Style& style) const;
    std::vector<Piece> Pieces() const;
    void PaintPiece(QPainter& painter, const Piece& piece, const QColor& plainColor) const;

    RichText::Document _document;
    QString _drawnText; ///< The document's text in the digit forms that it is drawn in.
    Format _format;
    double _unit;
    std::vector<std::unique_ptr<QTextLayout>> _paragraphs;
    std::vector<Line> _lines;
    QSizeF _size{0, 0};
};

} // namespace Engine
