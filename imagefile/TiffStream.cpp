// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefile/TiffStream.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include <unistd.h>

#include "imagefile/TempFile.h"

namespace {

TiffStreamHandle& streamOf(thandle_t handle) { return *static_cast<TiffStreamHandle*>(handle); }

// Runs a file operation; a file error is kept for the caller and libtiff gets the failure value.
template <typename Result, typename Operation>
Result guarded(TiffStreamHandle& stream, Result failure, Operation operation) {
    if (stream.error) return failure;
    try {
        return operation();
    } catch (...) {
        stream.error = std::current_exception();
        return failure;
    }
}

constexpr toff_t kSeekFailed = static_cast<toff_t>(-1);

// At most this many bytes are gathered: eight strips, few enough for the C library to reuse the
// same memory for every file rather than map fresh pages.
constexpr std::size_t kGatherBytes = 64 * 1024;

// Throws the file's exception when the gathered bytes cannot be written.
void writePending(TiffStreamHandle& stream) {
    if (stream.pending.empty()) return;
    stream.file->write(stream.pending.data(), stream.pending.size());
    stream.pending.clear();
}

// False, with the error kept, when the gathered bytes cannot be written.
bool flushed(TiffStreamHandle& stream) {
    return guarded<bool>(stream, false, [&] {
        writePending(stream);
        return true;
    });
}

// The file position a seek asks for while writes are gathered, when it can be told without the
// file; libtiff's usual seek to the end of what it wrote, or to where it stands, is one of them.
std::optional<std::int64_t> gatheredTarget(const TiffStreamHandle& stream, toff_t offset, int whence) {
    const std::int64_t base = stream.base;
    const std::int64_t here = stream.pendingAt + static_cast<std::int64_t>(stream.pending.size());
    if (whence == SEEK_SET) return base + static_cast<std::int64_t>(static_cast<std::uint32_t>(offset));
    const std::int32_t move = static_cast<std::int32_t>(static_cast<std::uint32_t>(offset));
    if (whence == SEEK_CUR) return here + move < base ? base : here + move;
    if (stream.pendingAtEnd && move == 0) return here;
    return std::nullopt;
}

}  // namespace

tmsize_t StreamRead(thandle_t handle, void* buffer, tmsize_t size) {
    TiffStreamHandle& stream = streamOf(handle);
    if (stream.error || size <= 0 || !flushed(stream)) return 0;
    // A read error looks like the end of the file to libtiff, which then fails in its own way.
    try {
        return static_cast<tmsize_t>(stream.file->read(buffer, static_cast<std::size_t>(size)));
    } catch (const std::exception&) {
        return 0;
    }
}

tmsize_t StreamWrite(thandle_t handle, void* buffer, tmsize_t size) {
    TiffStreamHandle& stream = streamOf(handle);
    if (size <= 0) return 0;
    return guarded<tmsize_t>(stream, -1, [&] {
        if (!stream.gatherWrites) {
            stream.file->write(buffer, static_cast<std::size_t>(size));
            return size;
        }
        const auto bytes = static_cast<std::size_t>(size);
        if (stream.pending.size() + bytes > kGatherBytes) writePending(stream);
        if (bytes >= kGatherBytes) {  // nothing gathered, and nothing to gain
            stream.file->write(buffer, bytes);
            return size;
        }
        if (stream.pending.empty()) {
            stream.pendingAt = stream.file->position();
            stream.pendingAtEnd = stream.pendingAt == stream.file->length();
            stream.pending.reserve(kGatherBytes);
        }
        const auto* first = static_cast<const std::uint8_t*>(buffer);
        stream.pending.insert(stream.pending.end(), first, first + bytes);
        return size;
    });
}

toff_t StreamSeek(thandle_t handle, toff_t offset, int whence) {
    TiffStreamHandle& stream = streamOf(handle);
    return guarded<toff_t>(stream, kSeekFailed, [&] {
        if (!stream.pending.empty()) {
            const std::optional<std::int64_t> target = gatheredTarget(stream, offset, whence);
            const std::int64_t here = stream.pendingAt + static_cast<std::int64_t>(stream.pending.size());
            if (target == here) return static_cast<toff_t>(here - stream.base);
            writePending(stream);
        }
        platform::File& file = *stream.file;
        const std::int64_t base = stream.base;
        std::int64_t position;
        if (whence == SEEK_SET) {
            position = file.seek(base + static_cast<std::int64_t>(static_cast<std::uint32_t>(offset)),
                                 platform::SeekFrom::Begin);
        } else if (whence == SEEK_CUR) {
            std::int64_t here = file.position();
            std::int64_t target = here + static_cast<std::int32_t>(static_cast<std::uint32_t>(offset));
            position = file.seek(target < base ? base : target, platform::SeekFrom::Begin);
        } else {
            std::int32_t move = static_cast<std::int32_t>(static_cast<std::uint32_t>(offset));
            if (move < -stream.base) move = -stream.base;
            position = file.seek(move, platform::SeekFrom::End);
        }
        return static_cast<toff_t>(position - base);
    });
}

int StreamClose(thandle_t handle) {
    flushed(streamOf(handle));
    return 0;
}

toff_t StreamSize(thandle_t handle) {
    TiffStreamHandle& stream = streamOf(handle);
    return guarded<toff_t>(stream, 0, [&] {
        writePending(stream);
        return static_cast<toff_t>(stream.file->length() - stream.base);
    });
}

// The mode strings forbid mapping; a call here is a fault worth seeing. There is no window to show
// it in, so it goes to the standard error stream and mapping is refused.
int StreamMap(thandle_t, void**, toff_t*) {
    std::fputs("Don't call me\n", stderr);
    return 0;
}

void StreamUnmap(thandle_t, void*, toff_t) { std::fputs("Don't call me\n", stderr); }

TIFF* OpenTiffStream(platform::File& file, const char* mode, TIFFOpenOptions* options, TiffStreamHandle& handle,
                     std::string& name) {
    name = imagefile::MakeTempFileName();
    // The name already stands for a new empty private file; it is not opened again.
    if (name.empty()) throw platform::FileException(name, "create temporary file", errno ? errno : EEXIST);
    handle.file = &file;
    handle.base = static_cast<std::int32_t>(file.position());
    TIFF* tiff = TIFFClientOpenExt(name.c_str(), mode, &handle, StreamRead, StreamWrite, StreamSeek, StreamClose,
                                   StreamSize, StreamMap, StreamUnmap, options);
    if (!tiff && handle.error) std::rethrow_exception(handle.error);
    return tiff;
}

namespace imagefile {

TempFileRemover::~TempFileRemover() {
    if (!m_name.empty()) ::unlink(m_name.c_str());
}

TiffStreamSession::~TiffStreamSession() {
    if (m_tiff) TIFFClose(m_tiff);
}

bool TiffStreamSession::start(platform::File file, const char* mode) {
    m_file = std::move(file);
    // Without options libtiff would speak through its global handlers.
    if (!m_quiet.options()) return false;
    m_handle.gatherWrites = mode[0] == 'w';
    m_tiff = OpenTiffStream(m_file, mode, m_quiet.options(), m_handle, m_name);
    return m_tiff != nullptr;
}

void TiffStreamSession::finish() {
    if (m_tiff) TIFFClose(std::exchange(m_tiff, nullptr));
    if (m_handle.error) std::rethrow_exception(m_handle.error);
}

}  // namespace imagefile
