#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace Testing {

/// One of the built programs, run as a real process and killed at the end of the scope.
class Program {
public:
    Program(const QString& name, const QStringList& arguments,
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    ~Program();
    Q_DISABLE_COPY_MOVE(Program)

    /// Waits until the log holds `text`. Throws, quoting the log, when the process ends or takes too long.
    void WaitForLog(const QString& text);
    QString Log();

    /// Asks the process's window to close, as a window manager does.
    void CloseWindow();

    /// The exit status, or none when the process crashed or is still running after `milliseconds`.
    std::optional<int> WaitForExit(int milliseconds);

    qint64 Id() const { return _process.processId(); }

private:
    QTemporaryDir _compiledQml;
    QProcess _process;
    QByteArray _log;
};

/// The stand-in as a process of its own, started as ./play starts it.
class StandinProgram {
public:
    explicit StandinProgram(const QString& edition, const QStringList& moreArguments = {});

    /// Points a game at this server, and at stored data of its own.
    QProcessEnvironment GameEnvironment() const { return _environment; }

private:
    QTemporaryDir _scratch;
    Program _server;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
};

} // namespace Testing
