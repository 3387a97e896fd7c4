/*
 * Holds one look for the whole process and turns it into fonts and text ready for drawing.
 * `SetLook` stores a changed look before it emits `changed`, so listeners already read the new
 * values. The digit and mark functions are optional: without them text passes through unchanged.
 */
#include "engine/widgets/Fonts.h"

#include <QQmlEngine>

#include <algorithm>

namespace Engine {

Fonts& Fonts::Instance() {
    static Fonts fonts;
    return fonts;
}

Fonts* Fonts::create(QQmlEngine*, QJSEngine*) {
    // The singleton is a function static, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(&Instance(), QQmlEngine::CppOwnership);
    return &Instance();
}

void Fonts::SetLook(const Look& look) {
    if (std::exchange(Instance()._look, look) != look)
        emit Instance().changed();
}

void Fonts::SetDefaultFamily(const QString& family) {
    Look look = Instance()._look;
    look.defaultFamily = family;
    SetLook(look);
}

QString Fonts::WithDigitForms(const QString& text) {
    const DigitForms forms = Instance()._look.digitForms;
    return forms ? forms(text) : text;
}

QString Fonts::WithDigitForms(const RichText::Document& document) {
    const DigitForms forms = Instance()._look.digitForms;
    if (!forms)
        return document.text;
    QString drawn = forms(document.text);
    for (const RichText::Span& span : document.spans) {
        // Puts the literal characters back at their old positions. This relies on `forms` keeping
        // the length: one added character would shift the spans that follow it.
        if (span.style.literal)
            drawn.replace(span.start, span.length, document.text.constData() + span.start, span.length);
    }
    return drawn;
}

QString Fonts::WithNumberMarks(const QString& markup) {
    const NumberMarks marks = Instance()._look.numberMarks;
    return marks ? RichText::OutsideLiterals(markup, marks) : markup;
}

QFont Fonts::font(const QString& family, int pixelSize, int weight) {
    QFont font;
    // "Noto Sans" stands before the emoji font, which would otherwise supply digits and spaces to the script fonts.
    font.setFamilies({family.isEmpty() ? DefaultFamily() : family, "Noto Sans", "Noto Color Emoji", "Noto Sans Arabic",
                      "Noto Sans CJK JP"});
    // QFont refuses a pixel size of zero or less.
    font.setPixelSize(std::max(pixelSize, 1));
    font.setWeight(QFont::Weight(std::clamp<int>(weight, QFont::Thin, QFont::Black)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace Engine
