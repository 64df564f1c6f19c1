# The entry points; each installs what is missing, configures, builds and runs.
#   make run            build and start the game
#   make test           build and pass the whole test suite
#   make test-sanitize  the suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   make bench          the benchmarks
#   make fuzz           the term fuzzer (FUZZ_SECONDS, default 60)
#   make package        a .deb of the game

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
CTEST = ctest --output-on-failure -j $(JOBS) --test-dir

.PHONY: deps build run test test-sanitize bench-build bench fuzz package format clean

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

# The benchmarks measure a Release build of their own.
bench-build: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUIRLEX_UI=ON -DQUIRLEX_BENCH=ON \
		-DQUIRLEX_TESTS=OFF -DQUIRLEX_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-bench -j $(JOBS)

STARTUP = ./build-bench/bench/startup/startup_compare 100 \
	./build-bench/bench/startup/startup_game ./build-bench/bench/startup/startup_bare

BENCH_FLAGS ?= --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
	--benchmark_enable_random_interleaving=true

# Every benchmark runs, also after one that misses its target; then the run fails.
bench: bench-build
	@./build-bench/bench/quirlex_bench $(BENCH_FLAGS); term=$$?; \
	QT_QPA_PLATFORM=offscreen ./build-bench/bench/quirlex_ui_bench $(BENCH_FLAGS); ui=$$?; \
	echo "== start-up, offscreen platform"; QT_QPA_PLATFORM=offscreen $(STARTUP); offscreen=$$?; \
	echo "== start-up, X server (Xvfb)"; xvfb-run -a env -u QT_QPA_PLATFORM $(STARTUP); x=$$?; \
	if [ $$term -ne 0 ] || [ $$ui -ne 0 ] || [ $$offscreen -ne 0 ] || [ $$x -ne 0 ]; then \
		echo "bench: a target was missed or a benchmark failed"; exit 1; fi

fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

package: build
	cd build && cpack -G DEB

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-bench build-fuzz
