#include "ui/localization/fonts/FontFamilyDatabase.h"

#include <QStringList>

namespace UI {

const FontFamily& FontFamilyDatabase::GetFontByCode(const QString& code) const {
    static const std::pair<QStringList, FontFamily FontFamilyDatabase::*> kFamilies[]{
        {{"hi_IN", "hi", "mr"}, &FontFamilyDatabase::AnekDevanagari},
        {{"ta"}, &FontFamilyDatabase::AnekTamil},
        {{"te"}, &FontFamilyDatabase::AnekTelugu},
        {{"bn"}, &FontFamilyDatabase::AnekBengali},
        {{"gu"}, &FontFamilyDatabase::AnekGujarati},
        {{"el"}, &FontFamilyDatabase::Jura},
        {{"bg", "sr", "fi", "fi_FI", "uk", "uk_UA"}, &FontFamilyDatabase::NotoSansDisplay},
        {{"ar"}, &FontFamilyDatabase::NotoSansArabic},
        {{"ja"}, &FontFamilyDatabase::NotoSansJP},
    };
    for (const auto& [codes, family] : kFamilies) {
        if (codes.contains(code))
            return this->*family;
    }
    return Saira;
}

} // namespace UI
