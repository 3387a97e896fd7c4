/*
 * Turns label markup into plain text with styled spans, and prepares text that has to pass through
 * that markup unchanged. A single pass cuts the markup at each `<...>`: a tag that can be read and
 * applied changes the current style or appends one character, and whatever is refused falls
 * through as ordinary text. Characters enter a document through `Append`, which keeps the spans in
 * order and without gaps. Sprite names go through one shared resolver, which has to be set before
 * markup with sprites is parsed, or those tags show as text.
 */
#include "engine/widgets/RichText.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace Engine::RichText {
namespace {

constexpr double kMinimumSize = 4;
constexpr double kMaximumSize = 400;
constexpr QStringView kSpriteBlank = u"\u00a0";
constexpr QLatin1StringView kLiteralOpen("<literal>");
constexpr QLatin1StringView kLiteralClose("</literal>");

// Built on first use, so setting it does not depend on the order in which other static objects are
// built.
SpriteResolver& Resolver() {
    static SpriteResolver resolver;
    return resolver;
}

/// `<name=value key=value ...>`
struct Tag {
    QString name;
    QString value;
    QHash<QString, QString> attributes;
};

std::optional<Tag> ReadTag(const QString& body) {
    // Group 2 is a quoted value, which may hold spaces, and group 3 a bare one. `sprite="a b"
    // name=c` gives the name `sprite`, the value `a b` and one attribute.
    static const QRegularExpression pair(R"re((/?[a-zA-Z]+)(?:=(?:"([^"]*)"|([^\s"]+)))?(?: +|\z))re");
    Tag tag;
    for (qsizetype position = 0; position < body.size();) {
        // Anchored, so that stray characters between pairs refuse the tag instead of being
        // skipped. A match takes at least one letter, so the loop ends.
        const auto match =
            pair.match(body, position, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch())
            return std::nullopt;
        const QString value = match.captured(2) + match.captured(3);
        if (position == 0) {
            tag.name = match.captured(1).toLower();
            tag.value = value;
        } else if (value.isEmpty()) {
            return std::nullopt;
        } else {
            tag.attributes.insert(match.captured(1).toLower(), value);
        }
        position = match.capturedEnd();
    }
    return tag;
}

/// A colour name, #RGB, #RRGGBB or #RRGGBBAA; invalid for anything else.
QColor ReadColor(const QString& text) {
    if (!text.startsWith(u'#') || text.size() == 4 || text.size() == 7)
        return QColor::fromString(text);
    // Qt reads nine characters as #AARRGGBB, so the alpha moves to the front: #11223380 becomes
    // #80112233.
    return text.size() == 9 ? QColor::fromString(u'#' + text.right(2) + text.mid(1, 6)) : QColor();
}

std::optional<Qt::AlignmentFlag> ReadAlignment(const QString& text) {
    const QString name = text.toLower();
    if (name == u"left")
        return Qt::AlignLeft;
    if (name == u"center")
        return Qt::AlignHCenter;
    if (name == u"right")
        return Qt::AlignRight;
    return std::nullopt;
}

/// A tag names a sheet and may name a picture in it; the picture's name says more, so it is tried first.
QUrl FindSprite(const Tag& tag) {
    // Calling an empty `std::function` throws.
    if (!Resolver())
        return {};
    const QUrl named = Resolver()(tag.attributes.value("name"));
    // The last part of a path: `ui/coin` asks for `coin`.
    return named.isEmpty() ? Resolver()(tag.value.section(u'/', -1)) : named;
}

// Good for one run, which moves the document out. Colour, size and alignment nest, each with its
// own stack of outer values; the other styles are simply on or off.
class Parser {
public:
    Document Run(QStringView markup) {
        qsizetype textStart = 0;
        qsizetype tagStart = -1;
        for (qsizetype i = 0; i < markup.size(); ++i) {
            if (markup[i] == u'<') {
                // A later '<' takes over from an earlier one: in `a < b <b>` the first stays text
                // and the second opens the tag.
                tagStart = i;
            } else if (markup[i] == u'>' && tagStart >= 0) {
                // Appended before the tag is applied, so that the text keeps the style it was
                // written under.
                _document.Append(markup.sliced(textStart, tagStart - textStart), _style);
                const auto tag = ReadTag(markup.sliced(tagStart + 1, i - tagStart - 1).toString());
                // A refused tag becomes the start of the next stretch of text, so none of its
                // characters are lost.
                textStart = tag && Apply(*tag) ? i + 1 : tagStart;
                tagStart = -1;
            }
        }
        _document.Append(markup.sliced(textStart), _style);
        return std::move(_document);
    }

private:
    // False means that the tag stays visible as text, so each refusal has to come before any
    // change to the style or the document.
    bool Apply(const Tag& tag) {
        if (tag.name == u"sprite")
            return AppendSprite(tag);
        if (!tag.attributes.isEmpty())
            return false;
        return tag.value.isEmpty() ? ApplyBare(tag.name) : Open(tag.name, tag.value);
    }

    bool Open(const QString& name, const QString& value) {
        if (name == u"color") {
            const QColor color = ReadColor(value);
            return color.isValid() && Push(_colors, _style.color, color);
        }
        if (name == u"size") {
            const double size = value.toDouble();
            // 2 becomes 4 and 1000 becomes 400; a word reads as 0 and refuses the tag.
            return size > 0 && Push(_sizes, _style.size, std::clamp(size, kMinimumSize, kMaximumSize));
        }
        if (name == u"align") {
            const auto alignment = ReadAlignment(value);
            return alignment && Push(_alignments, _style.alignment, alignment);
        }
        if (name != u"link")
            return false;
        _style.link = value;
        return true;
    }

    // A closing tag with nothing open is still accepted: it vanishes from the text and changes
    // nothing.
    bool ApplyBare(const QString& name) {
        if (name == u"lt")
            _document.Append(u"<", _style);
        else if (name == u"b" || name == u"/b")
            _style.bold = name == u"b";
        else if (name == u"u" || name == u"/u")
            _style.underline = name == u"u";
        else if (name == u"literal" || name == u"/literal")
            _style.literal = name == u"literal";
        else if (name == u"link" || name == u"/link")
            _style.link.clear();
        else if (name == u"/color")
            Pop(_colors, _style.color);
        else if (name == u"/size")
            Pop(_sizes, _style.size);
        else if (name == u"/align")
            Pop(_alignments, _style.alignment);
        else
            return false;
        return true;
    }

    bool AppendSprite(const Tag& tag) {
        // A copy, so that the picture and its tint do not carry over to the text that follows.
        Style style = _style;
        style.sprite = FindSprite(tag);
        style.color = ReadColor(tag.attributes.value("color"));
        if (style.sprite.isEmpty())
            return false;
        _document.Append(kSpriteBlank, style);
        return true;
    }

    template <typename T>
    static bool Push(std::vector<T>& outer, T& current, const T& value) {
        outer.push_back(std::exchange(current, value));
        return true;
    }

    template <typename T>
    static void Pop(std::vector<T>& outer, T& current) {
        if (outer.empty())
            return;
        current = outer.back();
        outer.pop_back();
    }

    Document _document;
    Style _style;
    std::vector<QColor> _colors;
    std::vector<double> _sizes;
    std::vector<std::optional<Qt::AlignmentFlag>> _alignments;
};

} // namespace

void Document::Append(QStringView characters, const Style& style) {
    if (characters.isEmpty())
        return;
    // Two equal sprites in a row stay two spans, one blank for each picture.
    if (spans.empty() || spans.back().style != style || !style.sprite.isEmpty())
        spans.push_back({int(text.size()), 0, style});
    spans.back().length += int(characters.size());
    text += characters;
}

// Cuts the span that crosses `length`: spans of 2 and 3 characters, cut at 4, keep 2 and 2.
Document Document::Left(int length) const {
    Document left;
    for (const Span& span : spans) {
        if (span.start >= length)
            break;
        left.Append(QStringView(text).sliced(span.start, std::min(span.End(), length) - span.start), span.style);
    }
    return left;
}

QString Document::TextWithoutSprites() const {
    QString result;
    for (const Span& span : spans) {
        if (span.style.sprite.isEmpty())
            result += QStringView(text).sliced(span.start, span.length);
    }
    return result;
}

Document Parse(const QString& markup) {
    return Parser().Run(markup);
}

QString Literal(const QString& text) {
    // Every '<' inside is escaped, so the first closing tag is the span's own.
    if (text.isEmpty())
        return {};
    // The parser still reads tags inside a literal span, so the escaping is what keeps them as
    // text.
    return kLiteralOpen + Escaped(text) + kLiteralClose;
}

QString Escaped(const QString& text) {
    // '>' needs no escape, as it means nothing without a '<' before it: `a<b>` becomes `a<lt>b>`,
    // which parses back to `a<b>`.
    return QString(text).replace(u'<', QLatin1String("<lt>"));
}

// `change` receives markup, other tags included, and may be given an empty stretch.
// `1<literal>2</literal>3` calls it with `1` and then `3`.
QString OutsideLiterals(const QString& markup, QString (*change)(const QString&)) {
    qsizetype open = markup.indexOf(kLiteralOpen, 0, Qt::CaseInsensitive);
    if (open < 0)
        return change(markup);
    QString result;
    qsizetype copied = 0;
    while (open >= 0) {
        result += change(markup.sliced(copied, open - copied));
        const qsizetype close = markup.indexOf(kLiteralClose, open, Qt::CaseInsensitive);
        // An unclosed literal runs to the end of the markup, as it does in the parser.
        copied = close < 0 ? markup.size() : close + kLiteralClose.size();
        result += QStringView(markup).sliced(open, copied - open);
        open = markup.indexOf(kLiteralOpen, copied, Qt::CaseInsensitive);
    }
    return result + change(markup.sliced(copied));
}

void SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
}

} // namespace Engine::RichText
