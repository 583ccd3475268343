# A library's sources are compiled up to eight to a unit: the precompiled header,
# the headers they share and the inline code those headers hold are then
# compiled once for eight sources instead of once for each, which is most
# of a cold build.
#
# A source meets in its unit nothing that shares a name with what it keeps
# to itself. Helpers kept in an anonymous namespace are private to their
# file; in a shared unit two of the same name would clash, or worse, quietly
# overload each other. So two sources that declare the same name at the
# start of a line (a function, a constant, a type) go into different units,
# and a source that defines a macro or uses a using-directive at file scope
# is compiled on its own. The sources are read when CMake configures, so a
# new helper that shares a name needs no list kept by hand; the check may
# keep apart more sources than needed, never fewer.
option(QUORIL_UNITY_BUILD "Compile each library's sources up to eight to a unit" ON)

# Names a source declares at the start of a line, or "-" when the source must
# be compiled on its own. A using-directive for the namespace allowed (if
# any) is no reason to.
function(quoril_top_level_names path out allowed)
  file(READ "${path}" text)
  # Semicolons and brackets would split or join CMake list elements.
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "[" " " text "${text}")
  string(REPLACE "]" " " text "${text}")
  string(REGEX MATCHALL "\n[A-Za-z#][^\n]*" lines "\n${text}")
  set(names "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(allowed AND line MATCHES "^using namespace ${allowed} *$")
      continue()
    elseif(line MATCHES "^#define|^using namespace")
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

# Every name the project's headers (src/ and the tests' common helpers)
# declare at the start of a line, read once.
function(quoril_header_names out)
  get_property(known GLOBAL PROPERTY QUORIL_HEADER_NAMES_READ)
  if(NOT known)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h
         ${PROJECT_SOURCE_DIR}/tests/common/*.h)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
    set(all "")
    foreach(header IN LISTS headers)
      quoril_top_level_names("${header}" names "")
      if(NOT names STREQUAL "-")
        list(APPEND all ${names})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES all)
    set_property(GLOBAL PROPERTY QUORIL_HEADER_NAMES "${all}")
    set_property(GLOBAL PROPERTY QUORIL_HEADER_NAMES_READ ON)
  endif()
  get_property(all GLOBAL PROPERTY QUORIL_HEADER_NAMES)
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

# Whether the source at path declares a name that a header other than its
# own declares: a private helper named like a function of a header that
# another source of its unit includes would clash with it or overload it.
function(quoril_shadows_header path names out)
  quoril_header_names(header_names)
  string(REGEX REPLACE "\\.cpp$" ".h" own_header "${path}")
  set(own_names "")
  if(EXISTS "${own_header}")
    quoril_top_level_names("${own_header}" own_names "")
  endif()
  foreach(name IN LISTS names)
    if(name IN_LIST header_names AND NOT name IN_LIST own_names)
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# quoril_unity(target [SOURCES file...] [SHARED_HELPERS namespace]):
# puts the target's sources (or those given) into units of at most eight,
# never two that share a name in one unit. A source is compiled on its own
# when it defines a macro, uses a using-directive (but for the namespace
# SHARED_HELPERS names, whose names a header declares) or declares a name
# that a header other than its own declares. Call it in the directory that
# made the target.
function(quoril_unity target)
  if(NOT QUORIL_UNITY_BUILD)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARED_HELPERS" "SOURCES")
  set(sources ${arg_SOURCES})
  if(NOT sources)
    get_target_property(sources ${target} SOURCES)
  endif()
  set(allowed "${arg_SHARED_HELPERS}")
  set(unit_count 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # The units follow the names: a source that gains or loses one makes
    # CMake configure again (about a second) before the build.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    quoril_top_level_names("${path}" names "${allowed}")
    if(names STREQUAL "-")
      continue()
    endif()
    quoril_shadows_header("${path}" "${names}" shadows)
    if(shadows)
      continue()
    endif()
    # The first unit with room and none of these names, else a new one.
    set(chosen "")
    foreach(unit RANGE ${unit_count})
      if(unit EQUAL unit_count)
        break()
      endif()
      list(LENGTH members_${unit} size)
      if(size GREATER_EQUAL 8)
        continue()
      endif()
      set(clash OFF)
      foreach(name IN LISTS names)
        if(name IN_LIST names_${unit})
          set(clash ON)
          break()
        endif()
      endforeach()
      if(NOT clash)
        set(chosen ${unit})
        break()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      set(chosen ${unit_count})
      math(EXPR unit_count "${unit_count} + 1")
    endif()
    list(APPEND members_${chosen} "${path}")
    list(APPEND names_${chosen} ${names})
  endforeach()

  foreach(unit RANGE ${unit_count})
    if(unit EQUAL unit_count)
      break()
    endif()
    set_source_files_properties(${members_${unit}} PROPERTIES UNITY_GROUP ${target}_${unit})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A class of a source that uses a type of its anonymous namespace is
  # reported when the source is included into a unit, as if it were in a
  # header; in a unit it is still private to that unit.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
