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

# After the plain run: the same tests under the sanitizers, and a bounded run of each fuzzer.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) scripts/test-sanitized
	JOBS=$(JOBS) scripts/run-fuzzers

fuzz: deps
	JOBS=$(JOBS) scripts/run-fuzzers --long

run: build
	@if [ -x $(BUILD)/ui/globulon ]; then $(BUILD)/ui/globulon; else $(BUILD)/cli/globulon-solve --help; fi

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)

# Installation and the Debian package (PREFIX and DESTDIR as usual).
PREFIX ?= /usr/local
.PHONY: install package

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cd $(BUILD) && cpack --config CPackConfig.cmake
