#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

/// The markup of labels: `sprite`, `color`, `size`, `align`, `link`, `b` and `u`. Tags may stay unclosed; whatever
/// is not a well-formed, known tag is ordinary text.
namespace Engine::RichText {

struct Style {
    QColor color;    ///< Invalid: the label's own. For a sprite, its tint.
    double size = 0; ///< In layout units; 0: the label's own.
    std::optional<Qt::AlignmentFlag> alignment;
    bool bold = false;
    bool underline = false;
    QString link;
    QUrl sprite;          ///< Set on a span of one blank, which stands for the picture.
    bool literal = false; ///< Written by a player: drawn exactly as it stands, digits included.

    bool operator==(const Style&) const = default;
};

struct Span {
    int start = 0;
    int length = 0;
    Style style;

    int End() const { return start + length; }
};

/// The characters to show, and spans that cover them in order and without gaps.
struct Document {
    QString text;
    std::vector<Span> spans;

    void Append(QStringView characters, const Style& style);
    Document Left(int length) const;
    QString TextWithoutSprites() const;
};

Document Parse(const QString& markup);

/// Markup that shows `text` as it stands, as the game's own words: its digits take the language's forms.
QString Escaped(const QString& text);

/// Markup that shows `text` exactly as it stands, in a literal span whose digits keep the forms they were written in.
/// Everything that a player wrote goes through here.
QString Literal(const QString& text);

/// `markup` with `change` run over each stretch outside the literal spans, which stay as they stand.
QString OutsideLiterals(const QString& markup, QString (*change)(const QString&));

/// Maps a sprite's name to its picture, or to an empty address when there is no such sprite.
using SpriteResolver = std::function<QUrl(const QString& name)>;
void SetSpriteResolver(SpriteResolver resolver);

} // namespace Engine::RichText
