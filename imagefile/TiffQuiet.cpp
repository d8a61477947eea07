// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefile/TiffQuiet.h"

namespace imagefile {

TiffQuiet::TiffQuiet() : m_options(TIFFOpenOptionsAlloc()) {
    if (!m_options) return;
    TIFFOpenOptionsSetErrorHandlerExtR(m_options.get(), &TiffQuiet::recordError, &m_errors);
    TIFFOpenOptionsSetWarningHandlerExtR(m_options.get(), &TiffQuiet::ignoreWarning, nullptr);
}

// A non-zero answer tells libtiff the message is dealt with, so the global handlers never see it.
int TiffQuiet::recordError(TIFF*, void* counter, const char*, const char*, va_list) {
    ++*static_cast<unsigned*>(counter);
    return 1;
}

int TiffQuiet::ignoreWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace imagefile
