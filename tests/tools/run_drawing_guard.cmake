# Writes the three drawings of a position (the DXF's entities, the report's
# page dump and the result view's primitives) and compares each with its
# kept file. With UPDATE=1 the kept files are rewritten instead (after a
# change meant to alter a drawing; review the diff before committing it).
file(MAKE_DIRECTORY ${OUT_DIR})
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${REPORT} ${args} --dxf ${OUT_DIR}/${NAME}.dxf --dump ${OUT_DIR}/${NAME}.dump
                        --view-dump ${OUT_DIR}/${NAME}.view --date 2026-01-02
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vrk-report failed (${rc}): ${err}")
endif()
# Of the DXF only the entities count here; the header is the writer's.
file(READ ${OUT_DIR}/${NAME}.dxf dxf)
string(FIND "${dxf}" "ENTITIES" at)
if(at LESS 0)
  message(FATAL_ERROR "${NAME}.dxf has no ENTITIES section")
endif()
string(SUBSTRING "${dxf}" ${at} -1 dxf)
file(WRITE ${OUT_DIR}/${NAME}.entities "${dxf}")
set(failed "")
foreach(kind entities dump view)
  set(got ${OUT_DIR}/${NAME}.${kind})
  set(want ${EXPECTED_DIR}/${NAME}.${kind})
  if(UPDATE)
    configure_file(${got} ${want} COPYONLY)
    continue()
  endif()
  file(READ ${got} g)
  file(READ ${want} w)
  if(NOT g STREQUAL w)
    execute_process(COMMAND diff -u ${want} ${got} OUTPUT_VARIABLE d)
    string(SUBSTRING "${d}" 0 6000 d)
    string(APPEND failed "${NAME}.${kind} differs from the kept file:\n${d}\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
