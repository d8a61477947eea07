/*
 * Counts errors through a file-wide pointer to the current scope's counter, because the static
 * handler receives no scope to count in.
 */
#include "imagefile/TiffQuietScope.h"

namespace {

unsigned* activeCounter = nullptr;

}  // namespace

TiffQuietScope::TiffQuietScope()
    : previousWarning_(TIFFSetWarningHandler(nullptr)),
      previousError_(TIFFSetErrorHandler(nullptr)),
      previousWarningExt_(TIFFSetWarningHandlerExt(nullptr)),
      previousErrorExt_(TIFFSetErrorHandlerExt(&TiffQuietScope::recordError))
{
    previousCounter_ = activeCounter;
    activeCounter = &errors_;
}

TiffQuietScope::~TiffQuietScope()
{
    // Put back before errors_ goes away, so a later error cannot count into a destroyed scope.
    activeCounter = previousCounter_;
    TIFFSetErrorHandlerExt(previousErrorExt_);
    TIFFSetErrorHandler(previousError_);
    TIFFSetWarningHandlerExt(previousWarningExt_);
    TIFFSetWarningHandler(previousWarning_);
}

void TiffQuietScope::recordError(thandle_t, const char*, const char*, va_list)
{
    if (activeCounter) ++*activeCounter;
}
