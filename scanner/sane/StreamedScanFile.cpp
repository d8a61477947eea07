// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/StreamedScanFile.h"

#include "imagefile/TempFile.h"
#include "scanner/sane/BitonalScanTiff.h"
#include "scanner/sane/FrameConverter.h"
#include "scanner/sane/ScanFileThread.h"

#include <cstring>
#include <memory>
#include <utility>

#include <unistd.h>

namespace scanner {

namespace {

// Several of the device's pieces: room enough that a writer held up for a moment does not
// hold up the scan, and a bound on what a stalled disk can gather.
constexpr std::size_t MaxQueuedBytes = 4 * 1024 * 1024;

}  // namespace

// Hands run() to the writer thread, which uses this object until run() returns; the destructor
// therefore waits for it. The two sides meet in the fields under m_mutex: begin(), add() and
// finish() wake the writer through m_work, while giveBack() and end() wake the SANE thread through
// m_room.
StreamedScanFile::StreamedScanFile(ScanFileThread& thread) : m_thread(thread) {
    m_thread.start([this] { run(); });
}

StreamedScanFile::~StreamedScanFile() {
    {
        std::lock_guard lock(m_mutex);
        // Makes the writer give up even with pieces still queued.
        m_stopped = true;
    }
    m_work.notify_one();
    m_thread.wait();
    // Only a finished file that finish() did not hand over still has its path here. The writer has
    // returned, so no lock is needed.
    if (!m_path.empty()) ::unlink(m_path.c_str());
}

bool StreamedScanFile::failed(std::string& error) const {
    error = m_error.empty() ? "the scan file ended early" : m_error;
    return false;
}

bool StreamedScanFile::begin(Page page, std::string& error) {
    {
        std::lock_guard lock(m_mutex);
        if (m_ended) return failed(error);
        m_page = page;
    }
    m_work.notify_one();
    return true;
}

bool StreamedScanFile::add(std::span<const std::uint8_t> rows, std::string& error) {
    if (rows.empty()) return true;
    std::unique_lock lock(m_mutex);
    // The empty-queue case lets in a piece larger than the limit, which would otherwise wait for
    // ever. With 3 MiB queued, 1 MiB more just fits and 2 MiB waits. A failed writer ends the wait
    // through m_ended.
    m_room.wait(lock, [&] { return m_ended || m_queue.empty() || m_queuedBytes + rows.size() <= MaxQueuedBytes; });
    if (m_ended) return failed(error);
    std::vector<std::uint8_t> piece;
    // An emptied piece brings its memory along, which saves an allocation per read.
    if (!m_spare.empty()) {
        piece = std::move(m_spare.back());
        m_spare.pop_back();
    }
    // Copied under the lock: it is the size of one read, and the writer has the queue's front.
    piece.assign(rows.begin(), rows.end());
    m_queuedBytes += piece.size();
    m_queue.push_back(std::move(piece));
    lock.unlock();
    m_work.notify_one();
    return true;
}

std::string StreamedScanFile::finish(std::string& error) {
    std::unique_lock lock(m_mutex);
    // Queued pieces are still written: take() reports the end only once the queue is empty.
    m_lastRow = true;
    m_work.notify_one();
    m_room.wait(lock, [&] { return m_ended; });
    if (m_path.empty()) {
        error = m_error;
        return {};
    }
    // Emptying m_path passes the file to the caller, so the destructor leaves it alone.
    return std::exchange(m_path, {});
}

std::optional<StreamedScanFile::Page> StreamedScanFile::takePage() {
    std::unique_lock lock(m_mutex);
    // finish() without begin() also wakes the writer, which then finds no page and fails instead
    // of hanging.
    m_work.wait(lock, [&] { return m_stopped || m_lastRow || m_page; });
    if (m_stopped) return std::nullopt;
    return m_page;
}

bool StreamedScanFile::take(std::vector<std::uint8_t>& piece) {
    std::unique_lock lock(m_mutex);
    m_work.wait(lock, [&] { return m_stopped || m_lastRow || !m_queue.empty(); });
    if (m_stopped || m_queue.empty()) return false;
    piece = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

void StreamedScanFile::giveBack(std::vector<std::uint8_t> piece) {
    {
        std::lock_guard lock(m_mutex);
        // Subtracted only after the write, so the piece being written still counts against the
        // limit.
        m_queuedBytes -= piece.size();
        m_spare.push_back(std::move(piece));
    }
    m_room.notify_one();
}

void StreamedScanFile::end(std::string path, std::string error) {
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        m_path = std::move(path);
        m_error = std::move(error);
    }
    m_room.notify_one();
}

// Each return goes through end(), directly or by fail(); without it finish() would wait for ever.
void StreamedScanFile::run() {
    std::string error;
    const std::string path = imagefile::MakeTempFileName();
    if (path.empty()) return end({}, "no temporary file could be made");
    const auto fail = [&] {
        ::unlink(path.c_str());
        end({}, error);
    };
    const std::unique_ptr<BitonalScanTiff> file = BitonalScanTiff::Open(path, error);
    if (!file) return fail();
    const std::optional<Page> page = takePage();
    if (!page) {
        error = "the scan file was given no page";
        return fail();
    }
    if (!file->startPage(page->width, page->height, page->dpi, error)) return fail();
    // Rounds up to whole bytes: 2550 pixels take 319 bytes, the last 2 bits being padding. Each
    // piece must hold whole rows for the row count below to come out right.
    const std::size_t rowBytes = (page->width + 7u) / 8u;
    std::vector<std::uint8_t> piece;
    while (take(piece)) {
        const FrameLayout rows{false, 1, static_cast<int>(rowBytes), page->width,
                               static_cast<int>(piece.size() / rowBytes)};
        ClearPaddingBits(rows, piece);
        if (!file->write(piece, error)) return fail();
        giveBack(std::move(piece));
    }
    bool stopped;
    {
        std::lock_guard lock(m_mutex);
        // take() returns false both after the last row and when stopped; only this flag tells a
        // complete file from an abandoned one.
        stopped = m_stopped;
    }
    if (stopped) {
        error = "the scan file is not wanted";
        return fail();
    }
    if (!file->finish(error)) return fail();
    // The path is published only after the TIFF has been finished.
    end(path, {});
}

}  // namespace scanner
