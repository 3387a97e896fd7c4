#pragma once

#include "tests/robustness/Chance.h"
#include "tests/robustness/Ordeal.h"

namespace Testing {

/// A player who does anything at all, and prefers the controls that they have tried least.
class Monkey {
public:
    Monkey(Ordeal& game, std::uint32_t seed);

    /// One tap, hold, drag, key, text, wait, pause, time jump or change of the window.
    void Act();

    /// The scenes, pages and popups that have been on display.
    const std::set<QString>& Places() const { return _places; }

private:
    std::optional<Control> ChooseControl(const char* verb);
    QPointF Anywhere();
    void NotePlace();

    void TapControl();
    void TapRepeatedly();
    void TapAnywhere();
    void Hold();
    void Drag();
    void PressKey();
    void RaiseOverlay();
    void Type();
    void Wait();
    void Pause();
    void JumpInTime();
    void Resize();
    void Draw();
    void Restart();
    void AnswerFileDialog();

    Ordeal& _game;
    Chance _chance;
    QHash<QString, int> _tries;
    std::set<QString> _places;
    QObject _listener;
};

} // namespace Testing
