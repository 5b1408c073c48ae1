# The two commands of the quick start: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# Rebuilds in other checkouts reuse objects when ccache is there.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all setup build run test bench clean

all: build

setup:
	@./tools/setup-debian.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DMURKO_BENCHMARKS=ON $(LAUNCHER)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/murko

test: build
	./tests/with-services.sh ctest --test-dir $(BUILD) --output-on-failure -j 2

bench: build
	./tests/with-services.sh ./bench/run-all.sh $(BUILD)

clean:
	rm -rf $(BUILD)
