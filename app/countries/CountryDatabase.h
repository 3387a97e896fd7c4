#pragma once

#include "app/countries/Country.h"
#include "proto/Messages.h"

#include <memory>
#include <optional>
#include <vector>

namespace App {

/// Every country that has a flag, by English name, after the fallback entry "INT". Entries live as long as the process.
class CountryDatabase {
public:
    enum class FallbackValue { FallbackCountry, Null };

    /// The rules, whose regions give names to codes; none until they arrive.
    std::shared_ptr<const Proto::Settings::GameSettings> GameSettingsInstance;

    /// Takes a three-letter code, a two-letter code or a region's name. An empty text is no code and logs nothing.
    const Country* FindByCode(const QString& code, FallbackValue fallback) const;

    static void GetCountries(std::vector<const Country*>& countries);
    static const Country& FallbackCountry();
    static const Country* GetFallbackCountry(FallbackValue fallback);

    /// Logs why, when it finds no code. `settings` may be null.
    static std::optional<QString> TryConvertToISO3(const QString& code, const Proto::Settings::GameSettings* settings);
};

} // namespace App
