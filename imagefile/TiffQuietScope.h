#pragma once

#include <cstdarg>

#include <tiffio.h>

// Silences libtiff for one operation and restores its handlers afterwards. Errors are not shown
// but counted, because libtiff reports some damaged rows only through its error handler while
// the row read itself succeeds. Scopes must not overlap; the handlers are process-wide.
class TiffQuietScope {
public:
    TiffQuietScope();
    ~TiffQuietScope();
    TiffQuietScope(const TiffQuietScope&) = delete;
    TiffQuietScope& operator=(const TiffQuietScope&) = delete;

    // Errors libtiff reported since the scope began.
    unsigned errorCount() const noexcept { return errors_; }

private:
    static void recordError(thandle_t, const char*, const char*, va_list);

    TIFFErrorHandler previousWarning_;
    TIFFErrorHandler previousError_;
    TIFFErrorHandlerExt previousWarningExt_;
    TIFFErrorHandlerExt previousErrorExt_;
    unsigned errors_ = 0;
    unsigned* previousCounter_ = nullptr;
};
