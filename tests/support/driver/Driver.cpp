/*
 * Drives a QML client frame by frame inside the test process, with simulated mouse and keys and a
 * held wall clock. The first driver starts Qt, which later tests share, and each driver resets the
 * clock and the random seed. Attach takes over a runtime's window; Load makes a bare runtime if
 * none is attached. Input and waiting come down to StepBy, which moves the clock, runs
 * BeforeFrame, settles pending work and then steps the runtime. Items are found by object names
 * joined with slashes, and a step that cannot be done throws.
 */
#include "tests/support/driver/Driver.h"

#include "config/Product.h"
#include "engine/async/PendingWork.h"
#include "engine/time/Random.h"
#include "engine/time/WallClock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QThread>
#include <private/qquickflickable_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace Testing {
namespace {

using System = QWindowSystemInterface;
using AtOnce = System::SynchronousDelivery;

constexpr quint32 kSeed = 2024;
constexpr QChar kMissingTerm(0x25A1);

/// A Wednesday noon, so that no test straddles a midnight by chance.
QDateTime StartOfEveryTest() {
    return {QDate(2031, 5, 14), QTime(12, 0), Qt::UTC};
}

/// Qt starts with the first test that needs it and ends after the last.
class QtProcess : public testing::Environment {
public:
    static void Start() {
        if (s_application)
            return;
        Engine::Runtime::PrepareProcess();
        qputenv("PITCHHAVEN_SANDBOX", "1");
        // Qt keeps the QML that it compiles in a cache named after each file's path alone, which every build of the
        // tests would share, and which hands one build's compiled files to another whatever its own files say.
        static const QTemporaryDir compiledQml;
        qputenv("QML_DISK_CACHE_PATH", compiledQml.path().toLocal8Bit());
        // QGuiApplication keeps references to the count and the arguments, so they must live as
        // long as it does; hence static.
        static int count = 1;
        static char name[] = "tests";
        static char* arguments[] = {name, nullptr};
        s_application = std::make_unique<QGuiApplication>(count, arguments);
    }

    // Ends Qt while main still runs, and not during the destruction of statics.
    void TearDown() override { s_application.reset(); }

private:
    static inline std::unique_ptr<QGuiApplication> s_application;
};

// Registered before main runs; googletest owns the environment and deletes it.
const auto* const kQtProcess = testing::AddGlobalTestEnvironment(new QtProcess);

// Walks the tree depth first and drops a step whenever a name matches, so a path may skip levels:
// "Roster/PlayerRow" finds a PlayerRow at any depth below a Roster. The last step is kept on a
// match, so an item of the same name inside a found one is found too. Each item is visited once,
// so there are no duplicates.
void CollectMatches(QQuickItem* item, const QStringList& steps, QList<QQuickItem*>& found) {
    for (QQuickItem* child : item->childItems()) {
        const bool matches = child->objectName() == steps.first();
        if (matches && steps.size() == 1)
            found.append(child);
        CollectMatches(child, matches && steps.size() > 1 ? steps.mid(1) : steps, found);
    }
}

bool CanBeSeen(const QQuickItem* item) {
    return Engine::IsShown(item) && !Engine::IsBeingDestroyed(item);
}

// Collects in tree order, parents before children. A hidden or fully transparent item drops its
// whole subtree, whatever its children say of themselves.
void CollectTexts(QQuickItem* item, QStringList& texts) {
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("Engine::Label"))
        texts.append(item->property("plainText").toString());
    else if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") || item->inherits("QQuickText"))
        texts.append(item->property("text").toString());
    for (QQuickItem* child : item->childItems())
        CollectTexts(child, texts);
}

// Tests the point against each clipping item from this one up to the root. Items that don't clip
// are passed over, since their children may be drawn outside them.
bool IsInView(const QQuickItem* item, QPointF windowPoint) {
    for (; item; item = item->parentItem()) {
        if (item->clip() && !item->boundingRect().contains(item->mapFromScene(windowPoint)))
            return false;
    }
    return true;
}

ulong Timestamp() {
    // Input is stamped with game time, so the gaps between events follow the stepped frames and
    // not real time. At 1.5 s the stamp is 1501, and at 0 it is 1.
    return static_cast<ulong>(Engine::GameClock::Time() * 1000) + 1;
}

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

// Swallows the window's update requests, so that stepping frames costs no drawing. Render opens it
// for a single request.
class Driver::NoDrawing : public QObject {
public:
    bool letThrough = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest && !letThrough;
    }
};

Driver::Driver() : _wallStart(StartOfEveryTest()) {
    // Set before Qt starts, so that the first test's application already finds them.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, _data.path().toLocal8Bit());
    QtProcess::Start();
    _noDrawing = std::make_unique<NoDrawing>();
    Engine::WallClock::Hold(_wallStart);
    Engine::Random::Seed(kSeed);
}

Driver::~Driver() {
    // The runtime ends while the clock is still held; only then does real time return.
    _bareRuntime.reset();
    Engine::WallClock::Hold(std::nullopt);
}

void Driver::Attach(Engine::Runtime& runtime) {
    _runtime = &runtime;
    // A press left over from an earlier client must not carry over to the new window.
    _pressed = false;
    QQuickWindow* window = runtime.Window();
    window->installEventFilter(_noDrawing.get());

    // Tests share one display, so the focus is handed out here and not by the X server.
    window->setFlags(Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    window->show();
    while (!window->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The flags above refuse the focus, so the window is told by hand that it is active.
    System::handleWindowActivated<AtOnce>(window, Qt::ActiveWindowFocusReason);
}

QQuickItem* Driver::Load(const QString& qml) {
    // A runtime that is already attached is used as it is; the bare one serves tests without an
    // application.
    if (!_runtime) {
        _bareRuntime = std::make_unique<Engine::Runtime>();
        Attach(*_bareRuntime);
    }
    QQmlComponent prefab(_runtime->Qml());
    prefab.setData("import QtQuick; import QtQuick.Layouts; import Pitchhaven.Engine\n" + qml.toUtf8(),
                   QUrl("qrc:/test.qml"));
    return Engine::Instantiate(&prefab, _runtime->SceneLayer());
}

void Driver::Settle() {
    constexpr unsigned long kPollMicroseconds = 100;
    QCoreApplication::processEvents();
    // There is no time limit here: the loop runs until no work is pending, unless waitsForWork is
    // off.
    while (waitsForWork && Engine::PendingWork::Any()) {
        QThread::usleep(kPollMicroseconds);
        QCoreApplication::processEvents();
    }
    // Without a running event loop, Qt holds deleteLater requests back until they are asked for by
    // type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        StepBy(kFrameSeconds);
}

void Driver::StepBy(double seconds) {
    if (!_runtime)
        Fail("No runtime is attached.");
    // The order matters: the clock moves first so that BeforeFrame already sees the new time, and
    // work is settled before the runtime steps so that this frame can use its results. Layouts
    // come last, so afterFrame and the test see final positions.
    SkipWallTime(seconds);
    // When set, besideTheGame receives the server's share of the frame as a callback and decides
    // how to run it.
    if (besideTheGame)
        besideTheGame([this] { BeforeFrame(); });
    else
        BeforeFrame();
    Settle();
    _runtime->Step(seconds);
    Engine::UpdateLayouts();
    if (afterFrame)
        afterFrame();
}

void Driver::Wait(double seconds) {
    Step(qRound(seconds / kFrameSeconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, double seconds, int line) {
    // A push that nothing announces needs real time to arrive, so the second half of the wait runs slower.
    constexpr unsigned long kSlowFrameMilliseconds = 3;
    const int frames = qRound(seconds / kFrameSeconds);
    // The condition is tested before each frame, so one that already holds costs none. With frames
    // at 10, frames 0 to 5 run at full speed, 6 to 10 sleep first, and the wait fails if the
    // condition is still false after those 11.
    for (int frame = 0; !condition(); ++frame) {
        if (frame > frames)
            Fail(QString("The wait in line %1 did not end within %2 s.").arg(line).arg(seconds));
        if (frame > frames / 2)
            QThread::msleep(kSlowFrameMilliseconds);
        Step();
    }
}

void Driver::AwaitArrival(const std::function<bool()>& condition, double seconds, int line) {
    // The limit is in real time, unlike that of WaitUntil. Steps of zero seconds let messages in
    // while game time stands still.
    const QDeadlineTimer deadline(qRound64(seconds * 1000));
    while (!condition()) {
        if (deadline.hasExpired())
            Fail(QString("Nothing arrived in line %1 within %2 s.").arg(line).arg(seconds));
        QThread::msleep(1);
        StepBy(0);
    }
}

void Driver::WaitShown(const QString& path, double seconds, int line) {
    WaitUntil([&] { return Shown(path); }, seconds, line);
}

void Driver::WaitGone(const QString& path, double seconds, int line) {
    WaitUntil([&] { return !Shown(path); }, seconds, line);
}

void Driver::SkipWallTime(double seconds) {
    // The sum is rounded, not each step, so errors don't pile up: three steps of 1/60 s give 50
    // ms, where adding three rounded 17 ms would give 51.
    _wallSeconds += seconds;
    Engine::WallClock::Hold(_wallStart.addMSecs(qRound64(_wallSeconds * 1000)));
}

QList<QQuickItem*> Driver::Matches(const QString& path) const {
    QQuickItem* window = _runtime->Window()->contentItem();
    if (path.isEmpty())
        return {window};
    QList<QQuickItem*> found;
    CollectMatches(window, path.split(u'/'), found);
    return found;
}

QQuickItem* Driver::Get(const Target& target) const {
    if (target.item)
        return target.item;
    // A null path matches nothing, whereas an empty one stands for the window's content item.
    const QList<QQuickItem*> found = target.path.isNull() ? QList<QQuickItem*>() : Matches(target.path);
    if (found.isEmpty())
        Fail(QString("There is no \"%1\".").arg(target.path));
    // Prefers the first match that can be seen but falls back to a hidden one, so callers that
    // need a visible item must check it themselves.
    const auto seen = std::ranges::find_if(found, CanBeSeen);
    return seen != found.end() ? *seen : found.first();
}

QList<QQuickItem*> Driver::All(const QString& path) const {
    QList<QQuickItem*> found = Matches(path);
    found.removeIf(std::not_fn(CanBeSeen));
    return found;
}

bool Driver::Shown(const Target& target) const {
    return target.path.isNull() ? CanBeSeen(target.item) : !All(target.path).isEmpty();
}

QString Driver::Text(const Target& target) const {
    const QStringList texts = Texts(target);
    if (texts.isEmpty())
        Fail(QString("\"%1\" shows no text.").arg(Engine::PathOf(Get(target))));
    return texts.first();
}

QStringList Driver::Texts(const Target& target) const {
    QStringList texts;
    if (QQuickItem* item = Get(target); CanBeSeen(item))
        CollectTexts(item, texts);
    return texts;
}

void Driver::Tap(const Target& target, QPointF at) {
    Press(target, at);
    Release();
}

void Driver::Press(const Target& target, QPointF at) {
    Engine::UpdateLayouts();
    // The press may destroy the item, so it is held by a guarded pointer and its name is taken
    // beforehand for the messages.
    const QPointer<QQuickItem> item = Get(target);
    const QString name = Engine::PathOf(item);
    // The position is a fraction of the item's size: (0.5, 0.5) on an item of 200 by 40 means the
    // point (100, 20).
    const QPointF point = item->mapToScene({item->width() * at.x(), item->height() * at.y()});
    if (!CanBeSeen(item))
        Fail(QString("\"%1\" is hidden.").arg(name));
    if (!IsInView(item, point))
        Fail(QString("\"%1\" is off the screen.").arg(name));

    _pointer = point;
    _pressed = true;
    SendMouse(QEvent::MouseButtonPress);
    // The grabber shows who really took the press. The item itself, a descendant or an ancestor
    // will do; anything else, such as a popup lying on top, fails the test.
    const QQuickItem* receiver = _runtime->Window()->mouseGrabberItem();
    if (!receiver || !(receiver == item || item->isAncestorOf(receiver) || receiver->isAncestorOf(item)))
        Fail(QString("A press on \"%1\" went to %2 \"%3\".")
                 .arg(name, receiver ? receiver->metaObject()->className() : "nothing", Engine::PathOf(receiver)));
    Step();
}

void Driver::PressAt(QPointF windowPoint) {
    // Nothing is checked here: the press goes to whatever lies at that point.
    _pointer = windowPoint;
    _pressed = true;
    SendMouse(QEvent::MouseButtonPress);
    Step();
}

void Driver::MoveTo(QPointF windowPoint) {
    _pointer = windowPoint;
    SendMouse(QEvent::MouseMove);
    Step();
}

void Driver::Release() {
    // Cleared before sending, because SendMouse reports the buttons that are held after the event.
    _pressed = false;
    SendMouse(QEvent::MouseButtonRelease);
    Step(2);
}

void Driver::Drag(const Target& target, QPointF by, double seconds) {
    Press(target);
    const QPointF start = _pointer;
    const int frames = std::max(1, qRound(seconds / kFrameSeconds));
    // The distance is in canvas units. At a scale of 0.5, a drag by 100 over 4 frames moves the
    // pointer to 12.5, 25, 37.5 and 50 from its start. Each position is computed from the start,
    // so the last one is exact.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(start + by * _runtime->Canvas()->scale() * frame / frames);
    Release();
}

void Driver::SendMouse(QEvent::Type type) {
    QQuickWindow* window = _runtime->Window();
    System::handleMouseEvent<AtOnce>(window, Timestamp(), _pointer, window->mapToGlobal(_pointer),
                                     _pressed ? Qt::LeftButton : Qt::NoButton,
                                     type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
}

void Driver::ScrollTo(const Target& target) {
    Engine::UpdateLayouts();
    const QQuickItem* item = Get(target);
    // Goes on past the first list, since lists can be nested. The offset is measured again for
    // each, after the inner ones have moved.
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        auto* list = qobject_cast<QQuickFlickable*>(above);
        if (!list)
            continue;
        const QPointF offCentre = item->mapToItem(list, item->boundingRect().center()) - list->boundingRect().center();
        // Keeps the list within its ends. With a height of 400 and content of 1000 the limit is
        // 600, so a wanted 800 becomes 600; content shorter than the list stays at 0.
        const auto within = [](double position, double room) { return std::clamp(position, 0.0, std::max(room, 0.0)); };
        // A flick still under way would carry the list off the position set here.
        list->cancelFlick();
        list->setContentX(within(list->contentX() + offCentre.x(), list->contentWidth() - list->width()));
        list->setContentY(within(list->contentY() + offCentre.y(), list->contentHeight() - list->height()));
    }
    Step();
}

void Driver::Type(const Target& field, const QString& text) {
    Tap(field);
    // Selects and deletes what the field holds, so the text replaces it.
    Key(Qt::Key_A, {}, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    // Goes by code points, so a character outside the basic plane is one key press and not two
    // halves. The key code is that of the upper case; the text keeps the case.
    for (const char32_t character : text.toUcs4())
        Key(static_cast<Qt::Key>(QChar::toUpper(character)), QString::fromUcs4(&character, 1));
}

void Driver::Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        System::handleKeyEvent<AtOnce>(_runtime->Window(), Timestamp(), type, key, modifiers, text);
        Step();
    }
}

void Driver::ResizeWindow(int width, int height) {
    QQuickWindow* window = _runtime->Window();
    window->resize(width, height);
    // The new size arrives through the event loop, so frames are stepped only once the content has
    // it.
    while (window->contentItem()->size() != QSizeF(width, height))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Step(2);
    // On a busy display server the drawing surface can follow the window a little later.
    const QDeadlineTimer deadline(std::chrono::seconds(5));
    // Running out of time here is no failure; the test goes on with the surface as it is.
    while (window->grabWindow().size() != QSize(width, height) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QImage Driver::Screenshot(const QString& name) {
    Settle();
    const QDir folder(QStringLiteral(SCREENS_FOLDER "/") + Config::Product::Name().toLower());
    QImage picture = _runtime->Window()->grabWindow();
    if (!folder.mkpath(".") || !picture.save(folder.filePath(name + ".png")))
        Fail("Cannot save the screenshot " + name);
    // Checked after saving, and with EXPECT, so the picture is there to look at when a term is
    // missing.
    EXPECT_THAT(Texts().filter(QString(kMissingTerm)), testing::IsEmpty())
        << "A term is missing in " << qPrintable(name);
    return picture;
}

void Driver::Render() {
    QQuickWindow* window = _runtime->Window();
    window->update();
    // The filter is open only until this scope ends, so later update requests are swallowed again.
    const QScopedValueRollback letThrough(_noDrawing->letThrough, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

void Driver::DrawQuietly() {
    Render();
    // The grabbed picture is dropped; only the drawing matters.
    _runtime->Window()->grabWindow();
}

void Driver::DrawQuietlyUntil(const std::function<bool()>& condition, int frames) {
    // Gives up silently after that many frames, so the caller must check the condition itself.
    for (int frame = 0; frame < frames && !condition(); ++frame) {
        Step();
        DrawQuietly();
    }
}

} // namespace Testing
