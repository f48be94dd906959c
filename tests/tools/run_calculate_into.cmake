# vrk-report --calculate-into as a plant uses the program: positions W1 and
# W2 calculated into a project, W3 too large for its pins, then W1 made too
# large for its pins. The two that do not finish say so and leave nothing:
# the project's parts list and U-value report are those of a project into
# which only W1 and W2 were calculated, and W1's file is the one saved.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})

function(calculate project name lines expected)
  execute_process(COMMAND ${REPORT} --calculate-into ${OUT_DIR}/${project} --name ${name} ${FIXTURES}/${lines}.txt
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^${expected}")
    message(FATAL_ERROR "${project} ${name} ${lines}: exit ${rc}, printed \"${out}\", expected \"${expected}\"\n${err}")
  endif()
endfunction()

calculate(Reference.prj W1 default_panel "finished\n$")
calculate(Reference.prj W2 panel_with_window "finished\n$")
calculate(Halle.prj W1 default_panel "finished\n$")
calculate(Halle.prj W2 panel_with_window "finished\n$")
file(READ ${OUT_DIR}/W1.000 saved_w1 HEX)
calculate(Halle.prj W3 too_large_for_pins
          "not finished: Tragfähigkeit der Nadeln überschritten.*Zuletzt geprüfter Nadeldurchmesser: Ø6 mm")
calculate(Halle.prj W1 too_large_for_pins "not finished: Tragfähigkeit der Nadeln überschritten")
file(READ ${OUT_DIR}/W1.000 kept_w1 HEX)
if(NOT kept_w1 STREQUAL saved_w1)
  message(FATAL_ERROR "the failed redesign changed W1's position file")
endif()
if(EXISTS ${OUT_DIR}/W3.000)
  message(FATAL_ERROR "the failed design of W3 wrote a position file")
endif()

foreach(project Halle Reference)
  execute_process(COMMAND ${REPORT} --parts-list ${OUT_DIR}/${project}.prj --date 2024-05-02
                          --dump ${OUT_DIR}/${project}_parts.txt RESULT_VARIABLE rc ERROR_VARIABLE err)
  execute_process(COMMAND ${REPORT} --u-values ${OUT_DIR}/${project}.prj ${FIXTURES}/default_panel.txt
                          --date 2024-05-02 --dump ${OUT_DIR}/${project}_u_values.txt
                  RESULT_VARIABLE rc2 ERROR_VARIABLE err2)
  if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
    message(FATAL_ERROR "${project}: parts list ${rc} ${err}, U-values ${rc2} ${err2}")
  endif()
endforeach()
foreach(list parts u_values)
  file(READ ${OUT_DIR}/Halle_${list}.txt halle)
  file(READ ${OUT_DIR}/Reference_${list}.txt reference)
  if(NOT halle STREQUAL reference)
    message(FATAL_ERROR "the ${list} of the project differ from those of W1 and W2 alone: ${OUT_DIR}/Halle_${list}.txt")
  endif()
  if(halle MATCHES "\"W3\"" OR reference STREQUAL "")
    message(FATAL_ERROR "the ${list} name W3 or are empty: ${OUT_DIR}/Halle_${list}.txt")
  endif()
endforeach()
