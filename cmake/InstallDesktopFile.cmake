# Run by `cmake --install`: writes the launcher (named by the program's
# AppStream id, as the software centre looks it up) with the absolute path of
# the installed program (the launcher's PATH often lacks ~/.local/bin), so
# the prefix given at install time is the one used.
# In: QUORIL_DESKTOP_TEMPLATE, QUORIL_BINDIR, QUORIL_DESKTOP_DIR (where the
# launcher is written first; one folder per prefix, so that installs into
# two prefixes at once do not mix).
set(bindir "${QUORIL_BINDIR}")
if(NOT IS_ABSOLUTE "${bindir}")
  set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
endif()
# A quoted argument escapes \ " ` $ with a backslash, and the desktop file's
# string value escapes that backslash again.
set(program "${bindir}/quoril")
string(REPLACE "\\" "\\\\\\\\" program "${program}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\\\${special}" program "${program}")
endforeach()
set(QUORIL_EXEC "\"${program}\"")
string(MD5 prefixHash "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(launcher "${QUORIL_DESKTOP_DIR}/${prefixHash}/io.github.quoril.Quoril.desktop")
configure_file("${QUORIL_DESKTOP_TEMPLATE}" "${launcher}" @ONLY)
file(INSTALL "${launcher}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
