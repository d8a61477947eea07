// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 1-bit scan file written on a thread of its own while its page arrives. The file is
// made while the device starts; the SANE thread then only copies each piece into a
// bounded queue, so reading the device never waits for libtiff or the disk, and the
// file is done a moment after the last row.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace scanner {

class ScanFileThread;

class StreamedScanFile {
public:
    struct Page {
        std::uint16_t width = 0;  // pixels
        std::uint16_t height = 0;
        std::uint16_t dpi = 0;
    };

    // Starts the writer on thread, which makes the temporary file and starts the TIFF.
    explicit StreamedScanFile(ScanFileThread& thread);
    // Stops the writer and removes a file that was not handed over.
    ~StreamedScanFile();
    StreamedScanFile(const StreamedScanFile&) = delete;
    StreamedScanFile& operator=(const StreamedScanFile&) = delete;

    // The page's size, once it is known; before the first rows. false, with the reason
    // in error, once the file has failed.
    bool begin(Page page, std::string& error);
    // Queues whole packed rows, set bit = black; the bits past each row's last pixel
    // may hold anything. Waits while the queue is full. false, with the reason in
    // error, once the file has failed.
    bool add(std::span<const std::uint8_t> rows, std::string& error);
    // Waits for the last row to be written and the file closed. The path of the
    // finished file, or "" with the reason in error and no file left behind.
    std::string finish(std::string& error);

private:
    void run();
    // The writer's side: the page, or nothing when the file is not wanted; then the next
    // piece, or false when there is none to come.
    std::optional<Page> takePage();
    bool take(std::vector<std::uint8_t>& piece);
    bool failed(std::string& error) const;  // with the mutex held
    void giveBack(std::vector<std::uint8_t> piece);
    void end(std::string path, std::string error);

    std::optional<Page> m_page;
    std::mutex m_mutex;
    std::condition_variable m_work;  // the writer waits here for rows, the end or being stopped
    std::condition_variable m_room;  // the SANE thread waits here for room, or the writer's end
    std::deque<std::vector<std::uint8_t>> m_queue;
    std::vector<std::vector<std::uint8_t>> m_spare;  // emptied pieces, for reuse
    std::size_t m_queuedBytes = 0;
    bool m_lastRow = false;  // finish() was called: no rows are to come
    bool m_stopped = false;  // the file is not wanted
    bool m_ended = false;    // the writer is done, with m_path or m_error
    std::string m_path;
    std::string m_error;
    ScanFileThread& m_thread;
};

}  // namespace scanner
