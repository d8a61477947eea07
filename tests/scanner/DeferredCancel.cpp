// SPDX-License-Identifier: GPL-3.0-or-later
// SANE's test backend switches its reader thread to asynchronous cancellation and
// cancels it as soon as a scan ends. Caught inside malloc, the thread dies holding the
// allocator's lock and the test process hangs (seen under AddressSanitizer, whose
// allocator has one lock per size class). Deferred cancellation stops the reader at its
// next pipe write instead, where such a thread normally waits. This definition is
// exported from the test executable, so the backends bind to it when they are loaded.

#include <dlfcn.h>
#include <pthread.h>

extern "C" int pthread_setcanceltype(int /*type*/, int* oldtype) {
    using SetCancelType = int (*)(int, int*);
    static const auto real = reinterpret_cast<SetCancelType>(::dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    return real(PTHREAD_CANCEL_DEFERRED, oldtype);
}
