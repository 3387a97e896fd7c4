#pragma once

#include <QThread>

#include <functional>

namespace Platform {

/// A thread with an event loop of its own, so that a caller can wait for Qt's asynchronous I/O without spinning one.
class EventThread {
public:
    /// `context` lives on the thread and is destroyed with it: make it the parent of whatever the job starts.
    using Job = std::function<void(QObject& context)>;

    explicit EventThread(const QString& name);
    ~EventThread();
    EventThread(const EventThread&) = delete;
    EventThread& operator=(const EventThread&) = delete;

    /// Jobs run in order; those still queued at destruction are dropped.
    void Post(Job job);

private:
    QThread _thread;
    QObject* _context;
};

} // namespace Platform
