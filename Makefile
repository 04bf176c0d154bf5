# SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test clean format format-check asan package package-check bench fuzz soak screenshots \
  windows test-windows windows-configure windows-packages windows-tests

all: build

setup:
	@scripts/setup

# The build directories and their options are the presets in CMakePresets.json. The
# program is built with Debian's hardening flags, as the distribution builds its packages
# (CMake reads no CPPFLAGS, so _FORTIFY_SOURCE goes with CXXFLAGS).
HARDENING := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
$(BUILD)/CMakeCache.txt:
	CXXFLAGS="$$($(HARDENING) CPPFLAGS) $$($(HARDENING) CXXFLAGS)" LDFLAGS="$$($(HARDENING) LDFLAGS)" \
	  cmake --preset release -B $(BUILD) >/dev/null

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target zahlwirbel
	$(BUILD)/zahlwirbel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

format:
	@scripts/setup format
	clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp')

clean:
	rm -rf $(BUILD)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails.
ASAN_BUILD ?= build-asan
asan: setup
	cmake --preset asan -B $(ASAN_BUILD) >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Benchmarks in an optimised build of their own: start-up, redraws and every handler,
# printed as one table of medians beside their targets; nothing fails on a time.
# Options go through BENCH_ARGS, e.g. BENCH_ARGS="--pairs=40 --benchmark_filter=Form10".
BENCH_BUILD ?= build-bench
BENCH_ARGS ?=
bench: setup
	@scripts/setup bench
	cmake --preset bench -B $(BENCH_BUILD) >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target zw_bench
	$(BENCH_BUILD)/bench/zw_bench $(BENCH_ARGS)

# A Debian package of the program, its menu entry, icons, metainfo and manual page
# (build/zahlwirbel_<version>_<arch>.deb).
package: build
	@scripts/setup package
	cd $(BUILD) && cpack

# The package and the sources as a distribution checks them: lintian, AppStream, the
# desktop entry, the program's hardening, the fonts it depends on and the licence of
# every file, all without error or warning.
package-check: package
	@scripts/setup package-check
	scripts/package-check $(BUILD)

format-check:
	@scripts/setup format
	clang-format --dry-run --Werror $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp')

# The input readers under libFuzzer (clang, ASan, UBSan): each target runs FUZZ_SECONDS
# from its seed corpus in fuzz/corpus/<target>; what it learns is kept in the build
# directory, a failing input is left in $(FUZZ_BUILD)/artifacts and fails the run.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_CXX ?= clang++
FUZZ_TARGETS := $(patsubst fuzz/%_fuzz.cpp,%,$(wildcard fuzz/*_fuzz.cpp))
fuzz: setup
	@scripts/setup fuzz
	cmake --preset fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	@mkdir -p $(FUZZ_BUILD)/artifacts
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  if ! nice $(FUZZ_BUILD)/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	      -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t- $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t \
	      >$(FUZZ_BUILD)/$$t.log 2>&1; then \
	    tail -40 $(FUZZ_BUILD)/$$t.log; echo "fuzz: $$t FAILED, input in $(FUZZ_BUILD)/artifacts"; exit 1; \
	  fi; \
	  echo "fuzz: $$t: $$(sed -n 's/^stat::number_of_executed_units: *//p' $(FUZZ_BUILD)/$$t.log) executions in $(FUZZ_SECONDS) s, every property held"; \
	done

# A long event storm over every window: SOAK_SEED (default: from the clock) and
# SOAK_ACTIONS choose the run; the seed is printed so a failure can be replayed with
#   ZW_STORM_SEED=<seed> ZW_STORM_ACTIONS=<n> $(BUILD)/tests/event_storm_test
SOAK_ACTIONS ?= 500000
SOAK_SEED ?= $(shell date +%s)
soak: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/screens/large.json LC_ALL=C.UTF-8 ZW_STORM_SEED=$(SOAK_SEED) \
	  ZW_STORM_ACTIONS=$(SOAK_ACTIONS) nice tests/event_storm_test

# The gallery's pictures (docs/gallery.md): every window with a fixed task, rendered offscreen.
screenshots: build
	QT_QPA_PLATFORM=offscreen:configfile=tests/screens/large.json LC_ALL=C.UTF-8 $(BUILD)/tests/zahlwirbel_screenshots docs/screenshots
	QT_QPA_PLATFORM=offscreen:configfile=tests/screens/large.json LC_ALL=C.UTF-8 QT_SCALE_FACTOR=1.5 \
	  $(BUILD)/tests/zahlwirbel_screenshots docs/screenshots

# Windows (x86-64), cross-built with Debian 13's MinGW-w64 against Qt 6.8 built from Debian
# 13's own qt6-base source, whose Qt tools it needs as host tools: on Debian 12 these targets
# run in the Debian 13 chroot of scripts/trixie-chroot, on the tree itself, so the packages
# land in $(WINDOWS_BUILD)/ all the same. scripts/qt-windows makes Qt once outside the tree (or
# takes it ready from ../shared/qt-windows). make windows leaves in $(WINDOWS_BUILD)/ the
# portable zip, the installer and the MSI; make test-windows runs the whole suite under
# Wine, then tries the packages there (scripts/windows-check) and hears what a screen reader
# is told (scripts/uia-check).
WINDOWS_BUILD ?= build-windows
IN_TRIXIE := scripts/trixie-chroot --in-place
windows:
	$(IN_TRIXIE) $(MAKE) windows-packages WINDOWS_BUILD=$(WINDOWS_BUILD)

test-windows:
	$(IN_TRIXIE) $(MAKE) windows-tests WINDOWS_BUILD=$(WINDOWS_BUILD)

windows-configure:
	@scripts/setup qt-windows windows
	qt=$$(scripts/qt-windows) && cmake --preset windows -B $(WINDOWS_BUILD) -DZW_QT_PREFIX="$$qt" >/dev/null

windows-packages: windows-configure
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target zahlwirbel_windows_packages

windows-tests: windows-configure
	@scripts/setup test-windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target all zahlwirbel_windows_packages
	cd $(WINDOWS_BUILD) && xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j $(JOBS)
	xvfb-run -a -s "-screen 0 1920x1200x24" scripts/windows-check $(WINDOWS_BUILD)
	xvfb-run -a -s "-screen 0 1920x1200x24" scripts/uia-check $(WINDOWS_BUILD)
