#include "ui/localization/fonts/FontFamily.h"

#include <stdexcept>

namespace UI {
namespace {

FontFamily::Weight WeightOf(const FontFamily::Font& font) {
    using enum FontFamily::Weight;
    if (font.weight >= QFont::Bold)
        return Bold;
    if (font.weight >= QFont::DemiBold)
        return SemiBold;
    return font.weight >= QFont::Medium ? Medium : Regular;
}

} // namespace

FontFamily::Font FontFamily::GetFontByWeight(Weight weight) const {
    switch (weight) {
    case Weight::Regular:
        return {_typeface, QFont::Normal};
    case Weight::Medium:
        return {_typeface, QFont::Medium};
    case Weight::SemiBold:
        return {_typeface, QFont::DemiBold};
    case Weight::Bold:
        return {_typeface, QFont::Bold};
    }
    throw std::out_of_range("Weight " + std::to_string(static_cast<int>(weight)) + " does not exist!");
}

FontFamily::Font FontFamily::GetCorrectWeightFont(const Font& font) const {
    return font.typeface == _typeface ? font : GetFontByWeight(WeightOf(font));
}

} // namespace UI
