/*
 * Moves a context object to its own thread and queues jobs for it there. Destruction waits for the
 * running job, and the context is deleted as the thread finishes.
 */
#include "platform/EventThread.h"

namespace Platform {

EventThread::EventThread(const QString& name) : _context(new QObject) {
    _context->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _context, &QObject::deleteLater);
    _thread.setObjectName(name);
    _thread.start();
}

EventThread::~EventThread() {
    _thread.quit();
    _thread.wait();
}

void EventThread::Post(Job job) {
    QMetaObject::invokeMethod(
        _context, [context = _context, job = std::move(job)] { job(*context); }, Qt::QueuedConnection);
}

} // namespace Platform
