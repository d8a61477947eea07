// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The making of a taught currency's files on a thread pool, so that the dialog stays
// alive meanwhile. What the making reads and makes is owned by the job and the pooled
// thread together: a job dropped, or a dialog gone, leaves the thread to end on its own,
// its result unread.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <QFutureWatcher>
#include <QPromise>

#include "app/teaching/TeachingSteps.h"

class QObject;
class QThreadPool;

class TeachingJob {
public:
    // Starts the making; `made` is then called on the receiver's thread, from its event
    // loop, unless the job was dropped first.
    TeachingJob(ModelMaking making, QObject* receiver, std::function<void()> made);
    TeachingJob(const TeachingJob&) = delete;
    TeachingJob& operator=(const TeachingJob&) = delete;

    // The pool the making runs on. Its own, not Qt's global one: Qt's painting fills a
    // large area on the global pool's threads and waits for them, so a making that held
    // every one of them (on one core, one is all) would freeze the window meanwhile.
    static QThreadPool& Pool();

    bool Done() const;
    // Once done: what was made, or the error.
    ModelMade TakeResult();

private:
    struct Shared {
        std::mutex lock;
        std::optional<ModelMade> made;
        QPromise<void> finished;  // once made, for the watcher
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    QFutureWatcher<void> m_watcher;
};
