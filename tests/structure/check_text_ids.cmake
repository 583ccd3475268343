# Runs the string table's name generator (cmake/TextIds.cmake) on small
# tables: a good one must give its constants, each faulty one must stop the
# build with a message naming the fault.
#   cmake -DGENERATOR=<TextIds.cmake> -DWORK_DIR=<dir> -P check_text_ids.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(faults 0)

# generate(<case> <table text> <result variable> <output variable>)
function(generate case table result output)
  file(WRITE "${WORK_DIR}/${case}.txt" "${table}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSTRINGS=${WORK_DIR}/${case}.txt
                          -DOUTPUT=${WORK_DIR}/${case}.h -P ${GENERATOR}
                  RESULT_VARIABLE code ERROR_VARIABLE error OUTPUT_QUIET)
  # CMake wraps its messages: compare them with the spaces made single.
  string(REGEX REPLACE "[ \t\r\n]+" " " error "${error}")
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${error}" PARENT_SCOPE)
endfunction()

# A comment, a CRLF line, a text with ';', brackets and tabs, an empty text.
generate(good "# names\n\n2\tProgramTitle\ta;b [c]\\td\n7\tMonthMay\tMay\tx\r\n1300\tSuspended\t\n"
         code error)
if(NOT code EQUAL 0)
  message(SEND_ERROR "good table refused: ${error}")
  math(EXPR faults "${faults} + 1")
else()
  file(READ "${WORK_DIR}/good.h" header)
  foreach(line "inline constexpr int ProgramTitle = 2;" "inline constexpr int MonthMay = 7;"
               "inline constexpr int Suspended = 1300;")
    string(FIND "${header}" "${line}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "good table: \"${line}\" missing from the header")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
  string(REGEX MATCHALL "constexpr" constants "${header}")
  list(LENGTH constants count)
  if(NOT count EQUAL 3)
    message(SEND_ERROR "good table: ${count} constants, not 3")
    math(EXPR faults "${faults} + 1")
  endif()
endif()

# case, table, a part of the message the build must show
set(bad_cases
  "no name|2\tText without a name\n|without the form"
  "no number|x\tName\ttext\n|is not a number"
  "lower case|2\tprogramTitle\ttext\n|not a PascalCase name"
  "underscore|2\tProgram_Title\ttext\n|not a PascalCase name"
  "name twice|2\tTitle\ta\n3\tTitle\tb\n|name Title is used twice"
  "number twice|2\tFirst\ta\n2\tSecond\tb\n|number 2 is used twice")
foreach(bad ${bad_cases})
  string(REPLACE "|" ";" parts "${bad}")
  list(GET parts 0 case)
  list(GET parts 1 table)
  list(GET parts 2 expected)
  string(REPLACE " " "_" file "${case}")
  generate(${file} "${table}" code error)
  string(FIND "${error}" "${expected}" at)
  if(code EQUAL 0 OR at EQUAL -1)
    message(SEND_ERROR "${case}: not refused with \"${expected}\" (result ${code}): ${error}")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} fault(s) in the string table's name generator")
endif()
message(STATUS "the name generator takes a good table and refuses each faulty one")
