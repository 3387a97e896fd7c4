#include "engine/widgets/Fonts.h"

#include <QQmlEngine>

#include <algorithm>

namespace Engine {

Fonts& Fonts::Instance() {
    static Fonts fonts;
    return fonts;
}

Fonts* Fonts::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&Instance(), QQmlEngine::CppOwnership);
    return &Instance();
}

void Fonts::SetDefaultFamily(const QString& family) {
    if (std::exchange(Instance()._defaultFamily, family) != family)
        emit Instance().changed();
}

void Fonts::SetDigitForms(DigitForms forms) {
    if (std::exchange(Instance()._digitForms, forms) != forms)
        emit Instance().changed();
}

QString Fonts::WithDigitForms(const QString& text) {
    return Instance()._digitForms ? Instance()._digitForms(text) : text;
}

void Fonts::SetNumberMarks(NumberMarks marks) {
    if (std::exchange(Instance()._numberMarks, marks) != marks)
        emit Instance().changed();
}

QString Fonts::WithNumberMarks(const QString& markup) {
    return Instance()._numberMarks ? Instance()._numberMarks(markup) : markup;
}

QFont Fonts::font(const QString& family, int pixelSize, int weight) {
    QFont font;
    // "Noto Sans" stands before the emoji font, which would otherwise supply digits and spaces to the script fonts.
    font.setFamilies({family.isEmpty() ? DefaultFamily() : family, "Noto Sans", "Noto Color Emoji", "Noto Sans Arabic",
                      "Noto Sans CJK JP"});
    font.setPixelSize(std::max(pixelSize, 1));
    font.setWeight(QFont::Weight(std::clamp<int>(weight, QFont::Thin, QFont::Black)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace Engine
