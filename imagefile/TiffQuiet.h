// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdarg>
#include <memory>

#include <tiffio.h>

namespace imagefile {

// Keeps libtiff quiet on the handles opened with its options: their errors and warnings come here
// instead of libtiff's process-wide handlers, which are never touched, so operations on several
// threads cannot disturb one another or a handler the program installed. Errors are not shown but
// counted, because libtiff reports some damaged rows only through its error handler while the row
// read itself succeeds.
//
// Every libtiff call of this layer reaches the handlers through the handle or, before there is
// one, through these options. The only messages of libtiff 4.5 that bypass both are the rational
// overflow reports of its directory writer, which a 16-bit resolution cannot cause, so no lock and
// no swap of the global handlers is needed.
class TiffQuiet {
public:
    TiffQuiet();
    TiffQuiet(const TiffQuiet&) = delete;
    TiffQuiet& operator=(const TiffQuiet&) = delete;

    // Null when libtiff could not allocate them; nothing may then be opened quietly.
    TIFFOpenOptions* options() const noexcept { return m_options.get(); }
    // Errors libtiff reported on the handles opened with these options.
    unsigned errorCount() const noexcept { return m_errors; }

private:
    static int recordError(TIFF*, void* counter, const char*, const char*, va_list);
    static int ignoreWarning(TIFF*, void*, const char*, const char*, va_list);

    struct OptionsRelease {
        void operator()(TIFFOpenOptions* options) const noexcept { TIFFOpenOptionsFree(options); }
    };
    std::unique_ptr<TIFFOpenOptions, OptionsRelease> m_options;
    unsigned m_errors = 0;
};

}  // namespace imagefile
