# A library's sources are compiled eight to a unit: the precompiled header,
# the headers they share and the inline code those headers hold are then
# compiled once for eight sources instead of once for each, which is most
# of a cold build.
#
# A source joins a unit only when nothing it keeps to itself can meet another
# source there. Helpers kept in an anonymous namespace are private to their
# file; in a shared unit two of the same name would clash, or worse, quietly
# overload each other. So a source is compiled on its own when it shares a
# name declared at the start of a line (a function, a constant, a type) with
# another source of its library, or when it defines a macro or uses a
# using-directive at file scope. The check reads the sources when CMake
# configures, so a new helper that shares a name needs no list kept by hand;
# it may leave out more sources than needed, never fewer.
option(QUORIL_UNITY_BUILD "Compile each library's sources eight to a unit" ON)

# Names a source declares at the start of a line, or "-" when the source must
# be compiled on its own.
function(quoril_top_level_names path out)
  file(READ "${path}" text)
  # Semicolons and brackets would split or join CMake list elements.
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "[" " " text "${text}")
  string(REPLACE "]" " " text "${text}")
  string(REGEX MATCHALL "\n[A-Za-z#][^\n]*" lines "\n${text}")
  set(names "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^#define|^using namespace")
      set(${out} "-" PARENT_SCOPE)
      return()
    elseif(line MATCHES "^(struct|class|enum class|enum|using) ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names ${CMAKE_MATCH_2})
    elseif(line MATCHES "^[^(=]*[ *&]([A-Za-z_][A-Za-z0-9_]*) *(\\(|=|{)")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# quoril_unity(target): batches the target's sources, keeping apart those
# described above. Call it in the directory that made the target.
function(quoril_unity target)
  if(NOT QUORIL_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(files "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND files "${path}")
  endforeach()

  set(alone "")
  set(seen "")
  foreach(path IN LISTS files)
    quoril_top_level_names("${path}" names)
    if(names STREQUAL "-")
      list(APPEND alone "${path}")
      continue()
    endif()
    foreach(name IN LISTS names)
      list(APPEND owners_of_${name} "${path}")
      list(APPEND seen ${name})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES seen)
  foreach(name IN LISTS seen)
    list(LENGTH owners_of_${name} count)
    if(count GREATER 1)
      list(APPEND alone ${owners_of_${name}})
    endif()
  endforeach()

  if(alone)
    list(REMOVE_DUPLICATES alone)
    set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()
