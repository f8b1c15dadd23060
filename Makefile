# A thin front for the CMake presets. Each target installs what is missing first.
BUILD ?= build
PRESET ?= default
JOBS ?= $(shell nproc)
AREA ?=

.PHONY: all configure build run test screens lint format format-check packages clean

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

lint: build
	tools/lint.sh $(BUILD)

format:
	tools/format.sh

format-check:
	tools/format.sh --check

clean:
	rm -rf build build-address
