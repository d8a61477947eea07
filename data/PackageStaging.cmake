# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged tree before it is packed: strips the programs as dh_strip does
# and adds the Debian changelog beside the copyright, and lintian's overrides.
file(GLOB_RECURSE staged_programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
if(NOT staged_programs)
  message(FATAL_ERROR "no programs staged in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS staged_programs)
  execute_process(COMMAND ${CPACK_NOTARO_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
                          ${program}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "strip ${program} failed: ${status}")
  endif()
endforeach()
file(GLOB staged_docs LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/notaro")
if(NOT staged_docs)
  message(FATAL_ERROR "no share/doc/notaro staged in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
file(COPY ${CPACK_NOTARO_CHANGELOG} DESTINATION ${staged_docs})
get_filename_component(staged_share ${staged_docs} DIRECTORY)
get_filename_component(staged_share ${staged_share} DIRECTORY)
file(MAKE_DIRECTORY ${staged_share}/lintian/overrides)
file(COPY_FILE ${CPACK_NOTARO_OVERRIDES} ${staged_share}/lintian/overrides/notaro)
