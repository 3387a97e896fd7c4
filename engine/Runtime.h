#pragma once

#include "engine/Event.h"

#include <QElapsedTimer>
#include <QHash>
#include <QQmlComponent>
#include <QRectF>
#include <QUrl>

#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace Engine {

class AnimationClock;

/// The window, its canvas and the frame loop. One exists at a time.
class Runtime : public QObject {
    Q_OBJECT

public:
    static constexpr double kCanvasWidth = 1080;
    static constexpr double kMinimumCanvasHeight = 1920;

    /// The window has gained or lost the focus.
    static inline Event<bool> OnFocus;
    /// The game has gone to the background (true), where no frames run, or has come back.
    static inline Event<bool> OnPause;
    /// Raised while every object still lives. Cancel here whatever a worker may be blocked in.
    static inline Event<> OnShutdown;

    /// Sets what Qt reads when the application object is made. Call it before that.
    static void PrepareProcess();

    static Runtime& Current();

    /// The size that the window takes when it is first shown on the primary screen, in the window system's units.
    static QSize FirstWindowSize();
    /// The canvas's units in a window of `window` size, and the window's units to one of them.
    static QSizeF CanvasSize(const QSizeF& window);
    static double CanvasScale(const QSizeF& window);

    Runtime();
    ~Runtime() override;

    QQuickWindow* Window() const { return _window.get(); }
    QQmlEngine* Qml() const { return _qml.get(); }

    /// 1080 units wide and 1920 or more high, scaled to the window and centred in it.
    QQuickItem* Canvas() const { return _canvas; }
    QQuickItem* SceneLayer() const { return _sceneLayer; }
    QQuickItem* PersistentLayer() const { return _persistentLayer; }

    /// In pixels.
    QSizeF ScreenSize() const;

    /// The part of the screen that is free of notches, in pixels from its bottom-left corner.
    QRectF SafeArea() const;
    void SetSafeArea(const QRectF& area) { _safeArea = area; }

    /// The template of a QML file, compiled once.
    QQmlComponent* Template(const QUrl& file, QQmlComponent::CompilationMode mode = QQmlComponent::PreferSynchronous);

    /// Shows the window and runs frames in real time until it is closed or `Quit` is called.
    int Run();

    /// Runs the game logic of one frame. Qt draws what has changed afterwards.
    void Step(double seconds);

    void SetFocused(bool focused);
    void SetPaused(bool paused);

    void Quit();
    bool IsQuitting() const { return _quitting; }

signals:
    void frameStarted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitCanvas();
    /// For a light frame. Collects the scripts' garbage once their heap has come within a busy frame's allocations of
    /// the point at which the script engine would collect it itself, in whichever frame passed that point: most often
    /// one that switches screens.
    void CollectGarbageAhead();

    std::unique_ptr<AnimationClock> _animationClock;
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _canvas;
    QQuickItem* _sceneLayer;
    QQuickItem* _persistentLayer;
    QHash<QUrl, QQmlComponent*> _templates;
    std::optional<QRectF> _safeArea;
    /// Started as each frame begins; the frame's time left once it is drawn goes to a scene made in the background.
    QElapsedTimer _sinceFrameBegan;
    /// Whether a frame was drawn since the last began, after which the next is given its time left.
    bool _drawn = false;
    bool _focused = true;
    bool _paused = false;
    bool _stepping = false;
    bool _quitting = false;
};

} // namespace Engine
