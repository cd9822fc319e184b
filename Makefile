# Thin wrapper over the CMake presets. `make run` and `make test` are the whole set-up.
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),-DPELORA_WERROR=ON,)
# Let ccache share results between clones and build folders.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: setup run test dev bench fuzz clean

setup:
	@scripts/setup

run: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./build/release/programs/pelora/pelora

test: setup
	cmake --preset test $(WERROR)
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

dev: setup
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

bench: setup
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target run_benchmarks

fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build
