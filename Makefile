# Front door of the build. Every target installs what it needs first (scripts/install-deps).
#   make run         build the game and run it: in a window where there is a display, for a person to
#                    play; without one, headless on the wall clock, where a bot plays the main road and
#                    says what it sees and touches (RUN_ARGS passes options: --bot lets the bot play in
#                    the window, --headless keeps the headless run, --virtual-time runs it as fast as the
#                    machine goes, --watch shows the menu without playing; see corvel --help)
#   make test        configure, build and run every test (release with debug info)
#   make asan        the same tests built with clang under AddressSanitizer + UndefinedBehaviorSanitizer
#   make tsan        the tests of the modules that run threads, built with clang under ThreadSanitizer
#   make fuzz        build the fuzz targets with clang and run each for a bounded time
#   make bench       build the benchmarks (run them from build/default/bench)
#   make lint        clang-format and clang-tidy over the tree; fails on any finding
#   make lint-format the clang-format half of make lint alone (quick)
#   make clean       remove the build trees

JOBS ?= $(shell nproc)
CTEST_ARGS ?=
RUN_ARGS ?=

.PHONY: all deps configure build run test asan tsan fuzz bench lint lint-format clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: configure
	@cmake --build --preset default -j $(JOBS) --target corvel
	@build/default/apps/corvel/corvel $(RUN_ARGS)

test: build
	@ctest --preset default -j $(JOBS) $(CTEST_ARGS)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS) $(CTEST_ARGS)

tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@ctest --preset tsan -j $(JOBS) $(CTEST_ARGS)

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@if cmake --build --preset fuzz --target help | grep -q corvel_fuzzers; then \
	  cmake --build --preset fuzz -j $(JOBS) --target corvel_fuzzers; fi
	@ctest --preset fuzz -j $(JOBS) $(CTEST_ARGS)

bench: build

lint: deps
	@scripts/lint

lint-format: deps
	@scripts/lint --format

clean:
	rm -rf build
