# Builds for checking the program rather than shipping it. Both are off by default, so a normal
# build needs neither the sanitizer runtimes nor the benchmark library.

# MORVANE_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every target, stopping at the
# first report. Use a build folder of its own (tools/sanitize.sh does).
option(MORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MORVANE_SANITIZE)
  set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_options(${sanitizer_flags})
  add_link_options(${sanitizer_flags})
endif()

# MORVANE_BUILD_BENCHMARKS: the benchmark programs and their floors in bench/, run by
# tools/benchmark.sh, never by the tests. The root adds bench/ once the layers are defined.
option(MORVANE_BUILD_BENCHMARKS "Build the benchmarks and their floor programs" OFF)
# Most of them time the calculator, measured against a plain Qt dialog.
if(MORVANE_BUILD_BENCHMARKS AND NOT MORVANE_BUILD_GUI)
  message(FATAL_ERROR "The benchmarks need the calculator: MORVANE_BUILD_BENCHMARKS needs MORVANE_BUILD_GUI=ON")
endif()
