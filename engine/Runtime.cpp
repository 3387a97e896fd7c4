#include "engine/Runtime.h"

#include "engine/Input.h"
#include "engine/async/Dispatcher.h"
#include "engine/async/Worker.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/AnimationClock.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

// Generated from the engine's QML_ELEMENT classes. Naming it keeps the linker from dropping it.
void qml_register_types_Pitchhaven_Engine();

namespace Engine {
namespace {

constexpr QSize kWindowSize(540, 960);
constexpr QSize kMinimumWindowSize(270, 480);
constexpr double kMostOfScreenHeight = 0.92;
constexpr std::chrono::milliseconds kFrameInterval(16);

// A stall counts as no more than this, so that animations don't jump to their ends.
constexpr double kLongestFrame = 1.0 / 3;

Runtime* g_current = nullptr;

#if defined(__SANITIZE_ADDRESS__)
/// Mesa unloads its software driver at exit, before the leak check, which then takes the buffers that the driver's
/// globals still hold for leaks of an unknown module. Kept mapped, they are reachable, as they are.
void KeepSoftwareGraphicsDriverMapped() {
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib64/dri"}) {
        const std::string path = std::string(folder).append("/swrast_dri.so");
        if (dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE) != nullptr)
            return;
    }
}
#endif

} // namespace

void Runtime::PrepareProcess() {
    // The threaded loop would run animations on its own clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    [[maybe_unused]] const volatile auto keepRegistration = &qml_register_types_Pitchhaven_Engine;
    Log::CaptureQtMessages();
#if defined(__SANITIZE_ADDRESS__)
    KeepSoftwareGraphicsDriverMapped();
#endif
}

Runtime& Runtime::Current() {
    if (!g_current)
        throw std::logic_error("The engine is not running.");
    return *g_current;
}

Runtime::Runtime()
    : _qml(std::make_unique<QQmlEngine>()),
      _window(std::make_unique<QQuickWindow>()),
      _canvas(new QQuickItem(_window->contentItem())),
      _sceneLayer(new QQuickItem(_canvas)),
      _persistentLayer(new QQuickItem(_canvas)) {
    g_current = this;
    GameClock::_time = GameClock::_deltaTime = 0;
    _animationClock = std::make_unique<AnimationClock>();
    _qml->addImportPath("qrc:/qml");

    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    _canvas->setClip(true);
    _window->setColor(Qt::black);
    _window->setMinimumSize(kMinimumWindowSize);
    _window->resize(kWindowSize);
    _window->installEventFilter(this);
    connect(_window.get(), &QWindow::widthChanged, this, &Runtime::FitCanvas);
    connect(_window.get(), &QWindow::heightChanged, this, &Runtime::FitCanvas);
    FitCanvas();
}

Runtime::~Runtime() {
    Guard([] { OnShutdown.Raise(); });
    Workers::JoinAll();
    for (QQuickItem* layer : {_sceneLayer, _persistentLayer}) {
        DestroyChildren(layer);
        World::Get().DestroyDoomed();
    }
    Workers::JoinAll();
    Fiber::StopAll();
    Tweens::KillAll();
    Dispatcher::Clear();
    Scenes::Reset();
    Input::Reset();
    _window.reset();
    qDeleteAll(_templates);
    _qml.reset();
    g_current = nullptr;
}

QSizeF Runtime::ScreenSize() const {
    return QSizeF(_window->size()) * _window->devicePixelRatio();
}

QRectF Runtime::SafeArea() const {
    return _safeArea.value_or(QRectF({}, ScreenSize()));
}

QQmlComponent* Runtime::Template(const QUrl& file, QQmlComponent::CompilationMode mode) {
    QQmlComponent*& prefab = _templates[file];
    if (!prefab)
        prefab = new QQmlComponent(_qml.get(), file, mode);
    return prefab;
}

int Runtime::Run() {
    const int fittingHeight = qRound(_window->screen()->availableSize().height() * kMostOfScreenHeight);
    if (fittingHeight < _window->height())
        _window->resize(_window->size().scaled(_window->width(), fittingHeight, Qt::KeepAspectRatio));

    connect(_window.get(), &QWindow::activeChanged, this, [this] { SetFocused(_window->isActive()); });
    connect(_window.get(), &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });

    Scenes::OnSceneLoaded.Subscribe(this, [this](const Scene& scene) {
        const auto announce = [scene] { Log::Info("Showing the scene {0}.", scene.name); };
        connect(_window.get(), &QQuickWindow::frameSwapped, this, announce, Qt::SingleShotConnection);
    });

    QElapsedTimer sinceLastFrame;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    connect(&frames, &QTimer::timeout, this, [&] {
        const double seconds = static_cast<double>(sinceLastFrame.nsecsElapsed()) * 1e-9;
        sinceLastFrame.restart();
        Step(std::min(seconds, kLongestFrame));
    });

    Step(0);
    _window->show();
    sinceLastFrame.start();
    frames.start(kFrameInterval);
    return _quitting ? 0 : QGuiApplication::exec();
}

void Runtime::Step(double seconds) {
    if (_paused || _stepping)
        return;
    const QScopedValueRollback stepping(_stepping, true);
    emit frameStarted();
    World& world = World::Get();
    world.BringExpectedToLife();

    ++GameClock::_frame;
    GameClock::_time += seconds;
    GameClock::_deltaTime = seconds;

    world.RunFirstFrames();
    Dispatcher::Drain();
    world.RunEveryFrame();
    Fiber::ResumeAll(Fiber::Phase::Frame);
    Tweens::StepAll();
    _animationClock->advance();
    world.RunAfterFrame();

    Fiber::ResumeAll(Fiber::Phase::EndOfFrame);
    world.DestroyDoomed();
    Guard(&Scenes::ApplyChange);
    world.BringExpectedToLife();
    Input::EndFrame();
    emit frameEnded();
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Guard([focused] { OnFocus.Raise(focused); });
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        Guard([paused] { OnPause.Raise(paused); });
}

void Runtime::Quit() {
    _quitting = true;
    QCoreApplication::exit();
}

bool Runtime::eventFilter(QObject* /*watched*/, QEvent* event) {
    // What a tap destroyed between two frames must not be drawn beside its replacement.
    if (event->type() == QEvent::UpdateRequest && !_stepping)
        World::Get().DestroyDoomed();
    else if (_window)
        Input::Observe(*event, *_window);
    return false;
}

void Runtime::FitCanvas() {
    const QSizeF window = _window->size();
    const double scale = std::min(window.width() / kCanvasWidth, window.height() / kMinimumCanvasHeight);
    if (scale <= 0)
        return;
    for (QQuickItem* item : {_canvas, _sceneLayer, _persistentLayer})
        item->setSize({kCanvasWidth, window.height() / scale});
    _canvas->setScale(scale);
    _canvas->setX(std::round((window.width() - kCanvasWidth * scale) / 2));
}

} // namespace Engine
