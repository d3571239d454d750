# Sanitizer and fuzzing builds.
#
#   -DVM_SANITIZE=ON  every target with AddressSanitizer (leak checking
#                     included) and UndefinedBehaviorSanitizer; the first
#                     report ends the process with a failure.
#   -DVM_SANITIZE=thread
#                     every target with ThreadSanitizer instead (clang); a
#                     process that saw a race ends with a failure.
#   -DVM_FUZZ=ON      also the libFuzzer targets in fuzz/ (clang only); it
#                     turns VM_SANITIZE on and adds the fuzzer's coverage
#                     instrumentation to every library the targets link.
#
# The normal build uses neither and needs no clang.

option(VM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VM_FUZZ "Build the libFuzzer targets in fuzz/ (clang; implies VM_SANITIZE)" OFF)
set_property(CACHE VM_SANITIZE PROPERTY STRINGS OFF ON thread)

# What a sanitized test process runs with; add_qt_test puts it into every
# test's environment (fuzz/CMakeLists.txt derives the fuzz targets' own).
set(VM_SANITIZER_ENVIRONMENT "")

if(VM_SANITIZE STREQUAL "thread")
  if(VM_FUZZ)
    message(FATAL_ERROR "VM_FUZZ runs under AddressSanitizer: leave VM_SANITIZE=thread out")
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VM_SANITIZE=thread needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # As below: clang's -Wpedantic and Qt Test's QSKIP.
  add_compile_options(-Wno-gnu-zero-variadic-macro-arguments)
  set(VM_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  add_compile_options(${VM_SANITIZER_FLAGS} -O1)
  add_link_options(${VM_SANITIZER_FLAGS})
  # Every report of a process is printed, and the process then fails.
  # Qt is not instrumented: cmake/tsan.supp names the library internals
  # left out; the README says which of Qt's hand-overs still show.
  set(VM_SANITIZER_ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=0:exitcode=66:second_deadlock_stack=1:history_size=4:suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
  # None of the address and undefined-behaviour set-up below applies.
  return()
endif()

if(VM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VM_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(VM_SANITIZE ON CACHE BOOL "" FORCE)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(VM_SANITIZE)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Qt Test's QSKIP takes its message through a variadic macro, which
    # clang's -Wpedantic reports at every use.
    add_compile_options(-Wno-gnu-zero-variadic-macro-arguments)
  endif()
  # Division by zero in floating point is no undefined behaviour, so the
  # undefined-behaviour group leaves it out; here it counts as a fault too.
  set(VM_SANITIZER_FLAGS -fsanitize=address,undefined,float-divide-by-zero
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # -O1 keeps every report and runs the suite and the fuzzers much faster.
  add_compile_options(${VM_SANITIZER_FLAGS} -O1)
  add_link_options(${VM_SANITIZER_FLAGS})

  # Allocations keep the quick unwinder's stacks: full ones made the suite
  # six times slower; cmake/lsan.supp is written for the short ones.
  set(VM_ASAN_OPTIONS "halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1")
  set(VM_UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1")
  set(VM_LSAN_OPTIONS "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
  set(VM_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=${VM_ASAN_OPTIONS}"
    "UBSAN_OPTIONS=${VM_UBSAN_OPTIONS}"
    "LSAN_OPTIONS=${VM_LSAN_OPTIONS}")
endif()
