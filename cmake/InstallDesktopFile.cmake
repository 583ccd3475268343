# Run by `cmake --install`: writes the launcher with the absolute path of
# the installed program (the launcher's PATH often lacks ~/.local/bin), so
# the prefix given at install time is the one used.
# In: QUORIL_DESKTOP_TEMPLATE, QUORIL_BINDIR, QUORIL_DESKTOP_OUT.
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
configure_file("${QUORIL_DESKTOP_TEMPLATE}" "${QUORIL_DESKTOP_OUT}" @ONLY)
file(INSTALL "${QUORIL_DESKTOP_OUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
