#pragma once

#include "ui/localization/format/Culture.h"

#include <gmpxx.h>

namespace UI::SiNumberFormatter {

/// Three significant digits and a suffix: "999", "1.5k", "12.3k", "123M". Beyond "P" the digits just grow.
QString ToSiFormat(const mpz_class& value, const QLocale& culture = Culture::Current());

} // namespace UI::SiNumberFormatter
