# Thin wrapper: each target installs what is missing, configures and builds first.
BUILD ?= build
SANITIZER_BUILD ?= build-sanitizer
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# Warnings stop the test builds, as they stop CI; a plain build keeps them warnings, so a newer
# compiler's new warning does not keep a developer from building.
WERROR ?= OFF
test: WERROR = ON

.PHONY: all deps configure build sanitizer test run bench fuzz clean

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

clean:
	rm -rf $(BUILD) $(SANITIZER_BUILD) build-fuzz
