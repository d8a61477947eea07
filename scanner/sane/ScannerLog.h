// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scanner's one way to report a failure's reason: a "scanner: " line on standard
// error. Safe on any thread; each call is one write.

#if defined(__GNUC__)
#define NOTARO_PRINTF_LIKE(f, a) __attribute__((format(printf, f, a)))
#else
#define NOTARO_PRINTF_LIKE(f, a)
#endif

namespace scanner {

void ScannerLog(const char* format, ...) NOTARO_PRINTF_LIKE(1, 2);

}  // namespace scanner
