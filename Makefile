# Tarvo: the two set-up commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps build run test test-sanitize build-sanitize clean format install demo package

all: build

deps:
	@bash scripts/install-deps.sh

build/default/build.ninja: | deps
	@cmake --preset default >/dev/null

build: deps build/default/build.ninja
	@cmake --build --preset default -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
		echo "tarvo: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session or under xvfb-run."; \
		echo "Without a desktop, 'make demo' runs a whole voice session headless: the virtual mouse speaks, offline recognition answers."; \
		exit 1; \
	fi
	@./build/default/src/tarvo $(ARGS)

test: build
	@cd build/default && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

demo: build
	@bash scripts/demo.sh build/default

build/sanitize/build.ninja: | deps
	@cmake --preset sanitize >/dev/null

build-sanitize: deps build/sanitize/build.ninja
	@cmake --build --preset sanitize -j $(JOBS)

test-sanitize: build-sanitize
	@cd build/sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

install: build
	@cmake --install build/default

# Debian packages in build/default: tarvo and tarvo-mouse-sim, checked by lintian (errors fail).
package: build
	@cd build/default && cpack -G DEB
	@cd build/default && for deb in tarvo_*.deb tarvo-mouse-sim_*.deb; do \
		echo "lintian $$deb"; lintian --fail-on error "$$deb" || exit 1; \
	done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
