# notaro_write_sane_config(<dir> [PNM_FILE <file>] [TEST_DEVICES <n>] [TEST_PICTURE <name>])
#
# Writes a private SANE configuration folder: SANE's test and pnm backends, and a
# preset that makes the pnm backend serve PNM_FILE (a PBM or PPM page) as its scan.
# Point SANE_CONFIG_DIR at <dir> to use only these backends, or at "<dir>:" to add
# the system's own scanners after them.
set(NOTARO_SANE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})

function(notaro_write_sane_config dir)
  cmake_parse_arguments(ARG "" "PNM_FILE;TEST_DEVICES;TEST_PICTURE" "" ${ARGN})
  set(NOTARO_PNM_FILE "${ARG_PNM_FILE}")
  set(NOTARO_TEST_DEVICES 1)
  if(ARG_TEST_DEVICES)
    set(NOTARO_TEST_DEVICES ${ARG_TEST_DEVICES})
  endif()
  set(NOTARO_TEST_PICTURE "Solid white")
  if(ARG_TEST_PICTURE)
    set(NOTARO_TEST_PICTURE "${ARG_TEST_PICTURE}")
  endif()
  file(MAKE_DIRECTORY ${dir})
  configure_file(${NOTARO_SANE_TEMPLATES}/dll.conf ${dir}/dll.conf COPYONLY)
  configure_file(${NOTARO_SANE_TEMPLATES}/test.conf.in ${dir}/test.conf @ONLY)
  configure_file(${NOTARO_SANE_TEMPLATES}/notaro-presets.conf.in ${dir}/notaro-presets.conf @ONLY)
endfunction()
