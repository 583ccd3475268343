# Fails on a text of the string table taken by its number: the code names
# entries (LoadText(TextId::Ok)), so that a reader sees which text it is.
#   cmake -DSOURCE_DIRS=<dir;dir...> -P check_named_texts.cmake

cmake_minimum_required(VERSION 3.25)

set(faults 0)
set(read 0)
foreach(dir ${SOURCE_DIRS})
  if(NOT IS_DIRECTORY "${dir}")
    message(FATAL_ERROR "No source folder: ${dir}")
  endif()
  file(GLOB_RECURSE sources ${dir}/*.h ${dir}/*.cpp)
  foreach(source ${sources})
    math(EXPR read "${read} + 1")
    file(STRINGS ${source} calls REGEX "(LoadText|FormatText)\\([ \t]*[0-9]")
    foreach(line ${calls})
      string(STRIP "${line}" line)
      message(SEND_ERROR "${source}: ${line}")
      math(EXPR faults "${faults} + 1")
    endforeach()
  endforeach()
endforeach()

if(read EQUAL 0)
  message(FATAL_ERROR "No sources read under ${SOURCE_DIRS}")
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} text(s) taken by number; name them with TextId::")
endif()
message(STATUS "${read} sources, every text taken by name")
