/*
 * Loads term tables, picks the current language and answers lookups of texts, plural forms and
 * suffixes. GetAllLanguagePacks must come first: it stores the server folder, the known languages
 * and the English table that lookups and failed loads fall back on. SetLanguage then picks a
 * language, and RenderCurrentlySetLanguage loads its table and tells the texts to redraw. Each
 * loaded table passes through the replacements, so these must be set before loading.
 */
#include "ui/localization/LocalizationManager.h"

#include "config/GameConfigSettings.h"
#include "engine/Log.h"
#include "engine/widgets/Fonts.h"
#include "platform/device/Cultures.h"
#include "ui/localization/files/IsoCodes.h"
#include "ui/localization/files/LanguageFiles.h"
#include "ui/localization/fonts/RightToLeft.h"
#include "ui/localization/format/Culture.h"

#include <algorithm>
#include <stdexcept>

namespace UI {
namespace {

using IsoCodes::kEnglishCode;

const QString kMissingText = QStringLiteral("□");
constexpr int kLastPositionWithOwnSuffix = 9;

// The unit's number is the index into these lists, so their order must match TimeUnits.
const QStringList RelTimePastSuffixes{"misc.relativeTimePast.secondsAgo", "misc.relativeTimePast.minutesAgo",
                                      "misc.relativeTimePast.hoursAgo", "misc.relativeTimePast.daysAgo"};
const QStringList RelTimeFutureSuffixes{"misc.relativeTimeFuture.second", "misc.relativeTimeFuture.minutes",
                                        "misc.relativeTimeFuture.hours", "misc.relativeTimeFuture.days"};

LocalizationManager* instance = nullptr;

QString PackAddress(const QString& serverFolder, const QString& iso) {
    return serverFolder + iso + ".json";
}

QString PackPath(const QString& iso) {
    return LanguageFiles::PackedPath(iso + ".json");
}

/// File hosts and gateways answer with JSON of their own, such as {"error": "…"}, which must not pass for a pack.
TermTable DownloadPack(const QString& address) {
    TermTable table = JsonReader::Read(LanguageFiles::Download(address));
    // An empty table is refused too, since none_of holds for it. The exception sends
    // jsonStringRequest on to the packed file.
    if (std::none_of(table.keyBegin(), table.keyEnd(), [](const QString& key) { return key.contains(u'.'); }))
        throw std::runtime_error("The file holds no terms.");
    return table;
}

} // namespace

LocalizationManager::LocalizationManager(QObject* parent)
    : Component(parent), _currentCulture(Culture::ForLanguage(kEnglishCode)), _currentLanguage(kEnglishCode) {
    // The first manager made stays the shared one; a later one works on its own and does not clear
    // the pointer when it goes.
    if (!instance)
        instance = this;
}

LocalizationManager::~LocalizationManager() {
    if (instance == this)
        instance = nullptr;
}

LocalizationManager* LocalizationManager::Find() {
    return instance;
}

LocalizationManager& LocalizationManager::Instance() {
    if (!instance)
        throw std::logic_error("There is no localization manager.");
    return *instance;
}

void LocalizationManager::SetReplacements(ReplacementDictionary replacements) {
    _replacementDictionary = std::move(replacements);
}

std::unique_ptr<LanguageFiles::Prefetch>
LocalizationManager::PrefetchPacks(const Config::GameConfigSettings& settings) {
    const QString& folder = settings.LocalizationServerUrl;
    return std::make_unique<LanguageFiles::Prefetch>(
        QStringList{IsoCodes::ListAddress(folder), PackAddress(folder, kEnglishCode)});
}

void LocalizationManager::GetAllLanguagePacks(const Config::GameConfigSettings& settings) {
    // The folder is stored first because jsonStringRequest builds its address from it. Only the
    // English pack is loaded here; another language waits until it is rendered. If English cannot
    // be had at all, its table stays empty.
    _jsonSourceUrl = settings.LocalizationServerUrl;
    IsoCodes::Load(_jsonSourceUrl);
    _languages = IsoCodes::GetIsos();
    for (const QString& iso : std::as_const(_languages))
        Engine::Log::Info("{0} | {1}", iso, PackPath(iso));
    _strEnTable = ApplyReplacements(jsonStringRequest(kEnglishCode).value_or(TermTable()));
}

void LocalizationManager::SetLanguage(const QString& name) {
    _currentLanguage = IsoCodes::GetCode(name).toLower();
    // Unknown names end up as English instead of failing. Nothing is loaded or redrawn until
    // RenderCurrentlySetLanguage runs.
    if (!_languages.contains(_currentLanguage)) {
        Engine::Log::Info("Request to change to unknown language {0}\t{1}", _currentLanguage, name);
        _currentLanguage = kEnglishCode;
    }
}

void LocalizationManager::RenderCurrentlySetLanguage() {
    Engine::Log::Info("Rendering language {0}...", _currentLanguage);
    // Loading comes first because it may switch the language back to English, and the reading
    // direction, culture and font must follow the language that was really loaded.
    LoadCurrentTable();
    _isRtl = _currentLanguage.startsWith(u"ar");
    _currentCulture = Culture::ForLanguage(_currentLanguage);
    Engine::Log::Info("JSON file loaded successfully!");

    // The default changes last, because a label that is to keep its font holds on to the outgoing one.
    OnRenderTexts.Raise();
    Engine::Fonts::SetLook({.defaultFamily = CurrentFontFamily().Typeface(),
                            .digitForms = _isRtl ? RightToLeft::WithFarsiDigits : nullptr,
                            .numberMarks = _isRtl ? RightToLeft::WithSignedNumbers : nullptr});
    Engine::Log::Info("Language rendered...");
    Engine::Log::Info("Culture:{0}", Culture::ShortDatePattern(_currentCulture));
    StartRoutine(AnnounceLanguageChange());
}

QString LocalizationManager::currentLanguageName() const {
    return IsoCodes::GetName(_currentLanguage);
}

QString LocalizationManager::GetTerm(const QString& key) const {
    if (key == u"misc.dayMonthFormat")
        return Platform::Cultures::MonthDayPattern(_currentCulture);
    if (key == u"misc.shortTimeFormat")
        return Culture::ShortTimePattern(_currentCulture);
    // An empty translation counts as missing and falls through to English, whereas an empty
    // English text is returned as it stands.
    if (QString text = _strTable.value(key); !text.isEmpty())
        return text;
    if (const auto english = _strEnTable.constFind(key); english != _strEnTable.cend())
        return *english;
    Engine::Log::Error("Missing term ({0})!!! Replaced as {1}", key, kMissingText);
    return kMissingText;
}

bool LocalizationManager::ContainsTerm(const QString& key) const {
    return _strTable.contains(key) || _strEnTable.contains(key);
}

QString LocalizationManager::getRelTimePastSuffix(TimeUnits unit, int value) const {
    return getRelTimeSuffix(RelTimePastSuffixes, unit, value);
}

QString LocalizationManager::getRelTimeFutureSuffix(TimeUnits unit, int value) const {
    return getRelTimeSuffix(RelTimeFutureSuffixes, unit, value);
}

QString LocalizationManager::getDayPlurals(int index) const {
    const QStringList forms = Forms("game.homeScreen.matchSubScreen.scoreBoard.liveBonus.reamingDays");
    return forms.value(index, forms.last());
}

QString LocalizationManager::getDayOfWeek(int day) const {
    // Sunday stands at both ends, so weeks that number it 0 and weeks that number it 7 both work.
    static const QStringList kKeys{"misc.dow.sunday",   "misc.dow.monday", "misc.dow.tuesday",  "misc.dow.wednesday",
                                   "misc.dow.thursday", "misc.dow.friday", "misc.dow.saturday", "misc.dow.sunday"};
    return GetTerm(kKeys.value(day));
}

QString LocalizationManager::getPositionSuffix(int position) const {
    const QStringList forms = Forms("misc.suffixes");
    // A missing term comes back as one placeholder, hence a single form. Otherwise positions 1 to
    // 9 take the forms at 0 to 8, and the rest, such as 10 or 0, share the form at 9.
    if (forms.size() == 1)
        return kMissingText;
    const bool hasOwnSuffix = position >= 1 && position <= kLastPositionWithOwnSuffix;
    return forms.value(hasOwnSuffix ? position - 1 : kLastPositionWithOwnSuffix, kMissingText);
}

std::optional<TermTable> LocalizationManager::jsonStringRequest(const QString& iso) const {
    const QString address = PackAddress(_jsonSourceUrl, iso);
    try {
        return DownloadPack(address);
    } catch (const std::exception& failure) {
        Engine::Log::Error("Download from {0} failed! Local json will be used. Exception: {1}", address,
                           failure.what());
    }
    const QString path = PackPath(iso);
    // The packed copy is tried only after the download failed. Without either, the empty result
    // makes LoadCurrentTable switch to English.
    if (LanguageFiles::IsPacked(path))
        return JsonReader::Read(LanguageFiles::ReadPacked(path));
    Engine::Log::Error("Fatal double error - file {0}doesn't exist! Switching to english.", path);
    return std::nullopt;
}

TermTable LocalizationManager::ApplyReplacements(TermTable table) const {
    for (const auto& [key, spec] : _replacementDictionary.asKeyValueRange()) {
        if (const auto text = table.find(key); text != table.end())
            text->replace(spec.ToReplace, spec.Replacement);
    }
    return table;
}

void LocalizationManager::LoadCurrentTable() {
    // A language whose table is already loaded is not fetched again, so rendering it twice costs
    // one request. English is copied from its own table and needs none.
    if (_currentLanguage != kEnglishCode && _currentLanguage != _currentStrTableLanguage) {
        if (std::optional<TermTable> table = jsonStringRequest(_currentLanguage))
            _strTable = ApplyReplacements(std::move(*table));
        else
            _currentLanguage = kEnglishCode;
    }
    if (_currentLanguage == kEnglishCode)
        _strTable = _strEnTable;
    _currentStrTableLanguage = _currentLanguage;
}

Engine::Routine LocalizationManager::AnnounceLanguageChange() {
    // The wait puts the announcement a frame after the texts were told to render and the fonts
    // were set.
    co_await Engine::NextFrame();
    _onLanguageChange.Raise();
}

QString LocalizationManager::getRelTimeSuffix(const QStringList& keys, TimeUnits unit, int value) const {
    const QStringList forms = Forms(keys.value(static_cast<int>(unit)));
    // The form's index is the distance from 1: a value of 1 takes the first form, 0 and 2 the
    // second, and 5 the one at index 4 or, in a shorter list, the last. A split text has at least
    // one part, so there is a last form even for a missing term.
    return forms.value(std::abs(qsizetype{value} - 1), forms.last());
}

QStringList LocalizationManager::Forms(const QString& key) const {
    return GetTerm(key).split(u',');
}

QString Term(const QString& key) {
    return LocalizationManager::Instance().GetTerm(key);
}

} // namespace UI
