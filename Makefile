# The two commands of the quick start: `make run` and `make test`.
BUILD ?= build
# `make run` builds the game alone in a folder of its own, without the tests and benchmarks.
GAME_BUILD ?= build-game
PACKAGE_BUILD ?= build-package
# The fuzz targets of the readers (clang, libFuzzer), and how long `make fuzz` runs each.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# Rebuilds in other checkouts reuse objects when ccache is there: paths inside the checkout are
# hashed relative to it, so a fresh clone elsewhere finds what this one compiled.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: all setup setup-game setup-package setup-fuzz build game run test killruns bench sanitize fuzz fuzz-coverage package package-test debian13 screenshots clean

all: build

setup:
	@./tools/setup-debian.sh test

setup-game:
	@./tools/setup-debian.sh game

setup-package:
	@./tools/setup-debian.sh package

setup-fuzz:
	@./tools/setup-debian.sh fuzz

# The developers' builds treat warnings as errors; `make run` and the package do not, so a newer
# compiler or Qt never stops a player's build. A changed Makefile configures a build again.
$(BUILD)/CMakeCache.txt: Makefile
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DMURKO_BENCHMARKS=ON -DMURKO_WERROR=ON $(LAUNCHER)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

$(GAME_BUILD)/CMakeCache.txt: Makefile
	cmake -S . -B $(GAME_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURKO_WERROR=OFF $(LAUNCHER)

game: setup-game $(GAME_BUILD)/CMakeCache.txt
	cmake --build $(GAME_BUILD) -j $(JOBS) --target murko

run: game
	$(GAME_BUILD)/murko

test: build
	./tests/with-services.sh ctest --test-dir $(BUILD) -LE kill --output-on-failure -j 2

# A hundred runs of the real test build killed at random moments on one store.
killruns: build
	./tests/with-services.sh ctest --test-dir $(BUILD) -L kill --output-on-failure

bench: build
	./tests/with-services.sh ./bench/run-all.sh $(BUILD)

# Every unit and screen test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: setup
	cmake -S . -B $(BUILD)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DMURKO_SANITIZE=ON -DMURKO_WERROR=ON $(LAUNCHER)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 MURKO_SOAK_EVENTS=20000 MURKO_LONG_RUN=20000 \
	./tests/with-services.sh ctest --test-dir $(BUILD)-sanitize -LE e2e --output-on-failure -j 2

# Every reader of outside bytes fuzzed for FUZZ_SECONDS each (tests/fuzz/run-fuzz.sh): built with
# clang, libFuzzer and the sanitizers in $(FUZZ_BUILD), which keeps the growing corpora and any
# input that failed (crashes/<target>/).
$(FUZZ_BUILD)/CMakeCache.txt: Makefile
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMURKO_FUZZ=ON -DMURKO_WERROR=ON $(LAUNCHER)

fuzz: setup-fuzz $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	./tests/fuzz/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The readers' branch coverage from the seeds, the regression inputs and the corpora `make fuzz` grew.
$(FUZZ_BUILD)-coverage/CMakeCache.txt: Makefile
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD)-coverage -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMURKO_FUZZ=ON -DMURKO_FUZZ_COVERAGE=ON -DMURKO_WERROR=ON $(LAUNCHER)

fuzz-coverage: setup-fuzz $(FUZZ_BUILD)-coverage/CMakeCache.txt
	cmake --build $(FUZZ_BUILD)-coverage -j $(JOBS)
	./tests/fuzz/coverage.sh $(FUZZ_BUILD)-coverage $(FUZZ_BUILD)/corpus

# Debian's own hardening flags (dpkg-buildflags, as lintian checks for them), without its -g -O2.
# Expanded when the recipe runs, after setup-package has installed dpkg-dev. The prefix /usr, as
# the package's: libraries then go to Debian's multiarch folder (lib/<triplet>).
buildflags = $(filter-out -g -O2,$(shell DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(1)))
$(PACKAGE_BUILD)/CMakeCache.txt: Makefile
	CXXFLAGS="$(call buildflags,CPPFLAGS) $(call buildflags,CXXFLAGS)" LDFLAGS="$(call buildflags,LDFLAGS)" \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DMURKO_WERROR=OFF $(LAUNCHER)

# The Debian package $(PACKAGE_BUILD)/murko_<version>_amd64.deb, checked by lintian,
# appstreamcli and desktop-file-validate.
package: setup-package $(PACKAGE_BUILD)/CMakeCache.txt
	rm -f $(PACKAGE_BUILD)/murko_*.deb
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package
	./packaging/check-package.sh $(PACKAGE_BUILD)

# Installs the package for real, plays it, removes it and checks that nothing of it is left.
package-test: package
	./tests/with-services.sh ./tests/package/install-remove.sh $(PACKAGE_BUILD)/murko_*_amd64.deb

# Debian 13 in a chroot (debootstrap): everything built with warnings as errors, the tests that
# need no display, and the package for Debian 13 (build-trixie/). The chroot is kept for next time.
debian13:
	./tools/debian-chroot.sh trixie

# Takes the screenshots of the metainfo (packaging/screenshots) from the real game under Xvfb.
screenshots: game
	./tests/with-services.sh ./packaging/take-screenshots.sh $(GAME_BUILD)/murko packaging/screenshots

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(GAME_BUILD) $(PACKAGE_BUILD) $(FUZZ_BUILD) $(FUZZ_BUILD)-coverage build-trixie
