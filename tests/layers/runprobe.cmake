# Configures the probe project in a fresh folder and checks the outcome:
# OUTCOME PASS must configure, FAIL must stop with a message matching EXPECT.
file(REMOVE_RECURSE "${PROBE_BUILD}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${PROBE_SOURCE}" -B "${PROBE_BUILD}" -G "${GENERATOR}"
          "-DLAYERS_MODULE=${LAYERS_MODULE}"
          "-DEXTRA_SCOPE=${EXTRA_SCOPE}" "-DEXTRA_TARGET=${EXTRA_TARGET}" "-DEXTRA_LINK=${EXTRA_LINK}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(OUTCOME STREQUAL "PASS")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXTRA_TARGET} -> ${EXTRA_LINK} should be allowed:\n${output}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "${EXTRA_TARGET} -> ${EXTRA_LINK} was not refused:\n${output}")
  endif()
  if(NOT output MATCHES "Layer check failed" OR NOT output MATCHES "${EXPECT}")
    message(FATAL_ERROR "${EXTRA_TARGET} -> ${EXTRA_LINK} failed, but not as expected "
                        "(${EXPECT}):\n${output}")
  endif()
endif()
