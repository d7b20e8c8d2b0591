# The two front doors: `make run` plays the quiz, `make test` proves it.
# Both install whatever Debian packages are missing first.

.PHONY: run test deps build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset linux
	cmake --build --preset linux

run: build
	./build/linux/src/project1

test: build
	ctest --preset linux
