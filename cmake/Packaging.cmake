# What a desktop and a Debian system expect beside the programs: the
# AppStream metadata, the manual pages, the copyright and changelog, and
# the Debian package made from all of it by `cpack -G DEB`.

# The date of the release named by PROJECT_VERSION.
set(QUORIL_RELEASE_DATE 2026-12-13)
set(QUORIL_MAINTAINER "Quoril developers <quoril@example.org>")
set(QUORIL_APP_ID io.github.quoril.Quoril)

# The release date as Debian's changelog writes it (RFC 2822), through
# the days since 1970-01-01 of that date.
string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" _ "${QUORIL_RELEASE_DATE}")
set(year ${CMAKE_MATCH_1})
if(CMAKE_MATCH_2 GREATER 2)
  math(EXPR monthFromMarch "${CMAKE_MATCH_2} - 3")
else()
  math(EXPR monthFromMarch "${CMAKE_MATCH_2} + 9")
  math(EXPR year "${year} - 1")
endif()
math(EXPR era "${year} / 400")
math(EXPR yearOfEra "${year} - ${era} * 400")
math(EXPR dayOfYear "(153 * ${monthFromMarch} + 2) / 5 + ${CMAKE_MATCH_3} - 1")
math(EXPR days "${era} * 146097 + ${yearOfEra} * 365 + ${yearOfEra} / 4 - ${yearOfEra} / 100 + ${dayOfYear} - 719468")
math(EXPR epoch "${days} * 86400")
set(savedEpoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP QUORIL_RELEASE_DATE_RFC2822 "%a, %d %b %Y 00:00:00 +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${savedEpoch}")

include(GNUInstallDirs)
set(docs ${CMAKE_BINARY_DIR}/docs)
configure_file(resources/${QUORIL_APP_ID}.metainfo.xml.in ${docs}/${QUORIL_APP_ID}.metainfo.xml @ONLY)
configure_file(resources/package/copyright ${docs}/copyright @ONLY)

# Manual pages and the changelog are installed compressed, as Debian keeps
# them: gzip -9n, without name or time stamp, so builds give equal bytes.
set(compressed)
foreach(page quoril.1 quoril-tool.1 changelog)
  if(page STREQUAL "changelog")
    configure_file(resources/package/changelog ${docs}/changelog @ONLY)
  else()
    configure_file(resources/man/${page} ${docs}/${page} @ONLY)
  endif()
  add_custom_command(OUTPUT ${docs}/${page}.gz
    COMMAND gzip -9nkf ${page}
    WORKING_DIRECTORY ${docs}
    DEPENDS ${docs}/${page}
    COMMENT "Compressing ${page}")
  list(APPEND compressed ${docs}/${page}.gz)
endforeach()
add_custom_target(quoril_documents ALL DEPENDS ${compressed})

install(FILES ${docs}/${QUORIL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${docs}/quoril.1.gz ${docs}/quoril-tool.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${docs}/copyright ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quoril)

# cpack -G DEB (scripts/package.sh): quoril_<version>_<arch>.deb. The
# launcher is written with the program's path at install time, so CPack
# installs with DESTDIR and the final prefix /usr (CPACK_INSTALL_PREFIX
# with DESTDIR).
set(CPACK_PACKAGE_NAME quoril)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quoril developers")
set(CPACK_PACKAGE_CONTACT "${QUORIL_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_SET_DESTDIR ON)
# cpack installs what was built (scripts/package.sh builds first) instead
# of building every target, tests and benchmarks included, again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORIL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime libraries come from dpkg-shlibdeps; Qt's Turkish texts for
# its standard buttons and dialogs are data, which it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "plan the public talks of a congregation
Helps the public-talk coordinator of a congregation plan the weekly public
talks: which visiting speaker gives which numbered talk, which of our
brothers go out to speak elsewhere, and who serves as chairman, reader and
host. Keeps congregations, circuits, brothers with their talks and the weeks
they are unavailable, talks and topics, hosts, a wish list and a 1000-week
programme, and prints programmes, lists and letters. The interface is
Turkish.
.
quoril-tool does the same from scripts: a JSON dump of the data, sample
data, verified backups and restores, the printed reports as PDF,
congregation packages, calendars and spreadsheet files.")
include(CPack)
