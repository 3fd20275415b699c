# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands. Each one installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test fuzz run bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)
	@touch $(BUILD)/.built

# The plain tests, then the same under the sanitizers, and a bounded run of each fuzzer.
test: build
	BUILD=$(BUILD) JOBS=$(JOBS) scripts/run-tests

fuzz: deps
	JOBS=$(JOBS) scripts/run-fuzzers --long

run: build
	@if [ -x $(BUILD)/ui/globulon ]; then $(BUILD)/ui/globulon; else $(BUILD)/cli/globulon-solve --help; fi

bench: build
	@ls $(BUILD)/bench/*_bench >/dev/null 2>&1 || { echo "No benchmarks were built: Google Benchmark (libbenchmark-dev) is missing." >&2; exit 1; }
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)

# Installation and the Debian package (PREFIX and DESTDIR as usual).
PREFIX ?= /usr/local
.PHONY: install package

# Copies what `make` built and builds nothing, so `sudo make install` leaves no file of
# root's in the build folder (cmake --install's list of installed files is given back).
install:
	@if [ ! -f $(BUILD)/.built ] || [ -n "$$(find . -mindepth 1 \( -name '.*' -o -name 'build*' \) -prune -o -type f -newer $(BUILD)/.built -print | head -1)" ]; then \
	    echo "$(BUILD)/ is missing or older than the sources: run 'make' as yourself first, then 'sudo make install'." >&2; \
	    exit 1; \
	fi
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	@if [ "$$(id -u)" -eq 0 ] && [ -f $(BUILD)/install_manifest.txt ]; then \
	    chown --reference=$(BUILD) $(BUILD)/install_manifest.txt; \
	fi

package: build
	cd $(BUILD) && cpack --config CPackConfig.cmake
