# Writes the header that names the string table's entries: one constant
# TextId::<Name> = <number> for each line "number TAB Name TAB text" of
# resources/strings.txt. Fails on a line of another shape, a name that is not
# PascalCase, and a number or a name used twice.
#   cmake -DSTRINGS=<strings.txt> -DOUTPUT=<TextId.h> -P TextIds.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${STRINGS}")
  message(FATAL_ERROR "No string table: ${STRINGS}")
endif()

# The texts are never taken into a CMake list (they may hold ';'): only the
# number and the name of each line are matched.
file(READ "${STRINGS}" content)
string(REPLACE "\r" "" content "${content}")
set(content "\n${content}")
string(REGEX MATCHALL "\n[^#\n][^\t\n]*\t[^\t\n]*\t" entries "${content}")
string(REGEX MATCHALL "\n[^#\n]" lines "${content}")
list(LENGTH entries entryCount)
list(LENGTH lines lineCount)
if(NOT entryCount EQUAL lineCount)
  math(EXPR bad "${lineCount} - ${entryCount}")
  message(FATAL_ERROR "${STRINGS}: ${bad} line(s) without the form number TAB Name TAB text")
endif()

set(body "")
set(numbers "")
set(names "")
foreach(entry ${entries})
  string(REGEX REPLACE "^\n([^\t]*)\t([^\t]*)\t$" "\\1;\\2" pair "${entry}")
  list(GET pair 0 number)
  list(GET pair 1 name)
  if(NOT number MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${STRINGS}: \"${number}\" is not a number (name ${name})")
  endif()
  if(NOT name MATCHES "^[A-Z][A-Za-z0-9]*$")
    message(FATAL_ERROR "${STRINGS}: entry ${number}: \"${name}\" is not a PascalCase name")
  endif()
  if(number IN_LIST numbers)
    message(FATAL_ERROR "${STRINGS}: number ${number} is used twice")
  endif()
  if(name IN_LIST names)
    message(FATAL_ERROR "${STRINGS}: name ${name} is used twice")
  endif()
  list(APPEND numbers ${number})
  list(APPEND names ${name})
  string(APPEND body "inline constexpr int ${name} = ${number};\n")
endforeach()

set(text "// Made by the build from resources/strings.txt (cmake/TextIds.cmake); edit
// the string table, not this file.
#pragma once

// The string table's entries by name: LoadText(TextId::Ok).
namespace TextId {
${body}} // namespace TextId
")

# Rewritten only when it changes, so that a new text alone rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
