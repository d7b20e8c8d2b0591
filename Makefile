# The two front doors: `make run` plays the quiz, `make test` proves it.
# Both install whatever Debian packages are missing first.

.PHONY: run test deps build sanitize-test fuzz test-windows

# `make fuzz FUZZ_SECONDS=600` fuzzes the description reader for as long as asked;
# `make test` runs a short pass of FUZZ_TEST_SECONDS.
FUZZ_SECONDS ?= 600
FUZZ_TEST_SECONDS ?= 60

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset linux
	cmake --build --preset linux

run: build
	./build/linux/src/project1

test: build
	ctest --preset linux
	$(MAKE) --no-print-directory sanitize-test
	$(MAKE) --no-print-directory test-windows
	bash scripts/fuzz.sh $(FUZZ_TEST_SECONDS)

# Every test again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
sanitize-test: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

# The Windows program, cross-built with mingw-w64: its file checked, and the
# quiz played on it under Wine in a private X server.
test-windows: deps
	cmake --preset windows
	cmake --build --preset windows
	ctest --preset windows
