# make build | make run | make run-companion | make test   (make test SANITIZE=1 for ASan/UBSan)
# make fuzz [FUZZ_SECONDS=60]         (libFuzzer, clang)
# make bench                          (speed budgets, Google Benchmark)
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),1)
  BUILD_DIR := $(BUILD_DIR)-sanitize
  CMAKE_FLAGS += -DVRK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  # The leak checker of GCC 12 and clang 14 misreads the dynamic TLS blocks
  # of Debian 12's glibc and crashes at exit ("Tracer caught signal 11"),
  # depending on the memory layout; it keeps checking leaks without them.
  export ASAN_OPTIONS ?= intercept_tls_get_addr=0
else
  CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run run-companion test fuzz bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program alone: no test is built before it starts.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target norvick
	$(BUILD_DIR)/norvick

# The companion program, started in the current folder (its start folder).
run-companion: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target brelt-vrk
	$(BUILD_DIR)/brelt-vrk

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

fuzz:
	@scripts/install-deps fuzz
	scripts/fuzz $(FUZZ_SECONDS)

bench:
	@scripts/install-deps bench
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVRK_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target vrk-bench vrk-startup-bench vrk-sketch-bench vrk-project-bench vrk-report-bench vrk-batch-bench vrk-parts-list-bench vrk-dxf-bench
	build-bench/tests/bench/vrk-bench
	build-bench/tests/bench/vrk-sketch-bench
	build-bench/tests/bench/vrk-startup-bench
	build-bench/tests/bench/vrk-project-bench
	build-bench/tests/bench/vrk-report-bench
	build-bench/tests/bench/vrk-batch-bench
	build-bench/tests/bench/vrk-parts-list-bench
	build-bench/tests/bench/vrk-dxf-bench

clean:
	rm -rf build build-sanitize build-fuzz build-bench
