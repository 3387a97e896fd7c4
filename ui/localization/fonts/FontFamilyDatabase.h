#pragma once

#include "ui/localization/fonts/FontFamily.h"

namespace UI {

/// The game's ten font families, each with the installed typeface that draws it.
struct FontFamilyDatabase {
    /// The family for a language code, which is compared exactly.
    const FontFamily& GetFontByCode(const QString& code) const;

    FontFamily Saira{"League Spartan"};
    FontFamily Jura{"Jura"};
    FontFamily NotoSansJP{"Noto Sans CJK JP"};
    FontFamily NotoSansArabic{"Noto Sans Arabic"};
    FontFamily NotoSansDisplay{"Noto Sans Display"};
    FontFamily AnekDevanagari{"Noto Sans Devanagari"};
    FontFamily AnekBengali{"Noto Sans Bengali"};
    FontFamily AnekGujarati{"Noto Sans Gujarati"};
    FontFamily AnekTamil{"Noto Sans Tamil"};
    FontFamily AnekTelugu{"Noto Sans Telugu"};
};

} // namespace UI
