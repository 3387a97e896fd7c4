/*
 * Runs built programs as child processes and lets a test follow their merged output, close their
 * windows over the X protocol and read their exit codes. Output is drained into one growing buffer
 * that the waiting searches, so text written before the call counts as well. StandinProgram starts
 * a server this way, waits for the settings file and turns it into an environment for a game.
 */
#include "tests/support/process/Program.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <xcb/xcb.h>

#include <span>

namespace Testing {
namespace {

constexpr int kPatienceMilliseconds = 120'000;
constexpr int kPollMilliseconds = 10;

// Takes over a reply that xcb allocated with malloc, so it is freed on every path. A null reply
// throws.
template <class T>
auto Owned(T* reply) {
    if (!reply)
        throw std::runtime_error("The X server did not answer.");
    return std::unique_ptr<T, decltype(&std::free)>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* x, std::string_view name) {
    return Owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, name.size(), name.data()), nullptr))->atom;
}

bool BelongsTo(xcb_connection_t* x, xcb_window_t window, qint64 process) {
    const auto request = xcb_get_property(x, 0, window, Atom(x, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1);
    // Another test's window may have gone in the meantime.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, request, nullptr);
    // Tested before Owned, which would turn the null into an exception.
    if (!reply)
        return false;
    const auto owner = Owned(reply);
    return owner->value_len == 1 && *static_cast<const quint32*>(xcb_get_property_value(reply)) == process;
}

} // namespace

Program::Program(const QString& name, const QStringList& arguments, QProcessEnvironment environment) {
    // Its compiled QML is its own, as for the tests themselves (see the test driver).
    environment.insert("QML_DISK_CACHE_PATH", _compiledQml.path());
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::MergedChannels);
    _process.start(QStringLiteral(BUILD_FOLDER "/bin/") + name, arguments);
}

Program::~Program() {
    // Waiting after the kill lets the process end before _compiledQml, declared first and so
    // destroyed last, removes its folder.
    _process.kill();
    _process.waitForFinished();
}

void Program::WaitForLog(const QString& text) {
    // One deadline covers the whole wait; new output does not start the time again.
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    while (!Log().contains(text)) {
        if (!_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            throw std::runtime_error(QString("\"%1\" never came in:\n%2").arg(text, Log()).toStdString());
    }
}

QString Program::Log() {
    // The bytes stay raw and are decoded afresh on each call, so a character split between two
    // reads comes out whole once its rest arrives.
    return QString::fromUtf8(_log += _process.readAll());
}

void Program::CloseWindow() {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> display(xcb_connect(nullptr, nullptr),
                                                                               &xcb_disconnect);
    xcb_connection_t* x = display.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto tree = Owned(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
    // Looks at the root's direct children alone, so the window must not sit inside a window
    // manager's frame.
    for (const xcb_window_t window : std::span(xcb_query_tree_children(tree.get()), tree->children_len)) {
        if (!BelongsTo(x, window, Id()))
            continue;
        const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                                 .format = 32,
                                                 .window = window,
                                                 .type = Atom(x, "WM_PROTOCOLS"),
                                                 .data = {.data32 = {Atom(x, "WM_DELETE_WINDOW")}}};
        // The check waits for the server's answer, so the message has been handled before the
        // connection closes at the end of the scope. An error is freed unread.
        std::free(
            xcb_request_check(x, xcb_send_event_checked(x, 0, window, 0, reinterpret_cast<const char*>(&message))));
    }
}

std::optional<int> Program::WaitForExit(int milliseconds) {
    if (!_process.waitForFinished(milliseconds) || _process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return _process.exitCode();
}

StandinProgram::StandinProgram(const QString& edition, const QStringList& moreArguments)
    : _server("standin", QStringList{"--edition", edition.toLower(), "--env-file", _scratch.filePath("env"), "--locale",
                                     QStringLiteral(BUILD_FOLDER "/generated/Locale/") + edition} +
                             moreArguments) {
    QFile settings(_scratch.filePath("env"));
    for (const QDeadlineTimer deadline(kPatienceMilliseconds); !settings.open(QFile::ReadOnly);) {
        if (deadline.hasExpired())
            throw std::runtime_error("The stand-in did not start: " + _server.Log().toStdString());
        QThread::msleep(kPollMilliseconds);
    }
    // The name ends at the first equals sign and the value keeps any others: "A=b=c" sets A to
    // "b=c".
    for (const QString& line : QString::fromUtf8(settings.readAll()).split(u'\n', Qt::SkipEmptyParts))
        _environment.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    _environment.insert("PITCHHAVEN_SANDBOX", "1");
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        _environment.insert(folder, _scratch.path());
}

} // namespace Testing
