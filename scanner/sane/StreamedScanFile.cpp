// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/StreamedScanFile.h"

#include "imagefile/TempFile.h"
#include "scanner/sane/BitonalScanTiff.h"
#include "scanner/sane/FrameConverter.h"
#include "scanner/sane/ScanFileThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include <unistd.h>

namespace scanner {

namespace {

// Several of the device's pieces: room enough that a writer held up for a moment does not
// hold up the scan, and a bound on what a stalled disk can gather.
constexpr std::size_t MaxQueuedBytes = 4 * 1024 * 1024;

using Piece = std::vector<std::uint8_t>;

}  // namespace

// The file is used by one thread at a time: whoever moved it out of here, under the mutex. The
// writer removes it when writing fails; otherwise the SANE thread finishes or removes it.
struct StreamedScanFile::State {
    std::mutex mutex;
    std::condition_variable work;  // the writer waits here for rows or the end
    std::condition_variable idle;  // the SANE thread waits here for room or the file
    std::deque<Piece> queue;
    std::vector<Piece> spare;  // emptied pieces, for reuse
    std::size_t queuedBytes = 0;
    std::optional<Page> page;
    bool making = true;                     // the writer is making the file
    bool writing = false;                   // the writer has the file, for a piece
    bool lastRow = false;                   // finish() has taken over
    bool stopped = false;                   // the file is not wanted
    std::unique_ptr<BitonalScanTiff> file;  // here while nobody writes it
    std::string path;
    std::string error;  // the file failed, and why
};

namespace {

// Writes pieces, starting the page first if nobody has yet.
bool writePieces(BitonalScanTiff& file, const StreamedScanFile::Page& page, std::deque<Piece>& pieces,
                 std::string& error) {
    if (!file.started() && !file.startPage(page.width, page.height, page.dpi, error)) return false;
    const std::size_t rowBytes = (page.width + 7u) / 8u;
    for (Piece& piece : pieces) {
        const FrameLayout rows{false, 1, static_cast<int>(rowBytes), page.width,
                               static_cast<int>(piece.size() / rowBytes)};
        ClearPaddingBits(rows, piece);
        if (!file.write(piece, error)) return false;
    }
    return true;
}

void removeFile(std::unique_ptr<BitonalScanTiff> file, const std::string& path) {
    file.reset();
    if (!path.empty()) ::unlink(path.c_str());
}

}  // namespace

StreamedScanFile::StreamedScanFile(ScanFileThread& thread) : m_state(std::make_shared<State>()) {
    thread.start([state = m_state] { write(state); });
}

// Waits only while the writer holds the file, so that nothing is left once this returns.
StreamedScanFile::~StreamedScanFile() {
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    s.stopped = true;
    s.work.notify_one();
    s.idle.wait(lock, [&] { return !s.making && !s.writing; });
    std::unique_ptr<BitonalScanTiff> file = std::move(s.file);
    const std::string path = s.path;
    lock.unlock();
    if (file) removeFile(std::move(file), path);
}

bool StreamedScanFile::begin(Page page, std::string& error) {
    State& s = *m_state;
    {
        std::lock_guard lock(s.mutex);
        if (!s.error.empty()) {
            error = s.error;
            return false;
        }
        s.page = page;
    }
    s.work.notify_one();
    return true;
}

bool StreamedScanFile::add(std::span<const std::uint8_t> rows, std::string& error) {
    if (rows.empty()) return true;
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    s.idle.wait(lock,
                [&] { return !s.error.empty() || s.queue.empty() || s.queuedBytes + rows.size() <= MaxQueuedBytes; });
    if (!s.error.empty()) {
        error = s.error;
        return false;
    }
    Piece piece;
    if (!s.spare.empty()) {
        piece = std::move(s.spare.back());
        s.spare.pop_back();
    }
    // Copied under the lock: it is the size of one read, and the writer holds no lock while it writes.
    piece.assign(rows.begin(), rows.end());
    s.queuedBytes += piece.size();
    s.queue.push_back(std::move(piece));
    lock.unlock();
    s.work.notify_one();
    return true;
}

std::string StreamedScanFile::finish(std::string& error) {
    State& s = *m_state;
    std::unique_lock lock(s.mutex);
    s.lastRow = true;
    s.work.notify_one();  // a waiting writer has nothing more to do
    // The file comes back here once the writer is done with the piece in hand.
    s.idle.wait(lock, [&] { return !s.error.empty() || (!s.making && !s.writing && s.file); });
    if (!s.error.empty()) {
        error = s.error;
        return {};
    }
    if (!s.page) {
        error = "the scan file was given no page";
        return {};  // the destructor removes the file
    }
    std::unique_ptr<BitonalScanTiff> file = std::move(s.file);
    std::deque<Piece> rest = std::move(s.queue);
    const Page page = *s.page;
    std::string path = std::move(s.path);
    lock.unlock();
    if (!writePieces(*file, page, rest, error) || !file->finish(error)) {
        removeFile(std::move(file), path);
        return {};
    }
    return path;
}

void StreamedScanFile::write(const std::shared_ptr<State>& state) {
    State& s = *state;
    std::string error;
    const std::string path = imagefile::MakeTempFileName();
    std::unique_ptr<BitonalScanTiff> file;
    if (path.empty())
        error = "no temporary file could be made";
    else
        file = BitonalScanTiff::Open(path, error);
    if (!file) removeFile(nullptr, path);
    std::unique_lock lock(s.mutex);
    s.making = false;
    s.path = path;
    if (!file) s.error = error;
    while (file) {
        if (s.stopped || s.lastRow) {
            // The SANE thread ends the file from here: it writes the rest, or removes it.
            s.file = std::move(file);
            break;
        }
        if (s.page && !s.queue.empty()) {
            std::deque<Piece> pieces;
            pieces.push_back(std::move(s.queue.front()));
            s.queue.pop_front();
            const Page page = *s.page;
            s.writing = true;
            lock.unlock();
            const bool written = writePieces(*file, page, pieces, error);
            if (!written) removeFile(std::move(file), path);
            lock.lock();
            s.writing = false;
            s.queuedBytes -= pieces.front().size();
            s.spare.push_back(std::move(pieces.front()));
            if (!written) s.error = error;
            s.idle.notify_one();
            continue;
        }
        // While the writer waits the file lies here, so that finish() need not wait for it to wake.
        s.file = std::move(file);
        s.idle.notify_one();
        s.work.wait(lock, [&] { return s.stopped || s.lastRow || (s.page && !s.queue.empty()); });
        file = std::move(s.file);  // nothing when finish() or the destructor has taken it
    }
    lock.unlock();
    s.idle.notify_one();
}

}  // namespace scanner
