# Writes the exchange drawing file of a position with vrk-report --tlv and
# compares it byte for byte (Windows-1252, CR LF) with the kept file.
# OPTIONS: further options of vrk-report (a list), e.g. an import.
execute_process(COMMAND ${REPORT} ${INPUT} ${OPTIONS} --tlv ${OUT}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vrk-report --tlv failed (${rc}): ${err}")
endif()
file(SHA256 ${OUT} got)
file(SHA256 ${EXPECTED} want)
if(NOT got STREQUAL want)
  execute_process(COMMAND diff -u --text ${EXPECTED} ${OUT} OUTPUT_VARIABLE d)
  message(FATAL_ERROR "the exchange drawing differs from ${EXPECTED}:\n${d}")
endif()
