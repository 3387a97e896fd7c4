#pragma once

#include <QLocale>
#include <QUrl>

#include <optional>

class QQuickItem;

namespace Engine {
class Label;
class Picture;
} // namespace Engine

namespace UI::Match {

/// The parts of one player on the pitch.
struct PitchFigure {
    /// The pictures that say which side a figure is on.
    struct Colours {
        QUrl body;
        QUrl smudge;
    };

    PitchFigure(QQuickItem* figure, bool withBall);

    Colours CurrentColours() const;
    void Wear(const Colours& colours) const;

    QQuickItem* item;
    Engine::Picture* body;
    Engine::Picture* smudge;
    Engine::Picture* emoji;
    Engine::Label* name;
    Engine::Label* jersey;
    Engine::Label* powerText;
    QQuickItem* captainBadge;
    /// Null for a figure that never has the ball.
    QQuickItem* ball;
    int power = 0;
    /// The power that `powerText` shows, in the culture that it was written for.
    std::optional<std::pair<int, QLocale>> shownPower;
};

} // namespace UI::Match
