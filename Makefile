# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a new user needs: `make run` and `make test`.
BUILD      ?= build
# make run's build: the programs and the demo alone, no tests or benchmarks.
RUN_BUILD  ?= build-run
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 30
# make install PREFIX=... DESTDIR=...: DESTDIR stages the files (for a package), PREFIX is where
# they will live.
PREFIX     ?= /usr/local

SAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
          LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
          UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# OpenCV's own thread pool (TBB) is built without ThreadSanitizer, which cannot see its
# hand-overs; under it the feature stage runs on the calling thread.
TSAN_ENV = OPENCV_FOR_THREADS_NUM=1 TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/tests/tsan.supp
# The tests that run code on more than one thread (labels "threads" and "threads-dialog"), and
# only what they need.
TSAN_TARGETS = scanner_sane_tests test_app imagefile_thread_tests engine_thread_tests

.PHONY: all deps deps-run build install package run test test-plain test-asan test-tsan test-fuzz bench clean

all: build

deps:
	@scripts/install-deps.sh test

deps-run:
	@scripts/install-deps.sh run

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package lands in $(BUILD), judged by lintian.
package: build
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error,warning $(BUILD)/notaro_*.deb

run: deps-run
	cmake -S . -B $(RUN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DNOTARO_BUILD_BENCH=OFF
	cmake --build $(RUN_BUILD) -j$(JOBS)
	@scripts/run-demo.sh $(RUN_BUILD)

# The phases one after another, each saying how long it took (its build included).
TEST_START := $(shell date +%s)
test: deps
	@scripts/timed-phase.sh plain $(MAKE) --no-print-directory test-plain
	@scripts/timed-phase.sh asan $(MAKE) --no-print-directory test-asan
	@scripts/timed-phase.sh tsan $(MAKE) --no-print-directory test-tsan
	@scripts/timed-phase.sh fuzz $(MAKE) --no-print-directory test-fuzz
	@echo "make test: $$(($$(date +%s) - $(TEST_START))) s in all"

test-plain: build
	cd $(BUILD) && ctest -j$(JOBS) --output-on-failure

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DNOTARO_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && $(SAN_ENV) ctest -j$(JOBS) --output-on-failure

test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DNOTARO_TSAN=ON
	cmake --build $(TSAN_BUILD) -j$(JOBS) --target $(TSAN_TARGETS)
	cd $(TSAN_BUILD) && $(TSAN_ENV) ctest -j$(JOBS) -L '^threads$$' --output-on-failure
	# Qt's pooled threads in the dialog tests copy and free memory wholly inside Qt, which TSan cannot
	# see into: there only accesses from instrumented code count. (SANE's cancelled reader threads trip
	# that option, so the scanner tests run without it.)
	cd $(TSAN_BUILD) && $(TSAN_ENV):ignore_noninstrumented_modules=1 ctest -j$(JOBS) -L '^threads-dialog$$' --output-on-failure

test-fuzz: deps
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
