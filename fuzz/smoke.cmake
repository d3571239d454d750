# A short fuzz run: TARGET mutates the seeds in SEEDS for RUNS inputs from a
# fixed random seed, writing what it learns to a fresh WORK folder (never to
# the committed seeds). Any finding stops it and fails the test.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/findings")
execute_process(
  COMMAND "${TARGET}" -runs=${RUNS} -seed=1 -max_len=${MAX_LEN} -print_final_stats=1
          -artifact_prefix=${WORK}/findings/ "${WORK}/corpus" "${SEEDS}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TARGET} found a fault (exit ${result}); the input is in ${WORK}/findings")
endif()
