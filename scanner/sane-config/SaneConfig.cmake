# SPDX-License-Identifier: GPL-3.0-or-later
# notaro_write_sane_config(<dir> [PNM_FILE <file>] [TEST_DEVICES <n>] [TEST_PICTURE <name>])
#
# Writes a private SANE configuration folder: SANE's test and pnm backends, and a
# preset that makes the pnm backend serve PNM_FILE (a PBM or PPM page) as its scan.
# Point SANE_CONFIG_DIR at <dir> to use only these backends, or at "<dir>:" to add
# the system's own scanners after them.
#
# SANE reads the first dll.conf and the first dll.d folder along SANE_CONFIG_DIR. So
# the folder has no dll.conf, which leaves the system's to be found after the colon;
# its backends go in a dll.d of its own, beside copies of the system's dll.d entries.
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
  file(REMOVE ${dir}/dll.conf)
  file(MAKE_DIRECTORY ${dir}/dll.d)
  file(GLOB system_entries /etc/sane.d/dll.d/*)
  foreach(entry IN LISTS system_entries)
    if(NOT IS_DIRECTORY ${entry})
      configure_file(${entry} ${dir}/dll.d/ COPYONLY)
    endif()
  endforeach()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/notaro-backends ${dir}/dll.d/notaro COPYONLY)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/test.conf.in ${dir}/test.conf @ONLY)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/notaro-presets.conf.in ${dir}/notaro-presets.conf @ONLY)
endfunction()
