# Thin wrapper: each target installs what is missing, configures and builds first.
BUILD ?= build
SANITIZER_BUILD ?= build-sanitizer
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# Warnings stop the test builds, as they stop CI; a plain build keeps them warnings, so a newer
# compiler's new warning does not keep a developer from building.
WERROR ?= OFF
test: WERROR = ON

.PHONY: all deps configure build sanitizer test run bench fuzz windows windows-test clean

all: build

deps:
	bash scripts/installa-dipendenze.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer; the checks of
# the package and of the sources' layout run once, in the plain build.
sanitizer: deps
	cmake -S . -B $(SANITIZER_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMORVELA_SANITIZE=ON -DMORVELA_BENCHMARKS=OFF \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(SANITIZER_BUILD) -j $(JOBS)

test: build sanitizer
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZER_BUILD) --output-on-failure -j $(JOBS)

run: build
	./$(BUILD)/app/morvela

bench: build
	./$(BUILD)/bench/bench_calcolo
	./$(BUILD)/bench/bench_finestra
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/bench_report 100 10000 100000

fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

# Both programs for Windows x86-64, cross-built with MinGW-w64 against a static Qt kept in
# $(WINDOWS_QT) (see scripts/qt-windows.sh), as single executables in $(WINDOWS_BUILD)/bin.
WINDOWS_BUILD ?= build-windows
WINDOWS_QT ?= build-windows-qt
WINDOWS_PACKAGES = cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
	mingw-w64-tools qt6-base-dev qt6-base-dev-tools libboost-dev icoutils wine wine64 fonts-wine xvfb xauth \
	nsis qt6-translations-l10n fonts-liberation fonts-dejavu-core xdotool locales
# locales: the tests make the Unix locales that give Wine Italian and American regional settings.
# Boost.Math is headers only, the same for every target: the host's, through a folder that holds
# nothing else, so the host's C library headers stay out of MinGW's search path. A release at
# -O2, as the Linux build: at -O3 GCC 12 gives false -Wrestrict warnings inside std::string.
windows:
	bash scripts/installa-dipendenze.sh $(WINDOWS_PACKAGES)
	mkdir -p $(WINDOWS_BUILD)/boost-host
	ln -sfn /usr/include/boost $(WINDOWS_BUILD)/boost-host/boost
	qt=$$(bash scripts/qt-windows.sh $(WINDOWS_QT)) && \
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release '-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG' \
		-DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
		-DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/windows/mingw-w64.cmake \
		-DBoost_INCLUDE_DIR=$(CURDIR)/$(WINDOWS_BUILD)/boost-host \
		-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=$(CURDIR)/$(WINDOWS_BUILD)/bin \
		"-DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/windows/wine.sh;$(CURDIR)/$(WINDOWS_BUILD)/wine" \
		-DBUILD_TESTING=ON -DMORVELA_BENCHMARKS=OFF
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	cd $(WINDOWS_BUILD) && cpack

# The tests of the Windows build run under Wine, in a prefix of their own in $(WINDOWS_BUILD)/wine:
# the build runs each GoogleTest program once to list its tests. The installer goes in first. A
# Wine server starting up can, rarely, refuse a program at that moment: windows/wine.sh starts
# such a program once more, and a test that fails counts at once.
windows-test: windows
	bash windows/prova-installatore.sh $(WINDOWS_BUILD) $$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $(WINDOWS_BUILD)/CMakeCache.txt)
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZER_BUILD) build-fuzz $(WINDOWS_BUILD)
