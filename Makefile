# The two commands of the quick start: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# Rebuilds in other checkouts reuse objects when ccache is there.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all setup build run test killruns bench sanitize clean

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
	./tests/with-services.sh ctest --test-dir $(BUILD) -LE kill --output-on-failure -j 2

# A hundred runs of the real test build killed at random moments on one store.
killruns: build
	./tests/with-services.sh ctest --test-dir $(BUILD) -L kill --output-on-failure

bench: build
	./tests/with-services.sh ./bench/run-all.sh $(BUILD)

# Every unit and screen test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: setup
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DMURKO_SANITIZE=ON $(LAUNCHER)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 MURKO_SOAK_EVENTS=20000 \
	./tests/with-services.sh ctest --test-dir $(BUILD)-sanitize -LE e2e --output-on-failure -j 2

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize
