# Two entry points: `make run` starts the desktop program, `make test` runs every test.
# Both install what is missing first, so they work on a fresh Debian 12 machine.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all setup configure build run test clean

all: build

setup:
	@./scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@cd $(BUILD_DIR)/program && ./stavlo

# A test without a time limit of its own fails after five minutes instead of
# holding up the whole run.
test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS) --timeout 300

clean:
	@rm -rf $(BUILD_DIR)
