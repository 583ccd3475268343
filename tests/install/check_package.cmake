# Makes the Debian package with cpack, unpacks it with dpkg -x into a
# scratch root and checks it: Debian's file name, the dependencies, the
# files a desktop and `man` look for, and that the unpacked programs run.
# Exit 77 (skipped) without dpkg-deb or dpkg-shlibdeps.
# In: BUILD_DIR, SCRATCH, VERSION.
get_filename_component(cmakeDir "${CMAKE_COMMAND}" DIRECTORY)
find_program(cpack cpack HINTS "${cmakeDir}" NO_DEFAULT_PATH)
find_program(cpack cpack)
find_program(dpkgDeb dpkg-deb)
find_program(dpkg dpkg)
find_program(shlibdeps dpkg-shlibdeps)
if(NOT cpack OR NOT dpkgDeb OR NOT dpkg OR NOT shlibdeps)
  message("cpack, dpkg-deb or dpkg-shlibdeps is missing (Debian: dpkg-dev): skipped")
  cmake_language(EXIT 77)
endif()

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${cpack}" -G DEB -B "${SCRATCH}/out" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${out}")
endif()
execute_process(COMMAND "${dpkg}" --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(GLOB packages RELATIVE "${SCRATCH}/out" "${SCRATCH}/out/*.deb")
if(NOT packages STREQUAL "quoril_${VERSION}_${arch}.deb")
  message(FATAL_ERROR "package file: ${packages}")
endif()
set(deb "${SCRATCH}/out/${packages}")

execute_process(COMMAND "${dpkgDeb}" -f "${deb}" Depends OUTPUT_VARIABLE depends)
foreach(dependency qt6-translations-l10n libqt6widgets6 libqt6printsupport6 libc6)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|\n)")
    message(SEND_ERROR "Depends lacks ${dependency}: ${depends}")
  endif()
endforeach()
execute_process(COMMAND "${dpkgDeb}" -f "${deb}" Description OUTPUT_VARIABLE description)
if(description MATCHES "^[ \n]*quoril" OR NOT description MATCHES "\n [^\n]")
  message(SEND_ERROR "Description: ${description}")
endif()

set(root "${SCRATCH}/root")
execute_process(COMMAND "${dpkg}" -x "${deb}" "${root}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg -x failed")
endif()
foreach(file bin/quoril bin/quoril-tool share/applications/io.github.quoril.Quoril.desktop
             share/metainfo/io.github.quoril.Quoril.metainfo.xml
             share/icons/hicolor/scalable/apps/quoril.svg share/icons/hicolor/48x48/apps/quoril.png
             share/man/man1/quoril.1.gz share/man/man1/quoril-tool.1.gz
             share/doc/quoril/copyright share/doc/quoril/changelog.gz)
  if(NOT EXISTS "${root}/usr/${file}")
    message(SEND_ERROR "not in the package: /usr/${file}")
  endif()
endforeach()
file(STRINGS "${root}/usr/share/applications/io.github.quoril.Quoril.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"/usr/bin/quoril\" --user-data")
  message(SEND_ERROR "launcher: ${exec}")
endif()

execute_process(COMMAND "${root}/usr/bin/quoril" --version RESULT_VARIABLE result
                OUTPUT_VARIABLE version)
if(NOT result EQUAL 0 OR NOT version STREQUAL "quoril ${VERSION}\n")
  message(SEND_ERROR "quoril --version: ${result} ${version}")
endif()
execute_process(COMMAND "${root}/usr/bin/quoril-tool" --help RESULT_VARIABLE result
                OUTPUT_VARIABLE usage)
if(NOT result EQUAL 0 OR NOT usage MATCHES "quoril-tool dump")
  message(SEND_ERROR "quoril-tool --help: ${result} ${usage}")
endif()

# Stripped: no debugging sections left in the programs.
find_program(readelf readelf)
if(readelf)
  foreach(program quoril quoril-tool)
    execute_process(COMMAND "${readelf}" -S "${root}/usr/bin/${program}" OUTPUT_VARIABLE sections)
    if(sections MATCHES "\\.debug_info")
      message(SEND_ERROR "${program} is not stripped")
    endif()
  endforeach()
endif()
