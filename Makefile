# The entry points; each installs what is missing, configures, builds and runs.
#   make run            build and start the game
#   make test           build and pass the whole test suite
#   make test-sanitize  the suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   make bench          the benchmarks
#   make fuzz           both term fuzzers, each for FUZZ_SECONDS (default 60) on FUZZ_JOBS
#                       workers (default 1)
#   make package        a .deb of the game

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
CMAKE_FLAGS ?=
CTEST = ctest --output-on-failure -j $(JOBS) --test-dir

.PHONY: deps build run test test-sanitize bench fuzz package format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DQUIRLEX_UI=ON -DQUIRLEX_BENCH=ON -DQUIRLEX_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	./build/app/quirlex

test: build
	$(CTEST) build

test-sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUIRLEX_SANITIZE=ON -DQUIRLEX_UI=ON \
		-DQUIRLEX_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	$(CTEST) build-sanitize

STARTUP = ./build/bench/startup/startup_compare 100 \
	./build/bench/startup/startup_game ./build/bench/startup/startup_bare

BENCH_FLAGS ?= --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
	--benchmark_enable_random_interleaving=true

# Every benchmark runs, also after one that misses its target; then the run fails.
bench: build
	@./build/bench/quirlex_bench $(BENCH_FLAGS); term=$$?; \
	QT_QPA_PLATFORM=offscreen ./build/bench/quirlex_ui_bench $(BENCH_FLAGS); ui=$$?; \
	echo "== start-up, offscreen platform"; QT_QPA_PLATFORM=offscreen $(STARTUP); \
	echo "== start-up, X server (Xvfb)"; xvfb-run -a env -u QT_QPA_PLATFORM $(STARTUP); \
	test $$term -eq 0 && test $$ui -eq 0

fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_JOBS)

package: build
	cd build && cpack -G DEB

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-fuzz
