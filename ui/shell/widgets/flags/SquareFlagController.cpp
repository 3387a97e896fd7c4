/*
 * Looks a code up in the country database, asking for the fallback country if there is no match,
 * and shows its square flag.
 */
#include "ui/shell/widgets/flags/SquareFlagController.h"

#include "app/countries/CountryDatabase.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"

namespace UI {

void SquareFlagController::Render(const QString& code) {
    const auto* country = Network::StateManager::Instance().CountryDatabase().FindByCode(
        code, App::CountryDatabase::FallbackValue::FallbackCountry);
    Find<Engine::Picture>("Flag")->SetSource(country->SquareFlag);
}

} // namespace UI
