#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "tests/support/driver/LogWatch.h"

#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace Testing {

/// An object for the driver: an item, or a path such as "ShopScreen/BuyButton". Each step of the path is any
/// descendant of the one before; of several matches the first that the player can see is taken.
struct Target {
    Target(const char* objectPath) : path(objectPath) {}
    Target(QString objectPath) : path(std::move(objectPath)) {}
    Target(QQuickItem* object) : item(object) {}
    Target(const Engine::Component* component) : item(component ? component->Item() : nullptr) {}

    QString path;
    QQuickItem* item = nullptr;
};

/// The base of every test that needs the engine. It plays as a player does, in a real window, with the clocks and
/// chance in its hand and stored data in a folder of its own. Frames are drawn only for screenshots.
/// What cannot be done (a missing, hidden, covered or off-screen control; a wait that never ends) throws.
class Driver : public testing::Test {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    Driver();
    ~Driver() override;

    /// Takes over a runtime that the test has made, and shows its window.
    void Attach(Engine::Runtime& runtime);

    /// Makes an object from QML source, with QtQuick, its layouts and the engine imported. Without an attached
    /// runtime it starts a bare one.
    QQuickItem* Load(const QString& qml);

    /// Before each frame the driver waits, in real time, for calls and workers that are under way.
    void Step(int frames = 1);
    void StepBy(double seconds);
    void Wait(double seconds);

    /// Steps until `condition` holds, for at most `seconds` of game time.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 20, int line = __builtin_LINE());
    /// Runs frames in which no game time passes until `condition` holds, for at most `seconds` of real time: for what
    /// arrives unannounced, such as a push, while the clocks stay where the test has set them.
    void AwaitArrival(const std::function<bool()>& condition, double seconds = 10, int line = __builtin_LINE());
    void WaitShown(const QString& path, double seconds = 20, int line = __builtin_LINE());
    void WaitGone(const QString& path, double seconds = 20, int line = __builtin_LINE());

    /// Moves the wall clock alone, as time in the background does.
    void SkipWallTime(double seconds);

    QQuickItem* Get(const Target& target) const;
    template <class T>
    T* Get(const Target& target) const {
        return Engine::Find<T>(Get(target));
    }

    /// Every match of `path` that the player can see, scrolled into view or not.
    QList<QQuickItem*> All(const QString& path) const;
    bool Shown(const Target& target) const;

    /// What the first visible label or field at or below the target says, without markup.
    QString Text(const Target& target) const;
    /// The same for all of them; without a target, for the whole window.
    QStringList Texts(const Target& target = "") const;

    /// `at` is a fraction of the target's size from its top-left corner.
    void Tap(const Target& target, QPointF at = {0.5, 0.5});
    void Press(const Target& target, QPointF at = {0.5, 0.5});
    void Release();
    /// `by` is in canvas units, y pointing down.
    void Drag(const Target& target, QPointF by, double seconds = 0.3);
    /// Presses at a point of the window, whatever lies there.
    void PressAt(QPointF windowPoint);
    void MoveTo(QPointF windowPoint);

    /// Scrolls the lists around the target until it is in view.
    void ScrollTo(const Target& target);

    /// Taps the field and replaces its text.
    void Type(const Target& field, const QString& text);
    void Key(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

    void ResizeWindow(int width, int height);

    /// Draws the window and saves it as build/screens/<edition>/<name>.png. Fails when a missing term shows.
    QImage Screenshot(const QString& name);
    /// Draws the window as the game's own loop does after a frame, without reading the picture back.
    void Render();
    /// Renders and at once draws again, which then begins soon after a frame reached the screen, as the work that
    /// waits for a quiet frame (painting and making ahead) needs: a busy machine may not step the next frame in time.
    void DrawQuietly();
    /// Steps a frame and draws it quietly until `condition` holds, at most `frames` times.
    void DrawQuietlyUntil(const std::function<bool()>& condition, int frames);

    LogWatch log;
    /// Without it frames run on while calls are under way, so that replies find their screens changed or gone.
    bool waitsForWork = true;
    /// Called after every frame, once its layouts are done.
    std::function<void()> afterFrame;
    /// Runs, before every frame, what happens beside the game, such as the turn of a server in this process. Without
    /// it that work simply runs.
    std::function<void(const std::function<void()>& work)> besideTheGame;

protected:
    /// Called before every frame, after the wall clock has moved.
    virtual void BeforeFrame() {}

    /// The folder that the XDG variables point into.
    QString DataFolder() const { return _data.path(); }

private:
    class NoDrawing;

    QList<QQuickItem*> Matches(const QString& path) const;
    void Settle();
    void SendMouse(QEvent::Type type);

    QTemporaryDir _data;
    std::unique_ptr<NoDrawing> _noDrawing;
    std::unique_ptr<Engine::Runtime> _bareRuntime;
    QPointer<Engine::Runtime> _runtime;
    QDateTime _wallStart;
    double _wallSeconds = 0;
    QPointF _pointer;
    bool _pressed = false;
};

} // namespace Testing
