// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teaching/TeachingJob.h"

#include <exception>
#include <string>
#include <utility>

#include <QObject>
#include <QThreadPool>

namespace {

Q_GLOBAL_STATIC(QThreadPool, g_makingPool)

// Qt's pool hands a task to its thread under a lock of its own, which ThreadSanitizer does
// not see (Qt is not built with it); taken on both sides, this one shows it that the task's
// captures were made before they are read.
std::mutex& HandOver() {
    static std::mutex lock;
    return lock;
}

}  // namespace

TeachingJob::TeachingJob(ModelMaking making, QObject* receiver, std::function<void()> made) {
    // Queued, so that the job is not in its watcher's signal when the receiver drops it.
    QObject::connect(&m_watcher, &QFutureWatcherBase::finished, receiver, std::move(made), Qt::QueuedConnection);
    m_shared->finished.start();
    m_watcher.setFuture(m_shared->finished.future());
    // A plain function for the pool, which runs it where it lies: QtConcurrent would move
    // the captures on the pooled thread before the hand-over is seen.
    std::function<void()> task = [shared = m_shared, making = std::move(making)] {
        { const std::lock_guard handOver(HandOver()); }
        ModelMade result;
        try {
            result = MakeTaughtModel(making);
        } catch (const std::exception& e) {  // out of memory: told as any other failure
            result.model.reset();
            result.error = e.what();
        }
        {
            const std::lock_guard lock(shared->lock);
            shared->made = std::move(result);
        }
        shared->finished.finish();
    };
    { const std::lock_guard handOver(HandOver()); }
    Pool().start(std::move(task));
}

QThreadPool& TeachingJob::Pool() { return *g_makingPool; }

bool TeachingJob::Done() const {
    const std::lock_guard lock(m_shared->lock);
    return m_shared->made.has_value();
}

ModelMade TeachingJob::TakeResult() {
    const std::lock_guard lock(m_shared->lock);
    ModelMade made = std::move(m_shared->made.value());
    m_shared->made.reset();
    return made;
}
