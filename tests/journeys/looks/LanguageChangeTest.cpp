#include "tests/support/MatchSteps.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/files/JsonReader.h"
#include "ui/localization/files/LanguageFiles.h"
#include "ui/shell/popups/PopupManager.h"

#include <QRegularExpression>

namespace Testing {
namespace {

/// A page, and the way to it: a button of the bar, then the controls to tap or a step that opens a live match.
struct Destination {
    const char* page;
    const char* button;
    std::vector<const char*> taps = {};
    void (*open)(GameTest&) = nullptr;
};

const std::vector<Destination> kDestinations{
    {"MatchesSubScreen", "HomeButton"},
    {"SeasonPassSubScreen", "HomeButton", {"SeasonPassTicket/Ticket"}},
    {"TasksPanel", "HomeButton", {"SeasonPassTicket/Ticket", "TopPanel/Tasks"}},
    {"TeamRankingsSubScreen", "HomeButton", {"TeamRankingsTab"}},
    {"MatchSubScreen", "HomeButton", {}, OpenLiveMatch},
    {"InningSubScreen", "HomeButton", {}, OpenLiveFloor},
    {"ShopSubScreen", "ShopButton"},
    {"CompetitionsSubScreen", "LeagueButton"},
    {"LeagueScreen", "LeagueButton", {"CompetitionsSubScreen/LeagueTab"}},
    {"ReferralsSubScreen", "ReferralsButton"},
    {"ProfileSubScreen", "ProfileButton"},
    {"TeamSubScreen", "TeamButton"},
    {"ChatSubScreen", "TeamButton", {"ChatTab"}},
    {"StadiumSubScreen", "TeamButton", {"StadiumTab"}},
};

void Visit(GameTest& game, const QString& control) {
    game.ScrollTo(control);
    game.Tap(control);
    game.Wait(0.8);
}

void Open(GameTest& game, const Destination& destination) {
    Visit(game, QString("BottomBar/") + destination.button);
    // The hub opens at the page it was left at; a second tap takes it to its first page.
    if (destination.button == std::string_view("HomeButton"))
        Visit(game, "BottomBar/HomeButton");
    UI::Popup::PopupManager::Instance().CloseAllPopups();
    game.WaitUntil([] { return !UI::Popup::PopupManager::Instance().HasOpenPopups(); });
    game.Step(2);
    for (const char* control : destination.taps)
        Visit(game, control);
    if (destination.open)
        destination.open(game);
}

/// Option in the language list, name and code.
struct Language {
    int option;
    const char* name;
    const char* iso;
};

constexpr std::array kLanguages{Language{1, "German", "de"}, Language{2, "Arabic", "ar"}, Language{0, "English", "en"}};

/// The pieces of a text between placeholders, tags, forms and line breaks that hold a word.
QSet<QString> Pieces(const QString& text) {
    static const QRegularExpression cuts(R"(\{[^}]*\}|<[^>]*>|[\n,:]|[0-9\x{660}-\x{669}\x{6f0}-\x{6f9}]+)");
    static const QRegularExpression marks(R"(\p{Cf})");
    static const QRegularExpression word(R"(\p{L}{3})");
    QSet<QString> pieces;
    for (QString piece : QString(text).remove(marks).split(cuts)) {
        if (piece = piece.trimmed(); piece.contains(word))
            pieces.insert(piece);
    }
    return pieces;
}

QSet<QString> PiecesOfTerms(const QString& iso) {
    QSet<QString> pieces;
    const UI::TermTable table =
        UI::JsonReader::Read(UI::LanguageFiles::ReadPacked(UI::LanguageFiles::PackedPath(iso + ".json")));
    for (const QString& text : table)
        pieces.unite(Pieces(text));
    return pieces;
}

/// What the terms of the other languages say and the language's own never do.
QSet<QString> ForeignTo(const Language& language) {
    QSet<QString> foreign;
    for (const Language& other : kLanguages) {
        if (other.iso != language.iso)
            foreign.unite(PiecesOfTerms(other.iso));
    }
    return foreign.subtract(PiecesOfTerms(language.iso));
}

class LanguageChangeTest : public GameTest, public testing::WithParamInterface<Config::GameType> {
protected:
    LanguageChangeTest() { edition = GetParam(); }

    /// The texts of the page that are still in another language.
    QStringList InAnotherLanguage(const QString& page, const QSet<QString>& foreign) const {
        QStringList texts = Texts(page);
        texts.removeIf([&](const QString& text) { return !Pieces(text).intersects(foreign); });
        return texts;
    }

    /// As a player does: through the settings popup, which stays open over the change.
    void ChooseInTheSettings(int option) {
        Visit(*this, "TopBar/SettingsButton");
        Tap("Settings/Language");
        Wait(0.5);
        Tap(QString("DropdownList/Option%1").arg(option));
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            ASSERT_TRUE(Shown("Settings")) << "frame " << frame << " after the choice";
        }
        Tap("PopupLayer/CloseButton");
        WaitUntil([] { return !UI::Popup::PopupManager::Instance().HasOpenPopups(); });
        Wait(1);
    }
};

TEST_P(LanguageChangeTest, EveryPageSpeaksTheNewLanguageAtOnce) {
    SkipMatchOnboarding(*this);
    StartGame();
    for (const Destination& destination : kDestinations) {
        for (const Language& language : kLanguages) {
            SCOPED_TRACE(std::string(destination.page) + " in " + language.name);
            Open(*this, destination);
            ChooseInTheSettings(language.option);
            ASSERT_EQ(UI::LocalizationManager::Instance().currentLanguage(), language.iso);
            // A page that the change took the player away from would have no texts left to check.
            ASSERT_TRUE(Shown(destination.page));
            if (language.option == 2)
                Screenshot(QString("language-change-%1").arg(destination.page));
            // The bars and whatever else stands around the page follow too.
            EXPECT_THAT(InAnotherLanguage("", ForeignTo(language)), testing::IsEmpty());
        }
    }

    // The pages that were made ahead while another one showed.
    for (const Language& language : kLanguages) {
        ChooseInTheSettings(language.option);
        for (const Destination& destination : kDestinations) {
            SCOPED_TRACE(std::string(destination.page) + " opened in " + language.name);
            Open(*this, destination);
            ASSERT_TRUE(Shown(destination.page));
            EXPECT_THAT(InAnotherLanguage(destination.page, ForeignTo(language)), testing::IsEmpty());
        }
    }
}

IN_EVERY_EDITION(LanguageChangeTest);

} // namespace
} // namespace Testing
