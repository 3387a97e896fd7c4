#include "engine/Runtime.h"

#include "engine/BatchBuffers.h"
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
#include <private/qquickwindow_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

// Generated from the engine's QML_ELEMENT classes. Naming it keeps the linker from dropping it.
void qml_register_types_Pitchhaven_Engine();

namespace Engine {
namespace {

/// Pictures of this size and above get pages of their own, which go back to the system as soon as they are freed.
/// Left to itself the allocator raises this bound each time such a block is freed, and then carves later pictures from
/// its heap, where the holes that they leave behind are seldom given back.
constexpr int kOwnPagesBytes = 128 * 1024;
constexpr QSize kWindowSize(540, 960);
constexpr QSize kMinimumWindowSize(270, 480);
constexpr double kMostOfScreenHeight = 0.92;
constexpr std::chrono::milliseconds kFrameInterval(16);
/// What a scene made in the background leaves of a frame's time, so that the next frame begins on time.
constexpr int kFrameMarginMilliseconds = 2;
/// The slice of a frame that no frame follows in which one is drawn, as where a test steps frames itself.
constexpr int kUndrawnSliceMilliseconds = 12;

/// A frame whose logic has taken less than this leaves time to collect the scripts' garbage.
constexpr qint64 kLightFrameMilliseconds = 4;
/// What the scripts of a busy frame allocate at most: twice the most that a screen switch was seen to.
constexpr std::size_t kScriptHeapReserve = 2 * 1024 * 1024;

// A stall counts as no more than this, so that animations don't jump to their ends.
constexpr double kLongestFrame = 1.0 / 3;

Runtime* g_current = nullptr;

#if defined(__SANITIZE_ADDRESS__)
/// The leak check runs at exit, after the graphics driver has been unloaded, and could then neither name the driver's
/// own leaks nor set them aside. Pinning every library that is loaded once the window stands keeps them all named.
void KeepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

/// The largest size that keeps the aspect of `wanted` and leaves the screen's edges free.
QSize FittingScreen(const QSize& wanted, const QScreen& screen) {
    const int fittingHeight = qRound(screen.availableSize().height() * kMostOfScreenHeight);
    return fittingHeight < wanted.height() ? wanted.scaled(wanted.width(), fittingHeight, Qt::KeepAspectRatio) : wanted;
}

/// Nothing has changed since the window last drew.
bool NothingToDraw(QQuickWindow& window) {
    const QQuickWindowPrivate* state = QQuickWindowPrivate::get(&window);
    return !state->dirtyItemList && state->itemsToPolish.isEmpty();
}

} // namespace

void Runtime::PrepareProcess() {
    // The threaded loop would run animations on its own clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
#if defined(__GLIBC__)
    // glibc gives each thread that allocates a heap of its own and keeps what is freed there; the threads that paint a
    // screen and the other workers share two, which keeps the resident memory near that of one thread.
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, kOwnPagesBytes);
#endif
    [[maybe_unused]] const volatile auto keepRegistration = &qml_register_types_Pitchhaven_Engine;
    Log::CaptureQtMessages();
}

Runtime& Runtime::Current() {
    if (!g_current)
        throw std::logic_error("The engine is not running.");
    return *g_current;
}

QSize Runtime::FirstWindowSize() {
    return FittingScreen(kWindowSize, *QGuiApplication::primaryScreen());
}

QSizeF Runtime::CanvasSize(const QSizeF& window) {
    const double scale = CanvasScale(window);
    return scale > 0 ? QSizeF(kCanvasWidth, window.height() / scale) : QSizeF();
}

double Runtime::CanvasScale(const QSizeF& window) {
    return std::min(window.width() / kCanvasWidth, window.height() / kMinimumCanvasHeight);
}

Runtime::Runtime()
    : _qml(std::make_unique<QQmlEngine>()),
      _window(std::make_unique<QQuickWindow>()),
      _canvas(new QQuickItem(_window->contentItem())),
      _sceneLayer(new QQuickItem(_canvas)),
      _persistentLayer(new QQuickItem(_canvas)) {
    g_current = this;
#if defined(__SANITIZE_ADDRESS__)
    KeepLoadedLibraries();
#endif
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
    KeepBatchBuffersTight(*_window);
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
    _window->resize(FittingScreen(_window->size(), *_window->screen()));

    connect(_window.get(), &QWindow::activeChanged, this, [this] { SetFocused(_window->isActive()); });
    connect(_window.get(), &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });

    Scenes::OnSceneLoaded.Subscribe(this, [this](const Scene& scene) {
        const auto announce = [scene] { Log::Info("Showing the scene {0}.", scene.name); };
        connect(_window.get(), &QQuickWindow::frameSwapped, this, announce, Qt::SingleShotConnection);
    });

    // Once a frame is drawn, the main thread waits for the next: a scene that is being made takes that time.
    connect(_window.get(), &QQuickWindow::frameSwapped, this, [this] {
        _drawn = true;
        const auto left =
            static_cast<int>(kFrameInterval.count() - _sinceFrameBegan.elapsed()) - kFrameMarginMilliseconds;
        if (left > 0 && !_stepping)
            Guard([left] { Scenes::Prepare(left); });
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
    _sinceFrameBegan.start();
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
    Guard([slice = std::exchange(_drawn, false) ? 0 : kUndrawnSliceMilliseconds] { Scenes::Prepare(slice); });
    world.BringExpectedToLife();
    Input::EndFrame();
    // A light frame takes the scripts' garbage out ahead, so that a busy one need not.
    if (_sinceFrameBegan.elapsed() < kLightFrameMilliseconds)
        Guard([this] { CollectGarbageAhead(); });
}

void Runtime::CollectGarbageAhead() {
    QV4::MemoryManager& heap = *_qml->handle()->memoryManager;
    // The engine collects when it finds no free slot, once its heap holds more than twice the slots that its last
    // collection left in use and more than 16 chunks; or when the memory that its strings and such hold passes a limit.
    // Large items lie outside the slots and count for neither.
    constexpr std::size_t kLeastCollected = 16 * QV4::Chunk::AvailableSlots * QV4::Chunk::SlotSize;
    const std::size_t left = heap.usedSlotsAfterLastFullSweep * QV4::Chunk::SlotSize;
    const std::size_t inSlots = heap.getAllocatedMem() - heap.getLargeItemsMem();
    const std::size_t collectedAt = std::max({inSlots, 2 * left, kLeastCollected});
    const std::size_t used = heap.getUsedMem();
    // A small heap is collected a quarter of the way there, as that costs little; a large one a reserve short of it.
    const bool nearFull =
        used + kScriptHeapReserve >= collectedAt && 4 * (used - std::min(used, left)) >= collectedAt - left;
    const bool nearStringLimit = 4 * heap.unmanagedHeapSize >= 3 * heap.unmanagedHeapSizeGCLimit;
    if (!nearFull && !nearStringLimit)
        return;
    _qml->collectGarbage();
    if (!nearStringLimit)
        return;
    // As the engine does after it collects for its strings: a limit that what lives still fills three quarters of is
    // raised, and one that it fills a quarter of is lowered, but not below the engine's least. Else every light frame
    // would collect again.
    constexpr std::size_t kLeastStringLimit = 128 * 1024;
    if (4 * heap.unmanagedHeapSize >= 3 * heap.unmanagedHeapSizeGCLimit)
        heap.unmanagedHeapSizeGCLimit = std::max(heap.unmanagedHeapSizeGCLimit, heap.unmanagedHeapSize) * 2;
    else if (4 * heap.unmanagedHeapSize <= heap.unmanagedHeapSizeGCLimit)
        heap.unmanagedHeapSizeGCLimit = std::max(kLeastStringLimit, heap.unmanagedHeapSizeGCLimit / 2);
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
    if (event->type() == QEvent::UpdateRequest && !_stepping) {
        // What a tap destroyed between two frames must not be drawn beside its replacement.
        World::Get().DestroyDoomed();
        // Pictures that took their images while the last frame was drawn ask for another frame, which would show
        // the same.
        return _window && NothingToDraw(*_window);
    }
    if (_window)
        Input::Observe(*event, *_window);
    return false;
}

void Runtime::FitCanvas() {
    const QSizeF window = _window->size();
    const double scale = CanvasScale(window);
    if (scale <= 0)
        return;
    for (QQuickItem* item : {_canvas, _sceneLayer, _persistentLayer})
        item->setSize(CanvasSize(window));
    _canvas->setScale(scale);
    _canvas->setX(std::round((window.width() - kCanvasWidth * scale) / 2));
}

} // namespace Engine
