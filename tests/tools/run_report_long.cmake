# Runs vrk-report --form long on INPUT into OUT_DIR and reads the PDF back
# with poppler (when installed): the verification page is there and its
# eta and comparison signs are text of the PDF, not missing glyphs.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
execute_process(COMMAND ${REPORT} ${INPUT} --form long --language de --pdf ${OUT_DIR}/report.pdf
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT_DIR}/report.pdf)
  message(FATAL_ERROR "vrk-report failed (${rc}): ${err}")
endif()
find_program(PDFTOTEXT pdftotext)
if(NOT PDFTOTEXT)
  message(STATUS "poppler-utils are not installed; the PDF is not read back")
  return()
endif()
execute_process(COMMAND ${PDFTOTEXT} -layout ${OUT_DIR}/report.pdf - OUTPUT_VARIABLE text RESULT_VARIABLE rc)
foreach(expected "Seite 2 / " "Torsionsanker:" "η" "≤ 1,0" "≥")
  if(NOT text MATCHES "${expected}")
    message(FATAL_ERROR "pdftotext has no \"${expected}\":\n${text}")
  endif()
endforeach()
