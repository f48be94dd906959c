# Runs vrk-report with OPTIONS (a list) and checks the file OUT it wrote:
# every regular expression of REQUIRE must match its text, none of FORBID.
# The line ends of the text are read as "/", so that an expression can
# speak of whole lines ("/X2=0/").
execute_process(COMMAND ${REPORT} ${OPTIONS} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vrk-report failed (${rc}): ${err}")
endif()
file(READ ${OUT} text)
string(REPLACE "\r\n" "/" text "${text}")
string(REPLACE "\n" "/" text "${text}")
foreach(re IN LISTS REQUIRE)
  if(NOT text MATCHES "${re}")
    message(FATAL_ERROR "${OUT} has nothing that matches \"${re}\":\n${text}")
  endif()
endforeach()
foreach(re IN LISTS FORBID)
  if(text MATCHES "${re}")
    message(FATAL_ERROR "${OUT} holds \"${CMAKE_MATCH_0}\" (matches \"${re}\"):\n${text}")
  endif()
endforeach()
