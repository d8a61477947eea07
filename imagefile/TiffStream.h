// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include <tiffio.h>

#include "imagefile/TiffQuiet.h"
#include "platform/File.h"

// Client data of a libtiff stream over a file the caller opened. Positions libtiff sees are
// relative to base.
struct TiffStreamHandle {
    platform::File* file = nullptr;
    std::int32_t base = 0;
    // The first file error; libtiff only learns that the call failed. Rethrown after TIFFClose.
    std::exception_ptr error;
    // For writers: libtiff writes each strip on its own after a seek to the end, a system call
    // pair per 8 KB, so consecutive writes are gathered here and go out when libtiff seeks
    // elsewhere, reads, asks the size or closes, or when they are many. A file error then shows
    // at that later call, and at the latest through finishing the session.
    bool gatherWrites = false;
    std::vector<std::uint8_t> pending;
    std::int64_t pendingAt = 0;  // where the file stands: the position of pending's first byte
    bool pendingAtEnd = false;   // pending continues the file's last byte
};

tmsize_t StreamRead(thandle_t handle, void* buffer, tmsize_t size);
tmsize_t StreamWrite(thandle_t handle, void* buffer, tmsize_t size);
toff_t StreamSeek(thandle_t handle, toff_t offset, int whence);
int StreamClose(thandle_t handle);
toff_t StreamSize(thandle_t handle);
int StreamMap(thandle_t handle, void** address, toff_t* size);
void StreamUnmap(thandle_t handle, void* address, toff_t size);

// Makes the temporary name (throws platform::FileException when it cannot) and starts a libtiff
// stream over file with the given open options. Returns null when libtiff refuses the stream; name
// is set in both cases. A file error while libtiff opens the stream is thrown.
TIFF* OpenTiffStream(platform::File& file, const char* mode, TIFFOpenOptions* options, TiffStreamHandle& handle,
                     std::string& name);

namespace imagefile {

// Deletes a temporary file by name when it goes out of scope.
class TempFileRemover {
public:
    explicit TempFileRemover(const std::string& name) : m_name(name) {}
    ~TempFileRemover();
    TempFileRemover(const TempFileRemover&) = delete;
    TempFileRemover& operator=(const TempFileRemover&) = delete;

private:
    const std::string& m_name;
};

// One libtiff operation over an open file: a quiet handle, the temporary name, the stream and
// its TIFF handle, released in the reverse order on every path.
class TiffStreamSession {
public:
    TiffStreamSession() = default;
    ~TiffStreamSession();
    TiffStreamSession(const TiffStreamSession&) = delete;
    TiffStreamSession& operator=(const TiffStreamSession&) = delete;

    // False when libtiff refuses the stream or has no memory for its options. Throws platform::FileException when the
    // temporary file cannot be made or the file fails while libtiff opens it.
    bool start(platform::File file, const char* mode);
    TIFF* tiff() const noexcept { return m_tiff; }
    unsigned errorCount() const noexcept { return m_quiet.errorCount(); }
    // Closes the TIFF handle, then throws the file error the stream kept, if any.
    void finish();

private:
    platform::File m_file;
    TiffQuiet m_quiet;
    std::string m_name;
    TempFileRemover m_remover{m_name};
    TiffStreamHandle m_handle;
    TIFF* m_tiff = nullptr;
};

}  // namespace imagefile
