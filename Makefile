# The two front doors: `make run` plays the quiz, `make test` proves it.
# Both install whatever Debian packages are missing first: `make run` only
# what building and playing needs, everything else only what is asked for.

.PHONY: run test deps deps-run build sanitize-test fuzz soak test-windows package-builds package screenshots bench
.PHONY: web serve-web test-web bench-web translations

# `make fuzz FUZZ_SECONDS=600` fuzzes the description reader for as long as asked;
# `make test` runs a short pass of FUZZ_TEST_SECONDS.
FUZZ_SECONDS ?= 600
FUZZ_TEST_SECONDS ?= 60
# `make soak SOAK_SECONDS=3600` plays the Qt program with random real input
# for as long as asked; `make test` runs a short pass of it.
SOAK_SECONDS ?= 600

deps:
	@bash scripts/install-deps.sh test

deps-run:
	@bash scripts/install-deps.sh run

build: deps
	cmake --preset linux
	cmake --build --preset linux

# The program alone, in a build tree of its own without the tests.
run: deps-run
	cmake --preset run
	cmake --build --preset run
	./build/run/src/project1

test: build
	ctest --preset linux
	$(MAKE) --no-print-directory sanitize-test
	$(MAKE) --no-print-directory test-windows
	$(MAKE) --no-print-directory test-web
	bash scripts/fuzz.sh $(FUZZ_TEST_SECONDS)

# Every test again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
sanitize-test: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

soak: build
	QUIZ_SOAK_SECONDS=$(SOAK_SECONDS) ./build/linux/tests/e2e/soak/quiz_soak_tests

# The Windows program, cross-built with mingw-w64: its file checked, and the
# quiz played on it under Wine in a private X server.
test-windows: deps
	cmake --preset windows
	cmake --build --preset windows
	ctest --preset windows

# The quiz as a web page: a folder of static files (build/web/site) that any
# web host can serve as it is, and the same page as one file that plays when
# opened from the disk (build/web/quiz.html).
web: deps
	bash scripts/install-node-modules.sh
	cmake --preset web
	cmake --build --preset web

# Serves that folder to this machine only, with Python's static file server.
WEB_PORT ?= 8080
serve-web: web
	@echo "The quiz is at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	python3 -m http.server --bind 127.0.0.1 --directory build/web/site $(WEB_PORT)

# The page played in headless Chromium.
test-web: web
	bash scripts/install-node-modules.sh
	ctest --preset web

# Release builds of the Linux and the Windows program, shared by the packages
# and the screenshots.
package-builds: deps
	cmake -S . -B build/package/linux -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_TESTS=OFF
	cmake --build build/package/linux
	cmake --preset windows -B build/package/windows -DQUIZ_WINE_TESTS=OFF
	cmake --build build/package/windows

# The Debian package and the Windows zip, under build/package/*/packages/,
# and the web page's folder as a zip under build/web/packages/.
package: package-builds web
	cd build/package/linux && cpack -G DEB
	cd build/package/windows && cpack -G ZIP
	cd build/web && cpack -G ZIP
	@ls -l build/package/linux/packages/*.deb build/package/windows/packages/*.zip build/web/packages/*.zip

# Pictures of the real programs (Qt, Windows under Wine, terminal, web page)
# for the README.
screenshots: package-builds web
	bash scripts/screenshots.sh build/package/linux/src/project1 build/package/windows/src/project1.exe docs/screenshots build/package/wine-prefix
	bash scripts/desktop_screenshot.sh build/package/linux/src/project1 docs/screenshots openbox
	bash scripts/desktop_screenshot.sh build/package/linux/src/project1 docs/screenshots mutter
	# desktops: the notice over its window on KDE Plasma's KWin, headless
	cmake --preset linux && cmake --build --preset linux --target quiz_kwin_picture
	build/linux/tests/e2e/desktop/quiz_kwin_picture build/package/linux/src/project1 docs/screenshots/desktop-kwin-notice.png
	bash scripts/install-node-modules.sh
	node scripts/web_screenshots.mjs build/web/site docs/screenshots

# Start-up, memory and idle processor use against three plain Qt programs,
# the sizes of the program files, and (BENCH_CLEAN_BUILDS=0 leaves them out)
# the times of clean builds.
BENCH_RUNS ?= 15
BENCH_CLEAN_BUILDS ?= 1
bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_TESTS=OFF -DQUIZ_BENCH=ON
	cmake --build build/bench
	BENCH_CLEAN_BUILDS=$(BENCH_CLEAN_BUILDS) bash scripts/bench.sh build/bench "$(firstword $(wildcard build/package/windows/src/project1.exe build/windows/src/project1.exe))" $(BENCH_RUNS)
	$(MAKE) --no-print-directory bench-web

# The web page's start-up in headless Chromium: Form1 painted against a
# hand-written static page of the same Form1, the first input taken against a
# bare Emscripten page; and the sizes of the page's folder and of quiz.html.
bench-web: web
	bash scripts/install-node-modules.sh
	node bench/web/page_startup.mjs build/web/site build/web/quiz.html build/web/bench/web/pages $(BENCH_RUNS)

# For translators: the template of the program's own words made anew from the
# code and merged into each language's catalogue (po/), and the manual page's
# catalogue brought up to date (po/man/); `make test` fails while any
# sentence is untranslated or fuzzy.
translations: deps
	bash scripts/update-translations.sh
