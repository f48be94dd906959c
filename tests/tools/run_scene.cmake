# Writes the 3D scene of a position with vrk-report --scene and compares it
# with the kept dump, line for line.
execute_process(COMMAND ${REPORT} ${INPUT} --scene ${OUT}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vrk-report --scene failed (${rc}): ${err}")
endif()
file(READ ${OUT} got)
file(READ ${EXPECTED} want)
if(NOT got STREQUAL want)
  execute_process(COMMAND diff -u ${EXPECTED} ${OUT} OUTPUT_VARIABLE d)
  message(FATAL_ERROR "the scene differs from ${EXPECTED}:\n${d}")
endif()
