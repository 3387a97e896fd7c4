/*
 * Shows a country flag at once and swaps in a custom logo when one is available. The Render
 * overloads go through BeginRender, which notes the wanted address and clears the old logo; for a
 * code or region, LoadCustomLogo then takes the bytes from a cache shared by the process or
 * downloads them. _currentCustomFlagUrl ties a download to the latest request: if the address no
 * longer matches, the logo may still be cached but isn't shown.
 */
#include "ui/shell/widgets/flags/FlagController.h"

#include "app/countries/CountryDatabase.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "platform/device/Pictures.h"
#include "platform/net/HttpClient.h"

namespace UI {
namespace {

/// Four times what the game lets a captain upload.
constexpr int kLargestLogoSide = 2048;
constexpr qsizetype kKilobyte = 1024;

QImage DecodeLogo(const QByteArray& bytes) {
    return Platform::Pictures::Decode(bytes, kLargestLogoSide);
}

} // namespace

void FlagController::Render(const QString& code, const QString& logoUrl) {
    if (!BeginRender(logoUrl))
        return;
    const auto* country = Network::StateManager::Instance().CountryDatabase().FindByCode(
        code, App::CountryDatabase::FallbackValue::FallbackCountry);
    Find<Engine::Picture>("Country")->SetSource(country->RoundFlag);
    LoadCustomLogo(logoUrl);
}

void FlagController::Render(int region, const QString& logoUrl) {
    Render(Network::StateManager::Instance().GetRegions().value(region), logoUrl);
}

void FlagController::Render(const QImage& logo, const QString& logoUrl) {
    if (BeginRender(logoUrl))
        ShowCustomLogo(logo);
}

bool FlagController::BeginRender(const QString& logoUrl) {
    // An empty address doesn't count as a repeat, so a flag without a logo is drawn again at each
    // call.
    if (!logoUrl.isEmpty() && logoUrl == _currentCustomFlagUrl)
        return false;
    _currentCustomFlagUrl = logoUrl;
    ShowCustomLogo({});
    return true;
}

void FlagController::LoadCustomLogo(const QString& url) {
    if (url.isEmpty())
        return;
    if (_customLogosOptimized.contains(url))
        return ShowCustomLogo(DecodeLogo(_customLogosOptimized.value(url)));
    Platform::Http().GetAsync(url, this, [this, url](const Platform::HttpResult& download) {
        const bool stillWanted = url == _currentCustomFlagUrl;
        if (download.error) {
            // Forgetting the address lets the next Render try again; BeginRender would otherwise
            // take it for a repeat.
            if (stillWanted)
                _currentCustomFlagUrl.clear();
            return;
        }
        // Decoding comes before caching, so that bytes that give no picture aren't kept.
        const QImage logo = DecodeLogo(download.body);
        if (logo.isNull())
            return;
        // The switch governs storing only; LoadCustomLogo reads the cache either way.
        if (_optimizedCustomLogoLoader)
            Cache(url, download.body);
        if (stillWanted)
            ShowCustomLogo(logo);
    });
}

void FlagController::Cache(const QString& url, const QByteArray& bytes) {
    qsizetype total = 0;
    for (const QByteArray& cached : std::as_const(_customLogosOptimized))
        total += cached.size();
    // The total leaves out the new logo: at 16,000,000 bytes one of 1,000,000 still goes in, and
    // at 17,000,000 no more are taken. Nothing is evicted. The address can be there already if two
    // flags downloaded it at the same time.
    if (total > maxLogosMemLimit || _customLogosOptimized.contains(url))
        return;
    _customLogosOptimized.insert(url, bytes);
    Engine::Log::Info("Saving new logo - Custom flag optimizer memory usage: {0}kB",
                      (total + bytes.size()) / kKilobyte);
}

// A null image hides the logo and brings the country flag back.
void FlagController::ShowCustomLogo(const QImage& logo) {
    auto* picture = Find<Engine::Picture>("CustomLogo");
    picture->SetImage(logo);
    Engine::SetActive(picture, !logo.isNull());
    Engine::SetActive(Find("Country"), logo.isNull());
}

} // namespace UI
