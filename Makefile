# The two commands of the README, and the build they share.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
DEMO_ARGS ?=

.PHONY: deps configure build test demo pictures clean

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

# The README's pictures of the sample: a pile-cap sheet and a single-pile
# sheet, painted from the sample project as it stands.
PICTURES_WORK = $(BUILD)/pictures
pictures: configure
	cmake --build $(BUILD) -j $(JOBS) --target kfhost
	rm -rf $(PICTURES_WORK)
	$(BUILD)/tools/kfhost details examples/sample -o $(PICTURES_WORK) --png > /dev/null
	cp $(PICTURES_WORK)/cap-ZCT-2.png docs/sample-cap-ZCT-2.png
	cp $(PICTURES_WORK)/pile-01.png docs/sample-pile-01.png

clean:
	rm -rf $(BUILD) out
