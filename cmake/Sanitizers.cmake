# Sanitizer and fuzzing builds.
#
#   -DVM_SANITIZE=ON  every target with AddressSanitizer (leak checking
#                     included) and UndefinedBehaviorSanitizer; the first
#                     report ends the process with a failure.
#   -DVM_FUZZ=ON      also the libFuzzer targets in fuzz/ (clang only); it
#                     turns VM_SANITIZE on and adds the fuzzer's coverage
#                     instrumentation to every library the targets link.
#
# The normal build uses neither and needs no clang.

option(VM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VM_FUZZ "Build the libFuzzer targets in fuzz/ (clang; implies VM_SANITIZE)" OFF)

# What a sanitized test process runs with; add_qt_test puts it into every
# test's environment, fuzz/run.sh and the fuzz smoke tests use it too.
set(VM_SANITIZER_ENVIRONMENT "")

if(VM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VM_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(VM_SANITIZE ON CACHE BOOL "" FORCE)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(VM_SANITIZE)
  set(VM_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${VM_SANITIZER_FLAGS})
  add_link_options(${VM_SANITIZER_FLAGS})

  set(VM_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
  set(VM_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${VM_LSAN_SUPPRESSIONS}:print_suppressions=0")
endif()
