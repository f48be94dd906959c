# Runs vrk-report --parts-list on PROJECT (the whole project, a selection
# and a filter) into OUT_DIR and reads the PDFs back with poppler (when
# installed): one A4 page each whose text holds the heads, the parts and
# their summed pieces.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
foreach(run "all;--date;2026-12-17" "selection;--positions;O'Neil 2;--language;en" "filter;--filter;flat")
  list(POP_FRONT run name)
  execute_process(COMMAND ${REPORT} --parts-list ${PROJECT} ${run} --pdf ${OUT_DIR}/${name}.pdf
                          --png-dir ${OUT_DIR}/${name} --png-dpi 50 --dump ${OUT_DIR}/${name}.txt
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "vrk-report ${name} failed (${rc}): ${err}")
  endif()
endforeach()
# A missing project: a clear message, exit 2, no PDF.
execute_process(COMMAND ${REPORT} --parts-list ${OUT_DIR}/missing.prj --pdf ${OUT_DIR}/missing.pdf
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "does not exist" OR EXISTS ${OUT_DIR}/missing.pdf)
  message(FATAL_ERROR "missing project: ${rc} ${err}")
endif()
find_program(PDFINFO pdfinfo)
find_program(PDFTOTEXT pdftotext)
if(NOT PDFINFO OR NOT PDFTOTEXT)
  message(STATUS "poppler-utils are not installed; the PDFs are not read back")
  return()
endif()
set(all_expected "Bearbeit.-Nr.:" "Seite 1 / 1" "Nummer +Bezeichnung +Artikelnummer +Einbauteil-Nr. +Anzahl"
    "1 +Flachanker +FA-100 +E1 +27" "10 +Zulagebewehrung Ø8 +Z8 +18" "Halle 7" "Version 3.31.06")
set(selection_expected "Page 1 / 1" "Position: +O'Neil 2[.]" "Position +Description +Article no." "Flat Anchor +FA-100 +E1 +15")
set(filter_expected "Stückzahl:" "Position +Anzahl +Artikelnummer +Stück +Bezeichnung" "O'Neil 2 +5 +FA-100 +1 +Flat Anchor +E1")
foreach(name all selection filter)
  execute_process(COMMAND ${PDFINFO} ${OUT_DIR}/${name}.pdf OUTPUT_VARIABLE info RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT info MATCHES "Pages: +1\n" OR NOT info MATCHES "\\(A4\\)")
    message(FATAL_ERROR "pdfinfo ${name}:\n${info}")
  endif()
  execute_process(COMMAND ${PDFTOTEXT} -layout ${OUT_DIR}/${name}.pdf - OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  foreach(expected ${${name}_expected})
    if(NOT text MATCHES "${expected}")
      message(FATAL_ERROR "pdftotext ${name} has no \"${expected}\":\n${text}")
    endif()
  endforeach()
endforeach()
