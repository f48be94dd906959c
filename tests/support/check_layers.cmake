# Fails when a source file includes a header of a folder above its own, so
# the folders form layers without circles:
#   base < geometry < model < settings, texts < input < design, transport
#   < storage, catalogue, drawing < view, cad, dxf, view3d < report < document
#   < gui/common < gui/<subsystem> < gui/main_window < app
# A core folder includes only its own files and those of lower layers;
# folders of one layer do not include each other. A gui/<subsystem> folder
# may include gui/common, document/ and the core, never another
# gui/<subsystem>; only gui/main_window and app/ include every window.
# companion/ includes, of the main program, only base/. document/ includes
# nothing of view/: what it writes is drawn from the drawing plan.
# What one room's controller needs of another's goes through the ports of
# gui/common (controller_ports.h), wired by the main window.
# What draws, prints or exports a position (view/, report/, dxf/, drawing/)
# reads the state and never writes it: it takes `const DesignState&` (or a
# pointer to const) only, and neither copies a DesignState nor holds one it
# could change (no `DesignState x = ...`, no `make_shared<DesignState>`).
# A source file that carries the body of a header of its name (x.cpp and
# ".../x.h") lies in that header's folder: a body above its declaration
# would have every user of the header call code of a higher layer.
set(levels
  base 0 geometry 1 model 2 settings 3 texts 3 input 4 design 5 transport 5
  storage 6 catalogue 6 drawing 6 view 7 cad 7 dxf 7 view3d 7 report 8 document 9)
list(LENGTH levels n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET levels ${i} name)
  list(GET levels ${j} value)
  set(level_of_${name} ${value})
endforeach()

# "gui/design/x.h" -> "gui/design"; "design/forms/x.h" -> "design"
function(folder_of path out)
  if(path MATCHES "^gui/([^/]+)/")
    set(${out} "gui/${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    string(REGEX MATCH "^[^/]+" f "${path}")
    set(${out} "${f}" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(bad "")
foreach(f IN LISTS files)
  folder_of("${f}" folder)
  file(STRINGS "${SRC}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT header MATCHES "/")
      continue()  # a file beside it (moc output and the like)
    endif()
    folder_of("${header}" target)
    get_filename_component(header_name "${header}" NAME_WE)
    get_filename_component(file_name "${f}" NAME_WE)
    if(f MATCHES "\\.cpp$" AND header_name STREQUAL file_name AND NOT target STREQUAL folder)
      list(APPEND bad "${f} carries the body of ${header}: it belongs beside its declaration in ${target}")
      continue()
    endif()
    if(folder STREQUAL "companion")
      if(NOT target STREQUAL "companion" AND NOT target STREQUAL "base")
        list(APPEND bad "${f} includes ${header} (the companion program uses only base/ of the main program)")
      endif()
      continue()
    endif()
    if(target STREQUAL "companion" OR target STREQUAL "app")
      list(APPEND bad "${f} includes ${header}")
      continue()
    endif()
    if(target STREQUAL folder OR folder STREQUAL "app")
      continue()
    endif()
    if(folder STREQUAL "document" AND target STREQUAL "view")
      list(APPEND bad "${f} includes ${header} (the document draws through the drawing plan)")
      continue()
    endif()
    if(target MATCHES "^gui/")
      if(folder STREQUAL "gui/main_window")
        continue()
      endif()
      if(target STREQUAL "gui/main_window")
        list(APPEND bad "${f} includes the main window ${header}")
      elseif(NOT folder MATCHES "^gui/")
        list(APPEND bad "${f} includes the window code ${header}")
      elseif(NOT target STREQUAL "gui/common")
        list(APPEND bad "${f} includes ${header}: one gui subsystem includes another (use a port of gui/common)")
      elseif(folder STREQUAL "gui/common")
        continue()
      endif()
      continue()
    endif()
    if(NOT DEFINED level_of_${target})
      list(APPEND bad "${f} includes ${header} (unknown folder ${target})")
      continue()
    endif()
    if(folder MATCHES "^gui/")
      continue()  # windows may use every core folder and the document
    endif()
    if(NOT DEFINED level_of_${folder})
      list(APPEND bad "${f} is in an unknown folder ${folder}")
      continue()
    endif()
    if(NOT level_of_${target} LESS level_of_${folder})
      list(APPEND bad "${f} includes ${header}: ${target} is not below ${folder}")
    endif()
  endforeach()
endforeach()

# The outputs read the state. A line that names DesignState is checked with
# its comment cut off; the "const" of a reference or pointer is taken out
# first, so what still names DesignState beside "&", "*", "<...>", a
# variable or a value is a state the output could write.
# A listed exception no longer found fails the test, so the list cannot
# outlive the code it excuses.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
set(state_copy_exceptions
)
set(writers "")
set(found_exceptions "")
file(GLOB_RECURSE outputs RELATIVE "${SRC}"
  "${SRC}/view/*.h" "${SRC}/view/*.cpp" "${SRC}/report/*.h" "${SRC}/report/*.cpp"
  "${SRC}/dxf/*.h" "${SRC}/dxf/*.cpp" "${SRC}/drawing/*.h" "${SRC}/drawing/*.cpp")
foreach(f IN LISTS outputs)
  file(READ "${SRC}/${f}" content)
  if(NOT content MATCHES "DesignState")
    continue()
  endif()
  # One list element per line: the list separator and brackets masked.
  string(REPLACE ";" "<sc>" content "${content}")
  string(REPLACE "[" "<lb>" content "${content}")
  string(REPLACE "]" "<rb>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "DesignState" OR line MATCHES "^[ \t]*#[ \t]*include")
      continue()
    endif()
    string(REGEX REPLACE "//.*$" "" code "${line}")
    string(STRIP "${code}" code)
    string(REGEX REPLACE "const[ \t]+DesignState([^A-Za-z0-9_]|$)" "ConstState\\1" code "${code}")
    string(REGEX REPLACE "DesignState[ \t]+const" "ConstState" code "${code}")
    string(REGEX REPLACE "(struct|class)[ \t]+DesignState[ \t]*<sc>" "" code "${code}")
    set(why "")
    set(name "(^|[^A-Za-z0-9_])DesignState")
    if(code MATCHES "<[ \t]*DesignState[ \t]*>")
      set(why "makes or holds a DesignState it could change")
    elseif(code MATCHES "${name}[ \t]*[&*]")
      set(why "takes a DesignState reference or pointer that is not const")
    elseif(code MATCHES "${name}([ \t]+[A-Za-z_]|[ \t]*[({])" OR code MATCHES "ConstState[ \t]+[A-Za-z_]")
      set(why "copies or makes a DesignState")
    endif()
    if(why STREQUAL "")
      continue()
    endif()
    string(STRIP "${line}" text)
    if("${f}: ${text}" IN_LIST state_copy_exceptions)
      list(APPEND found_exceptions "${f}: ${text}")
      continue()
    endif()
    list(APPEND writers "${f}:${number}: ${text} (${why})")
  endforeach()
endforeach()
foreach(e IN LISTS state_copy_exceptions)
  if(NOT e IN_LIST found_exceptions)
    list(APPEND writers "${e} is listed as an exception but no longer found: delete it from state_copy_exceptions")
  endif()
endforeach()
if(writers)
  list(APPEND bad "Outputs must take the state as const DesignState& only:" ${writers})
endif()

if(bad)
  string(REPLACE ";" "\n  " text "${bad}")
  string(REPLACE "<sc>" ";" text "${text}")
  string(REPLACE "<lb>" "[" text "${text}")
  string(REPLACE "<rb>" "]" text "${text}")
  message(FATAL_ERROR "Folders include folders at or above their own layer, or outputs write the state:\n  ${text}")
endif()
