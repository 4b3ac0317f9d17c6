# The two commands of the README, and the build they share.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
DEMO_ARGS ?=

.PHONY: deps configure build test demo clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Drawing needs only the module and the stand-in host, not the tests.
demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target kfhost
	$(BUILD)/tools/kfhost details examples/sample -o out $(DEMO_ARGS)

clean:
	rm -rf $(BUILD) out
