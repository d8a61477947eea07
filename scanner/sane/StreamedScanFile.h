// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 1-bit scan file written on a thread of its own while its page arrives. The file is
// made while the device starts; the SANE thread then only copies each piece into a
// bounded queue, so reading the device never waits for libtiff or the disk. The last
// piece and the directory it writes itself: waiting for the writer to wake for them
// would cost more than writing them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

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
    struct State;
    static void write(const std::shared_ptr<State>& state);

    // Shared with the writer's job, which may still be on its way out when this object goes.
    std::shared_ptr<State> m_state;
};

}  // namespace scanner
