#pragma once

#include "platform/Services.h"
#include "tests/support/GameTest.h"

#include <QFile>

#include <random>

/// Steps on the team screens.
namespace Testing::TeamSteps {

/// Before the game is started.
inline void BeTeamless(GameTest& game) {
    game.Server().WithWorld([](Standin::World& world) {
        if (world.me.team)
            world.me.team->Remove(world.me);
    });
}

/// Taps, and waits for the replies and the animation that the tap leads to.
inline void TapAndSettle(GameTest& game, const Target& target) {
    game.Tap(target);
    game.Step(6);
    game.StepBy(0.4);
    game.Step();
}

inline void OpenTeamScreen(GameTest& game) {
    game.Tap("BottomBar/TeamButton");
    game.FastForward(2.5);
    game.WaitGone("TeamPlayersInfoPopup");
}

inline void SearchFor(GameTest& game, const QString& name) {
    game.Type("SearchTeamField", name);
    TapAndSettle(game, "SearchTeamButton");
}

/// What every visible match of `path` says, in order.
inline QStringList Column(GameTest& game, const QString& path) {
    QStringList texts;
    for (QQuickItem* cell : game.All(path))
        texts.append(game.Text(cell));
    return texts;
}

/// A part of the own roster's row of that player, scrolled into view.
inline QQuickItem* InRowOf(GameTest& game, const QString& name, const QString& part) {
    for (QQuickItem* row : game.All("Roster/PlayerRow")) {
        if (game.Text(Engine::Find(row, "Player/Name")) == name) {
            game.ScrollTo(row);
            return Engine::Find(row, part);
        }
    }
    throw std::runtime_error("No row for " + name.toStdString());
}

/// Writes a picture that compresses badly, in the format of the path's ending, and gives the file's bytes.
inline QByteArray WritePicture(const QString& path, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    std::minstd_rand grain;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(200 + int(grain() % 56), 255 * x / width, 255 * y / height));
    }
    QFile file(path);
    return picture.save(path) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// In the logo view. An empty path cancels the picker.
inline void PickLogo(GameTest& game, const QString& path) {
    game.Tap("LogoView/UploadButton");
    Platform::Services::Current().picker.Answer(path);
    game.Step(2);
}

} // namespace Testing::TeamSteps
