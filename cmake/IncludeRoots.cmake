# Every library exports only the headers of its own folder. Its include root
# is a folder of the build tree that holds one link, <root>/<folder> pointing
# at src/<folder>, so `#include "store/QrDoc.h"` finds the header only in a
# target that links quoril_store (directly or through a library that links
# it), and an include against the direction of the libraries does not build.
#
# quoril_include_root(target folder)
function(quoril_include_root target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
