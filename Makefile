# A thin front for the CMake presets. Each target installs what is missing first.
BUILD ?= build
PRESET ?= default
JOBS ?= $(shell nproc)
AREA ?=

.PHONY: all configure build run test screens bench torture torture-threads lint format format-check packages clean

all: build

packages:
	@tools/install-packages.sh packages.txt

configure: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET) -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	tools/run.sh $(BUILD)

test: build
ifeq ($(AREA),)
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600
else
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600 -L '^$(AREA)$$'
endif

screens: build
	tools/screens.sh $(BUILD)

# An optimised build of its own, then the figures against their floors (non-zero over a limit).
bench: packages
	@test -f build-bench/build.ninja || cmake --preset bench
	cmake --build build-bench -j $(JOBS) --target pintavo-bench
	build-bench/bench/pintavo-bench

# The fault-injection suite in a build of its own under the address and undefined-behaviour
# sanitizers, the fuzz targets in a clang build of their own, and the service client's tests (the
# HTTP, websocket and download threads) under the thread sanitizer. SHORT=1 (as CI does, to stay
# within its time) tries a fixed spread of the faults, fuzzes each target for 20 seconds in place of 5
# minutes, and leaves out the thread-sanitizer build. The full form splits each fault test into shards
# that run side by side (tools/torture-full.sh).
torture: packages
	@test -f build-address/build.ninja || cmake --preset address
	cmake --build build-address -j $(JOBS)
	$(if $(SHORT),cd build-address && PINTAVO_TORTURE_FULL=0 ctest -j $(JOBS) --output-on-failure -L '^torture$$',tools/torture-full.sh build-address $(JOBS))
	@test -f build-fuzz/build.ninja || cmake --preset fuzz
	cmake --build build-fuzz -j $(JOBS) --target fuzz-targets
	tools/fuzz.sh build-fuzz $(if $(SHORT),20,300)
	$(if $(SHORT),@echo "the thread-sanitizer part runs in the full form only",$(MAKE) torture-threads)

# The tests of the threads under the thread sanitizer (part of the full form of `make torture`): the
# HTTP, websocket and download threads, the main-thread queue, the service client, the asset update's
# download thread and the background file operations.
torture-threads: packages
	@test -f build-thread/build.ninja || cmake --preset thread
	TSAN_OPTIONS=report_bugs=0 cmake --build build-thread -j $(JOBS) --target test_engine test_client test_data
	cd build-thread && TSAN_OPTIONS="halt_on_error=1 suppressions=$(CURDIR)/tests/thread.supp" \
		ctest -j $(JOBS) --output-on-failure \
		-R '^(client\.|engine\.(HttpClient|WebSocket|MainQueue)|data\.(Updates\.|Settings\.BackgroundFileOperations))'

lint: build
	tools/lint.sh $(BUILD)

format:
	tools/format.sh

format-check:
	tools/format.sh --check

clean:
	rm -rf build build-address build-bench build-fuzz build-thread
