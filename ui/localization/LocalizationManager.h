#pragma once

#include "engine/scene/Component.h"
#include "ui/localization/Terms.h"
#include "ui/localization/files/JsonReader.h"
#include "ui/localization/files/LanguageFiles.h"
#include "ui/localization/fonts/FontFamilyDatabase.h"

#include <QLocale>
#include <QStringList>

namespace Config {
struct GameConfigSettings;
}

namespace UI {

enum class TimeUnits { Second, Minute, Hour, Day };

struct ReplacementSpec {
    QString ToReplace;
    QString Replacement;
};

/// Term id → a fixed change to that term's text in every language.
using ReplacementDictionary = QHash<QString, ReplacementSpec>;

/// Owns the term tables of English and of the current language. It stands on the persistent object; main thread only.
class LocalizationManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The region code of the all-countries scope.
    static inline const QString INTERNATIONAL_CODE3 = QStringLiteral("INT");

    /// Raised one frame after each render, when the culture has changed too.
    static inline Engine::Event<> _onLanguageChange;
    /// Raised within each render, once the new table serves: the labels' cue.
    static inline Engine::Event<> OnRenderTexts;

    explicit LocalizationManager(QObject* parent = nullptr);
    ~LocalizationManager() override;

    /// The first manager made. Where there is none, Find gives null and Instance throws.
    static LocalizationManager* Find();
    static LocalizationManager& Instance();

    /// Applies to the tables that are loaded from now on.
    void SetReplacements(ReplacementDictionary replacements);

    /// Starts downloading what GetAllLanguagePacks loads, for a start-up that has other work to do meanwhile.
    static std::unique_ptr<LanguageFiles::Prefetch> PrefetchPacks(const Config::GameConfigSettings& settings);
    /// Loads the language list and the English table, blocking.
    void GetAllLanguagePacks(const Config::GameConfigSettings& settings);
    bool HasTerms() const { return !_strEnTable.isEmpty(); }
    /// Selects a language by its name in the list, such as "German". Nothing changes until the next render.
    void SetLanguage(const QString& name);
    /// Loads the selected language's table unless it is held, blocking, and shows every text in it.
    void RenderCurrentlySetLanguage();

    QString currentLanguage() const { return _currentLanguage; }
    QString currentLanguageName() const;
    QLocale currentCulture() const { return _currentCulture; }
    bool IsRTL() const { return _isRtl; }
    QStringList getAvailableLanguages() const { return _languages; }
    const FontFamily& CurrentFontFamily() const { return _fontDatabase.GetFontByCode(_currentLanguage); }

    /// The text in the current language, else in English, else "□" with a logged error.
    QString GetTerm(const QString& key) const;
    bool ContainsTerm(const QString& key) const;

    /// The term with its placeholders filled; see Format.
    template <typename First, typename... Rest>
    QString GetTerm(const QString& key, const First& first, const Rest&... rest) const {
        return Format(GetTerm(key), first, rest...);
    }

    /// The word that follows `value`: "minutes ago", "minutes".
    QString getRelTimePastSuffix(TimeUnits unit, int value) const;
    QString getRelTimeFutureSuffix(TimeUnits unit, int value) const;
    /// What follows a number of remaining days directly.
    QString getDayPlurals(int index) const;
    /// Sunday is 0, and also 7, so that QDate::dayOfWeek serves.
    QString getDayOfWeek(int day) const;
    /// "st" for 1, "th" for 4.
    QString getPositionSuffix(int position) const;

private:
    std::optional<TermTable> jsonStringRequest(const QString& iso) const;
    TermTable ApplyReplacements(TermTable table) const;
    void LoadCurrentTable();
    Engine::Routine AnnounceLanguageChange();
    QString getRelTimeSuffix(const QStringList& keys, TimeUnits unit, int value) const;
    QStringList Forms(const QString& key) const;

    QString _jsonSourceUrl;
    QLocale _currentCulture;
    QString _currentLanguage;
    FontFamilyDatabase _fontDatabase;
    QString _currentStrTableLanguage;
    TermTable _strTable;
    TermTable _strEnTable;
    QStringList _languages;
    ReplacementDictionary _replacementDictionary;
    bool _isRtl = false;
};

} // namespace UI
