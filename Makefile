# The front doors: `make run` plays the quiz, `make test` proves it, and
# `make` alone lists the others. Each installs first whatever Debian packages
# its purpose needs that are missing (scripts/install-deps.sh), and no more:
# only `make test` and the targets of the tests, benchmarks and pictures ask
# for the whole test toolchain.

.DEFAULT_GOAL := help
.PHONY: help run run-terminal run-windows install uninstall run-program
.PHONY: deps deps-run deps-web deps-windows deps-package
.PHONY: test check build sanitize-test fuzz soak test-windows package-builds package screenshots bench
.PHONY: web serve-web test-web bench-web translations format

help:
	@echo "make run            build the quiz and play it: in a window on a desktop, else in this terminal"
	@echo "make run-terminal   build the quiz and play it in this terminal"
	@echo "make run-windows    build the Windows program and play it under Wine (private prefix in build/)"
	@echo "make web            build the web page: build/web/site/ for a web host, build/web/quiz.html to open"
	@echo "make serve-web      build the web page and serve it at http://127.0.0.1:$(WEB_PORT)/"
	@echo "make install        install the program under PREFIX (now $(PREFIX)), within DESTDIR if set"
	@echo "make uninstall      remove exactly what make install put there"
	@echo "make package        build the Debian package, the Windows installer and zip, and the web page's zip"
	@echo "make check          the quick loop: build for Linux and run the fast tests (under a minute)"
	@echo "make test           run every test (installs the whole test toolchain; 10 to 30 minutes)"
	@echo "make test-windows   build the Windows program and run its tests under Wine"
	@echo "make test-web       build the web page and play it in Chromium and Firefox"
	@echo "make sanitize-test  run the tests again under the address and undefined-behaviour sanitizers"
	@echo "make fuzz           fuzz the window description reader for FUZZ_SECONDS (now $(FUZZ_SECONDS))"
	@echo "make soak           play the Qt program with random input for SOAK_SECONDS (now $(SOAK_SECONDS))"
	@echo "make bench          measure start-up, memory, idle processor use, file sizes and build times"
	@echo "make bench-web      measure the web page's start-up and sizes"
	@echo "make screenshots    take the README's pictures of every front end"
	@echo "make translations   bring the message catalogues up to date with the code"
	@echo "make format         lay out the C and C++ files as .clang-format says"

# `make fuzz FUZZ_SECONDS=600` fuzzes the description reader for as long as asked;
# `make test` runs a short pass of FUZZ_TEST_SECONDS.
FUZZ_SECONDS ?= 600
FUZZ_TEST_SECONDS ?= 60
# `make soak SOAK_SECONDS=3600` plays the Qt program with random real input
# for as long as asked; `make test` runs a short pass of it.
SOAK_SECONDS ?= 600
# Where `make install` puts the program, and where `make uninstall` removes
# it from; DESTDIR stages the whole tree somewhere else (for packagers).
PREFIX ?= /usr/local
DESTDIR ?=

# Configures build/PRESET from its preset unless it is configured already:
# a configured tree notices changes to the CMake files by itself when it is
# built. $(call configure-once,PRESET[,MORE CMAKE ARGUMENTS])
configure-once = test -f build/$(1)/build.ninja || cmake --preset $(1) $(2)
# The test presets treat every warning as an error; a build made to play or
# to package keeps warnings as warnings, so a newer compiler than ours that
# warns about something new does not stop a player or a packager.
warnings-kept = -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF -DCMAKE_LINK_WARNING_AS_ERROR=OFF

# Tests side by side: each suite runs as many tests at once as the machine
# has cores, at most 4 (their servers take the rest); what tests really
# share (Orca, the Wine prefix) they lock themselves (RESOURCE_LOCK), and
# every other server a test starts is its own. `make test TEST_JOBS=1` runs
# them one at a time. `make check` is the quick loop: the Linux build and its
# fast labels (the `check` test preset), in well under a minute.
TEST_JOBS ?= $(shell n=$$(nproc 2>/dev/null || echo 2); echo $$(( n < 4 ? n : 4 )))

check: build
	ctest --preset check -j $(TEST_JOBS)

deps:
	@bash scripts/install-deps.sh test

# The house layout; the tests (`source_layout`, in make check too) fail on a
# file laid out otherwise.
format: deps
	bash scripts/check-format.sh --fix

# Only what one door needs (a pattern rule would not apply to these phony
# targets).
deps-run deps-web deps-windows deps-package:
	@bash scripts/install-deps.sh $(@:deps-%=%)

build: deps
	cmake --preset linux
	cmake --build --preset linux

# The program alone, with the catalogues it speaks the player's language
# from, in a build tree of its own without the tests. It is played through
# scripts/play.sh, for which Ctrl+C is a way to stop, not a failure.
run-program: deps-run
	@$(call configure-once,run)
	cmake --build --preset run

run: run-program
	@exec bash scripts/play.sh ./build/run/src/project1

run-terminal: run-program
	@QUIZ_FRONTEND=tty exec bash scripts/play.sh ./build/run/src/project1

# The Windows program alone, without its Wine tests, played under Wine in a
# prefix of its own under build/, made on the first start.
run-windows: deps-windows
	@$(call configure-once,windows,-DQUIZ_WINE_TESTS=OFF $(warnings-kept))
	cmake --build --preset windows --target project1
	@exec bash scripts/play-windows.sh build/windows/src/project1.exe build/wine-prefix

# GNU style: `make install PREFIX=... DESTDIR=...`, through cmake --install;
# what it installed is noted in build/run, so that `make uninstall` removes
# those files and the folders it made, and nothing else.
install: deps-run
	@$(call configure-once,run)
	cmake --build build/run
	bash scripts/install-program.sh build/run "$(PREFIX)"

uninstall:
	bash scripts/uninstall-program.sh build/run "$(PREFIX)"

# make test: every tree built and its suite run, then the fuzz pass. The
# builds run one after another, and so do the suites, but a suite runs beside
# the next tree's build: most of a suite's time is spent waiting on the
# servers and programs it drives, and the build takes what processor time is
# left, so that the suite's programs get the processor first. Two
# suites never run at once (Orca hears one at a time, and their own
# RESOURCE_LOCKs do not reach across trees), and the fuzz pass runs alone.
test:
	$(MAKE) --no-print-directory -j 2 TEST_PIPELINE=1 linux-tests sanitize-test test-windows test-web fuzz-pass

ifeq ($(TEST_PIPELINE),1)
# The build runs only on processor time nothing else wants (SCHED_IDLE).
TEST_BUILD_NICE := chrt --idle 0
# A suite's programs are not this make's children: the make a test starts
# (the front doors' test) must not see this make's job slots or settings.
TEST_SUITE_ENV := env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u TEST_PIPELINE
sanitize-build: | build
windows-build: | sanitize-build
web-build: | windows-build
fuzz-build: | web-build
sanitize-test: | linux-tests
test-windows: | sanitize-test
test-web: | test-windows
fuzz-pass: | test-web
# Whose build a line of ninja's progress is, among the suite's lines.
ninja-status = [$(1) %f/%t]$(subst ,, )
sanitize-build: export NINJA_STATUS = $(call ninja-status,sanitize)
windows-build: export NINJA_STATUS = $(call ninja-status,windows)
web-build: export NINJA_STATUS = $(call ninja-status,web)
fuzz-build: export NINJA_STATUS = $(call ninja-status,fuzz)
endif
.PHONY: linux-tests sanitize-build windows-build web-build fuzz-build fuzz-pass

linux-tests: build
	$(TEST_SUITE_ENV) ctest --preset linux -j $(TEST_JOBS)

fuzz-build: deps
	cmake --preset fuzz >/dev/null
	$(TEST_BUILD_NICE) cmake --build --preset fuzz --target description_fuzzer

fuzz-pass: fuzz-build
	bash scripts/fuzz.sh $(FUZZ_TEST_SECONDS)

# Every test again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
sanitize-build: deps
	cmake --preset sanitize
	$(TEST_BUILD_NICE) cmake --build --preset sanitize

sanitize-test: sanitize-build
	$(TEST_SUITE_ENV) ctest --preset sanitize -j $(TEST_JOBS)

fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

soak: build
	QUIZ_SOAK_SECONDS=$(SOAK_SECONDS) ./build/linux/tests/e2e/soak/quiz_soak_tests

# The cross builds of the tests check their window descriptions with the
# Linux tree's checker where that tree has one (the pipeline builds it
# first), rather than each building one for this machine of its own; an
# empty value has them build their own.
linux-description-checker = $$(test -x build/linux/toolkit/tools/toolkit_check_descriptions && \
  echo "$(CURDIR)/build/linux/toolkit/tools/toolkit_check_descriptions")

# The Windows program, cross-built with mingw-w64: its file checked, and the
# quiz played on it under Wine in a private X server.
windows-build: deps
	cmake --preset windows -DTOOLKIT_DESCRIPTION_CHECKER=$(linux-description-checker)
	$(TEST_BUILD_NICE) cmake --build --preset windows

test-windows: windows-build
	$(TEST_SUITE_ENV) ctest --preset windows -j $(TEST_JOBS)

# The quiz as a web page: a folder of static files (build/web/site) that any
# web host can serve as it is, and the same page as one file that plays when
# opened from the disk (build/web/quiz.html).
# Building it needs linkedom and the Closure Compiler of the Node modules, and none of the
# browsers and tools the page's tests need (test-web configures those).
web: deps-web
	bash scripts/install-node-modules.sh page
	@$(call configure-once,web,-DQUIZ_WEB_TESTS=OFF $(warnings-kept))
	cmake --build --preset web

# Serves that folder to this machine only, with Python's static file server.
WEB_PORT ?= 8080
serve-web: web
	@echo "The quiz is at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	python3 -m http.server --bind 127.0.0.1 --directory build/web/site $(WEB_PORT)

# The page played in headless Chromium and Firefox.
web-build: deps
	bash scripts/install-node-modules.sh all
	cmake --preset web -DTOOLKIT_DESCRIPTION_CHECKER=$(linux-description-checker)
	$(TEST_BUILD_NICE) cmake --build --preset web

test-web: web-build
	$(TEST_SUITE_ENV) ctest --preset web -j $(TEST_JOBS)

# Release builds of the Linux and the Windows program, shared by the packages
# and the screenshots.
package-builds: deps-package
	cmake -S . -B build/package/linux -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_TESTS=OFF
	cmake --build build/package/linux
	cmake --preset windows -B build/package/windows -DQUIZ_WINE_TESTS=OFF $(warnings-kept)
	cmake --build build/package/windows

# Packages (debian/, the Windows installer, reproducible builds).
# Every build stamps one time on what it makes: the last commit's (or
# debian/changelog's), unless SOURCE_DATE_EPOCH is set; so two builds of one
# commit give the same packages bit for bit (docs/packaging.md).
export SOURCE_DATE_EPOCH ?= $(shell bash scripts/package/source_date_epoch.sh .)
# The Debian packages with dpkg-buildpackage under build/package/debian/, the
# Windows installer and zip under build/package/windows/packages/, and the
# web page's folder as a zip under build/web/packages/.
package: package-builds web
	bash scripts/package/make_packages.sh . build/package/windows build/web

# Pictures of the real programs (Qt, Windows under Wine, terminal, web page)
# for the README.
screenshots: deps package-builds web
	bash scripts/screenshots.sh build/package/linux/src/project1 build/package/windows/src/project1.exe docs/screenshots build/package/wine-prefix
	bash scripts/desktop_screenshot.sh build/package/linux/src/project1 docs/screenshots openbox
	bash scripts/desktop_screenshot.sh build/package/linux/src/project1 docs/screenshots mutter
	# the notice over its window on GNOME's mutter, the program on native Wayland
	bash scripts/mutter_wayland_screenshot.sh build/package/linux/src/project1 docs/screenshots/desktop-mutter-wayland-notice.png
	# the notice over its window on KDE Plasma's KWin, headless
	cmake --preset linux && cmake --build --preset linux --target quiz_kwin_picture
	build/linux/tests/e2e/desktop/quiz_kwin_picture build/package/linux/src/project1 docs/screenshots/desktop-kwin-notice.png
	bash scripts/install-node-modules.sh all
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
bench-web: deps web
	bash scripts/install-node-modules.sh all
	node bench/web/page_startup.mjs build/web/site build/web/quiz.html build/web/bench/web/pages $(BENCH_RUNS)

# For translators: the template of the program's own words made anew from the
# code and merged into each language's catalogue (po/), and the manual page's
# catalogue brought up to date (po/man/); `make test` fails while any
# sentence is untranslated or fuzzy.
translations: deps
	bash scripts/update-translations.sh
