# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The entry points; each installs what is missing, configures, builds and runs.
#   make run            build the game alone and start it
#   make test           build and pass the whole test suite
#   make test-sanitize  the suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   make test-tsan      the tests of the game's worker thread under ThreadSanitizer
#   make test-orca      a short game by keys under the Orca screen reader, with every window
#                       around the board, checked by what Orca says
#   make bench          the benchmarks
#   make fuzz           the two term fuzzers, the code and the journal fuzzer, each for FUZZ_SECONDS
#                       (default 60) on FUZZ_JOBS workers (default 1)
#   make package        the source and binary Debian packages, built from debian/ by
#                       dpkg-buildpackage in build-package/ (also: make deb)
#   make dist           the orig tarball of the release's tag (or of the last commit while
#                       there is none), without debian/, in build-package/
#   make check-package  the licence check, the packages built afresh, lintian, their
#                       hardening and a second build, byte for byte
#   make chroot-package the packages built by sbuild in a clean Debian 12 chroot, with the
#                       tests, and their autopkgtests in another (as a normal user)

SHELL := bash
# The builds below run CMake's make; its "Entering directory" lines say nothing here.
MAKEFLAGS += --no-print-directory

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
CMAKE_FLAGS ?=
CTEST = ctest --output-on-failure --progress -j $(JOBS) --test-dir
PACKAGE_BUILD ?= build-package
CHROOT_BUILD ?= build-chroot
# Empty: the tag of the release, vVERSION, or the last commit while there is none.
DIST_COMMIT ?=

# The configure flags of each build folder, exported so that the shell compares them as
# they are, quotes included. No "Built target" line for every target of a build.
export BUILD_FLAGS = -DQUIRLEX_UI=ON -DQUIRLEX_BENCH=ON -DQUIRLEX_WERROR=ON \
	-DCMAKE_TARGET_MESSAGES=OFF $(CMAKE_FLAGS)
export SANITIZE_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DQUIRLEX_SANITIZE=ON -DQUIRLEX_UI=ON \
	-DQUIRLEX_WERROR=ON -DCMAKE_TARGET_MESSAGES=OFF $(CMAKE_FLAGS)
# Qt is not built for ThreadSanitizer, so the window stays out of that build.
export TSAN_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DQUIRLEX_TSAN=ON -DQUIRLEX_UI=OFF \
	-DQUIRLEX_WERROR=ON -DCMAKE_TARGET_MESSAGES=OFF $(CMAKE_FLAGS)
export BENCH_BUILD_FLAGS = -DCMAKE_BUILD_TYPE=Release -DQUIRLEX_UI=ON -DQUIRLEX_BENCH=ON \
	-DQUIRLEX_TESTS=OFF -DQUIRLEX_WERROR=ON -DCMAKE_TARGET_MESSAGES=OFF $(CMAKE_FLAGS)

# $(call configure,DIR,FLAGS_VARIABLE): runs CMake's configure step only for a new folder
# or other flags, and then on a fresh cache, which keeps no value of a flag given before;
# after that the build reconfigures by itself when a CMake file changes.
configure = if [ "$$(cat $(1)/configure-flags 2>/dev/null)" != "$$$(2)" ] || [ ! -f $(1)/CMakeCache.txt ]; then \
	rm -f $(1)/CMakeCache.txt $(1)/configure-flags; \
	cmake -S . -B $(1) $($(2)) >/dev/null && printf '%s\n' "$$$(2)" >$(1)/configure-flags; fi

# $(call compile,DIR,ARGS): builds and prints only what does work; Qt's moc step announces
# itself for every target on every build, even when it has nothing to do.
compile = set -o pipefail; cmake --build $(1) -j $(JOBS) $(2) | \
	{ grep --line-buffered -v '] Automatic MOC and UIC for target ' || true; }

.PHONY: deps build run test test-orca test-sanitize test-tsan bench-build bench fuzz dist package deb check-package chroot-package format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@$(call configure,build,BUILD_FLAGS)
	@$(call compile,build)

run: deps
	@$(call configure,build,BUILD_FLAGS)
	@$(call compile,build,--target quirlex)
	@./build/app/quirlex

test: build
	@$(CTEST) build

# Orca and speech-dispatcher are heavy and take their time to start: a target of its own.
test-orca: deps
	@$(call configure,build,BUILD_FLAGS)
	@$(call compile,build,--target quirlex)
	@bash tests/e2e/orca.sh ./build/app/quirlex

test-sanitize: deps
	@$(call configure,build-sanitize,SANITIZE_FLAGS)
	@$(call compile,build-sanitize)
	@$(CTEST) build-sanitize

# The tests that start a thread; the others would only run ten times slower. A race is an
# error, not a report to read past.
test-tsan: deps
	@$(call configure,build-tsan,TSAN_FLAGS)
	@$(call compile,build-tsan,--target game_tests)
	@TSAN_OPTIONS=halt_on_error=1 $(CTEST) build-tsan -R '^(Vorarbeiter|GemerktesRaetsel)[.]'

# The benchmarks measure a Release build of their own.
bench-build: deps
	@$(call configure,build-bench,BENCH_BUILD_FLAGS)
	@$(call compile,build-bench)

# The game's window starts with an empty journal and the default settings: a data and a
# configuration folder of their own. The window benchmarks read none of the player's either.
BENCH_DATA = XDG_DATA_HOME=$(CURDIR)/build-bench/empty-data \
	XDG_CONFIG_HOME=$(CURDIR)/build-bench/empty-config
# The settings of a player who chose "Schwer": the first puzzle of the run is of that class,
# the one that the last run left (00FS-RYVP-Q9KB-N), or, at the first start of the class or
# after a crash, one made during the start-up.
BENCH_SCHWER = XDG_DATA_HOME=$(CURDIR)/build-bench/empty-data \
	XDG_CONFIG_HOME=$(CURDIR)/build-bench/schwer-config
BENCH_SCHWER_ERST = XDG_DATA_HOME=$(CURDIR)/build-bench/empty-data \
	XDG_CONFIG_HOME=$(CURDIR)/build-bench/schwer-first-config
STARTUP_COMPARE = ./build-bench/bench/startup/startup_compare 100 \
	./build-bench/bench/startup/startup_game ./build-bench/bench/startup/startup_bare
STARTUP = $(BENCH_DATA) $(STARTUP_COMPARE)
STARTUP_SCHWER = $(BENCH_SCHWER) $(STARTUP_COMPARE)
STARTUP_SCHWER_ERST = $(BENCH_SCHWER_ERST) $(STARTUP_COMPARE)
STARTUP_JOURNAL = $(BENCH_DATA) ./build-bench/bench/startup/startup_journal 60 \
	./build-bench/bench/startup/startup_game

BENCH_FLAGS ?= --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
	--benchmark_enable_random_interleaving=true

# Every benchmark runs, also after one that misses its target; then the run fails.
bench: bench-build
	@mkdir -p build-bench/empty-data build-bench/empty-config build-bench/schwer-config/Quirlex \
		build-bench/schwer-first-config/Quirlex
	@printf '[General]\nSchwierigkeit=Schwer\n\n[NaechstesRaetsel]\nCode=00FSRYVPQ9KBN\nMaxBetrag=10\nStellen=0\nSchwierigkeit=Schwer\n' \
		>build-bench/schwer-config/Quirlex/Quirlex.conf
	@printf '[General]\nSchwierigkeit=Schwer\n' >build-bench/schwer-first-config/Quirlex/Quirlex.conf
	@./build-bench/bench/quirlex_bench $(BENCH_FLAGS); term=$$?; \
	QT_QPA_PLATFORM=offscreen $(BENCH_DATA) ./build-bench/bench/quirlex_ui_bench $(BENCH_FLAGS); ui=$$?; \
	echo "== start-up, offscreen platform"; QT_QPA_PLATFORM=offscreen $(STARTUP); offscreen=$$?; \
	echo "== start-up, X server (Xvfb)"; xvfb-run -a env -u QT_QPA_PLATFORM $(STARTUP); x=$$?; \
	echo "== start-up with Schwer saved, offscreen platform"; \
	QT_QPA_PLATFORM=offscreen $(STARTUP_SCHWER); schwer=$$?; \
	echo "== start-up with Schwer saved, X server (Xvfb)"; \
	xvfb-run -a env -u QT_QPA_PLATFORM $(STARTUP_SCHWER); xschwer=$$?; \
	echo "== start-up with Schwer saved and no puzzle left, offscreen platform (for comparison)"; \
	QT_QPA_PLATFORM=offscreen $(STARTUP_SCHWER_ERST) || true; \
	echo "== start-up with a long journal, offscreen platform"; \
	QT_QPA_PLATFORM=offscreen $(STARTUP_JOURNAL); journal=$$?; \
	if [ $$term -ne 0 ] || [ $$ui -ne 0 ] || [ $$offscreen -ne 0 ] || [ $$x -ne 0 ] || \
		[ $$schwer -ne 0 ] || [ $$xschwer -ne 0 ] || [ $$journal -ne 0 ]; then \
		echo "bench: a target was missed or a benchmark failed"; exit 1; fi

fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The packages come from debian/ alone, laid beside the unpacked orig tarball and built by
# dpkg-buildpackage (scripts/deb.sh); the tests run in that build unless DEB_BUILD_OPTIONS
# has nocheck.
dist: deps
	@bash scripts/dist.sh $(PACKAGE_BUILD) $(DIST_COMMIT)

package: deb
deb: deps
	@bash scripts/deb.sh $(PACKAGE_BUILD) -J$(JOBS)

check-package: deps
	@JOBS=$(JOBS) bash scripts/check-package.sh $(PACKAGE_BUILD)

chroot-package: deps
	@JOBS=$(JOBS) bash scripts/chroot-package.sh $(CHROOT_BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-tsan build-bench build-fuzz build-package build-chroot
