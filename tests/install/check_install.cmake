# Installs the build into a fresh prefix holding a space, as a user's home
# may, and checks what a desktop needs: the programs, the launcher with the
# installed program's absolute path, and the icon. With VALIDATE, runs
# desktop-file-validate on the launcher (exit 77, skipped, when it is not
# installed), and with METAINFO, appstreamcli validate on the AppStream
# metadata (exit 77 when appstream is not installed).
# In: BUILD_DIR, PREFIX, VALIDATE or METAINFO (optional).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(launcher "${PREFIX}/share/applications/io.github.quoril.Quoril.desktop")
if(METAINFO)
  find_program(appstreamcli appstreamcli)
  if(NOT appstreamcli)
    message("appstreamcli is not installed (Debian: appstream): skipped")
    cmake_language(EXIT 77)
  endif()
  # A warning exits 3; only pedantic remarks are allowed.
  execute_process(COMMAND "${appstreamcli}" validate --no-net
                          "${PREFIX}/share/metainfo/io.github.quoril.Quoril.metainfo.xml"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate (${result}): ${out}")
  endif()
  return()
endif()
if(VALIDATE)
  find_program(validator desktop-file-validate)
  if(NOT validator)
    message("desktop-file-validate is not installed (Debian: desktop-file-utils): skipped")
    cmake_language(EXIT 77)
  endif()
  execute_process(COMMAND "${validator}" "${launcher}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
  return()
endif()

foreach(file bin/quoril bin/quoril-tool share/icons/hicolor/scalable/apps/quoril.svg
             share/icons/hicolor/48x48/apps/quoril.png share/icons/hicolor/256x256/apps/quoril.png
             share/metainfo/io.github.quoril.Quoril.metainfo.xml share/man/man1/quoril.1.gz
             share/man/man1/quoril-tool.1.gz share/doc/quoril/copyright
             share/doc/quoril/changelog.gz)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(STRINGS "${launcher}" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${PREFIX}/bin/quoril\" --user-data")
  message(FATAL_ERROR "launcher: ${exec}")
endif()
file(STRINGS "${launcher}" office REGEX "^Categories=Office;$")
if(NOT office)
  message(FATAL_ERROR "launcher: not in the Office category")
endif()
