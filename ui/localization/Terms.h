#pragma once

#include "ui/localization/format/TextFormat.h"

namespace UI {

/// The text of a term in the current language: LocalizationManager::GetTerm without the manager at hand.
QString Term(const QString& key);

/// The term with its placeholders filled; see Format.
template <typename First, typename... Rest>
QString Term(const QString& key, const First& first, const Rest&... rest) {
    return Format(Term(key), first, rest...);
}

} // namespace UI
