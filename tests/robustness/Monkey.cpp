/*
 * Plays the game like a player without a plan, by chance and from a seed. Act performs one action
 * per call: it first deals with states that need a certain answer, such as a quit game, an open
 * file dialog or a focused text field, and otherwise draws a habit by weight. Habits that need a
 * target get it from ChooseControl, which favours what has been tried least. After each action
 * NotePlace records where the game stands, and each habit notes what it does, so that a run can be
 * retraced.
 */
#include "tests/robustness/Monkey.h"

#include "engine/scene/Scenes.h"
#include "tests/support/TeamSteps.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/screens/SubScreen.h"

#include <QQuickWindow>

namespace Testing {
namespace {

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    Trail::Note(fmt::format(format, std::forward<Args>(args)...));
}

QQuickWindow& Window() {
    return *Engine::Runtime::Current().Window();
}

// An item that accepts an input method takes text, so focus on one is the sign of typing.
bool IsEditingText() {
    const QQuickItem* focus = Window().activeFocusItem();
    return focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

} // namespace

Monkey::Monkey(Ordeal& game, std::uint32_t seed) : _game(game), _chance(seed) {
    // Sub-screens report themselves when shown; scenes and popups are looked up in NotePlace
    // instead.
    UI::SubScreen::OnSubScreenShow.Subscribe(&_listener, [this](UI::SubScreen* page) { _places.insert(page->Name()); });
}

void Monkey::Act() {
    using Habit = std::pair<double, void (Monkey::*)()>;
    // The weights are relative and needn't add up to 100; they come to 100.18 now. A restart at
    // 0.03 thus comes about once in 3300 draws.
    static constexpr auto kHabits = std::to_array<Habit>({
        {44, &Monkey::TapControl},
        {2, &Monkey::TapRepeatedly},
        {12, &Monkey::TapAnywhere},
        {2, &Monkey::Hold},
        {8, &Monkey::Drag},
        {8, &Monkey::PressKey},
        {22, &Monkey::Wait},
        {1, &Monkey::Pause},
        {0.7, &Monkey::JumpInTime},
        {0.2, &Monkey::Resize},
        {0.2, &Monkey::Draw},
        {0.05, &Monkey::RaiseOverlay},
        {0.03, &Monkey::Restart},
    });
    // The order matters: a game that is quitting can only be restarted, and an open file dialog
    // has to be answered before other input makes sense. Text fields are left alone in 30% of the
    // cases, so that other actions happen during editing too.
    if (Engine::Runtime::Current().IsQuitting())
        Restart();
    else if (Platform::Services::Current().picker.IsOpen())
        AnswerFileDialog();
    else if (IsEditingText() && _chance.Percent(70))
        Type();
    else
        (this->*_chance.PickWeighted(kHabits, &Habit::first).second)();
    NotePlace();
}

void Monkey::NotePlace() {
    _places.insert(Engine::Scenes::Active().name);
    const auto* popups = Engine::TryFindOfType<UI::Popup::PopupManager>();
    // Popups still being made in turn count as open before any stands on the layer.
    if (!popups || popups->Item()->childItems().isEmpty())
        return;
    // The last child is taken as the topmost popup.
    QQuickItem* top = popups->Item()->childItems().last();
    // The common frame goes by the name of its content.
    QQuickItem* frame = Engine::TryFind(top, "ContentScrollView/ContentHolderViewport");
    // Falls back to the popup itself when the frame has no named child yet.
    _places.insert((frame ? Engine::NamedChildren(frame).value(0, top) : top)->objectName());
}

std::optional<Control> Monkey::ChooseControl(const char* verb) {
    const std::vector<Control> controls = ReachableControls();
    // Waiting uses up the action, and the caller does nothing more. It also keeps the empty list
    // from PickWeighted.
    if (controls.empty()) {
        Wait();
        return std::nullopt;
    }
    // The rows of a list share one path, and with it one chance.
    QHash<QString, int> alike;
    for (const Control& control : controls)
        ++alike[control.path];
    const Control& chosen = _chance.PickWeighted(controls, [&](const Control& control) {
        constexpr double kAppealOfTheBars = 0.15;
        const double appeal = control.path.contains(u"Bar/") ? kAppealOfTheBars : 1;
        // Ten rows of one path weigh 1/10 each, together as much as one single button. After three
        // tries a path is down to 1/4 of its weight, and one with "Bar/" in it starts at 0.15.
        return appeal / alike[control.path] / (1 + _tries.value(control.path));
    });
    // Counts per path and not per item, so the count holds across restarts and for all verbs.
    ++_tries[chosen.path];
    Note("{0} {1}", verb, chosen.path);
    return chosen;
}

QPointF Monkey::Anywhere() {
    return {_chance.Between(0, Window().width()), _chance.Between(0, Window().height())};
}

void Monkey::TapControl() {
    if (const auto control = ChooseControl("tap")) {
        // Stays off the edges, where a neighbour might take the press instead.
        _game.PressOn(*control, {_chance.Between(0.1, 0.9), _chance.Between(0.3, 0.7)});
        _game.Release();
        // In the other half the next action follows with no extra time for the game to settle.
        if (_chance.Percent(50))
            _game.StepBy(_chance.Between(0.1, 0.6));
    }
}

void Monkey::TapRepeatedly() {
    if (const auto control = ChooseControl("tap repeatedly")) {
        const QPointF point = _game.PressOn(*control);
        _game.Release();
        // Runs once more than the number drawn: 1 to 3 further taps, or 21. They all hit the first
        // point, even when the control has moved or gone by then.
        for (int tap = _chance.Percent(5) ? 20 : _chance.Below(3); tap >= 0; --tap) {
            _game.PressAt(point);
            _game.Release();
        }
    }
}

void Monkey::TapAnywhere() {
    const QPointF point = Anywhere();
    Note("tap at {0:.0f}, {1:.0f}", point.x(), point.y());
    _game.PressAt(point);
    _game.Release();
}

void Monkey::Hold() {
    if (const auto control = ChooseControl("hold")) {
        _game.PressOn(*control);
        _game.FastForward(_chance.Between(0.5, 2));
        // A key press or a pause in mid-press tests what becomes of a press that is interrupted.
        if (_chance.Percent(20))
            _chance.Percent(50) ? PressKey() : Pause();
        _game.Release();
    }
}

void Monkey::Drag() {
    if (const auto control = ChooseControl("drag")) {
        constexpr int kMoves = 4;
        const QPointF from = _game.PressOn(*control);
        // The target may lie past the right or bottom edge: in a window 540 wide, x goes up to
        // 648.
        const QPointF to = Anywhere() * 1.2;
        // Four equal parts of a straight line; the last one ends exactly on the target.
        for (int move = 1; move <= kMoves; ++move)
            _game.MoveTo(from + (to - from) * move / kMoves);
        _game.Release();
    }
}

void Monkey::PressKey() {
    using namespace Qt;
    const Key key = _chance.Pick(
        {Key_B, Key_B, Key_Escape, Key_Back, Key_D, Key_S, Key_Tab, Key_Return, Key_Space, Key_Backspace, Key_Down});
    Note("key {0}", QKeySequence(key).toString());
    // In Qt, keys below Key_Escape have the code of their character, so B and the space bar bring
    // their text along, while Tab or Return bring none.
    _game.Key(key, key < Key_Escape ? QString(QChar(key)) : QString());
}

/// L puts up the loading overlay until the next change of screen, and with nowhere to go back to, for good.
void Monkey::RaiseOverlay() {
    Note("keys L and B");
    _game.Key(Qt::Key_L);
    _game.Key(Qt::Key_B);
    // B should have led away from the screen. If the overlay still stands, only a restart gets rid
    // of it.
    if (_game.Shown("RealLoadingScreen"))
        Restart();
}

void Monkey::Type() {
    // Mixes plausible input with numbers out of range, a lone blank, markup, placeholders,
    // right-to-left script, emoji and 300 wide letters.
    const QString text = _chance.Pick<QString>({"Kim", "Owls", "e", "1", "7", "25", "0", "-3", "99999999999", " ",
                                                "<b>{0}%1", "<sprite=9>", "نادي", "🦉🦉🦉🦉🦉🦉🦉",
                                                "debug", "restart", QString(300, 'W')});
    Note("type {0}", text.left(20));
    // Selects what the field holds, so the new text replaces it; otherwise it is added.
    if (_chance.Percent(70))
        _game.Key(Qt::Key_A, {}, Qt::ControlModifier);
    _game.Key(Qt::Key_unknown, text);
    if (_chance.Percent(70))
        _game.Key(Qt::Key_Return);
}

void Monkey::Wait() {
    const double seconds = _chance.Percent(90) ? _chance.Between(0.2, 2) : _chance.Between(2, 16);
    Note("wait {0:.1f} s", seconds);
    // Splits the time into four frames, so even 16 s pass in steps of 4 s. Very long single frames
    // are left to JumpInTime.
    for (int frame = 0; frame < 4; ++frame)
        _game.StepBy(seconds / 4);
}

void Monkey::Pause() {
    const double seconds = _chance.Pick({0, 3, 70, 700});
    Note("pause for {0} s", seconds);
    // The clock moves before the game is paused and resumed, so that it finds the time gone by on
    // its return.
    _game.SkipWallTime(seconds);
    _game.PauseAndResume();
    _game.Step();
}

void Monkey::JumpInTime() {
    if (_chance.Percent(25)) {
        const double seconds = _chance.Pick({20, 65, 65, 310});
        Note("one frame of {0} s", seconds);
        // A single huge frame makes the game catch up on everything at once, unlike the moves of
        // the wall clock below.
        return _game.StepBy(seconds);
    }
    // The clock may also go backwards, by up to a minute as a rule and by an hour in rare cases.
    const double seconds = _chance.Percent(5) ? _chance.Pick({-3600, 7200, 86400}) : _chance.Between(-60, 300);
    Note("move the clock by {0:.0f} s", seconds);
    _game.SkipWallTime(seconds);
    _game.Step();
}

void Monkey::Resize() {
    const QSize size = _chance.Pick<QSize>({{540, 960}, {270, 480}, {300, 700}, {480, 640}, {900, 480}, {271, 1200}});
    Note("resize to {0}x{1}", size.width(), size.height());
    _game.ResizeWindow(size.width(), size.height());
}

void Monkey::Draw() {
    Note("draw");
    _game.Draw();
}

void Monkey::Restart() {
    Note("restart");
    _game.Restart();
}

void Monkey::AnswerFileDialog() {
    // The folder and the picture vanish when this method returns, so the game has to read the file
    // within the steps at its end.
    const QTemporaryDir folder;
    const QString path = folder.filePath(_chance.Pick({"logo.png", "logo.jpg", "logo.txt"}));
    // Besides a common size there are a single pixel, a thin strip and a picture without pixels.
    const QSize size = _chance.Pick<QSize>({{200, 200}, {1, 1}, {900, 3}, {0, 0}});
    Note("pick {0} of {1}x{2}", path, size.width(), size.height());
    TeamSteps::WritePicture(path, size.width(), size.height());
    Platform::Services::Current().picker.Answer(_chance.Percent(80) ? path : QString());
    _game.Step(2);
}

} // namespace Testing
