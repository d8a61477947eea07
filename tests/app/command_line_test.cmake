# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version of the program and the tools, run with no display at all: each
# answers with status 0 and the project's version (the tools also -h).
#
# cmake -DVERSION=X.Y -DPROGRAM=notaro -DTOOLS="a;b;c" -P command_line_test.cmake

foreach(var VERSION PROGRAM TOOLS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "command_line_test.cmake needs -D${var}=...")
  endif()
endforeach()

set(failures "")
function(check what expected_out)
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    set(failures "${failures}${what}: status ${status}\n${err}\n" PARENT_SCOPE)
  elseif(NOT out MATCHES "${expected_out}")
    set(failures "${failures}${what}: printed\n${out}\nexpected to match ${expected_out}\n" PARENT_SCOPE)
  elseif(NOT err STREQUAL "")
    set(failures "${failures}${what}: wrote to stderr\n${err}\n" PARENT_SCOPE)
  endif()
endfunction()

# A command line that fails: the status, and the one message on stderr (nothing on stdout).
function(check_failure what expected_status expected_err)
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    set(failures "${failures}${what}: status ${status}, expected ${expected_status}\n${err}\n" PARENT_SCOPE)
  elseif(NOT err MATCHES "${expected_err}")
    set(failures "${failures}${what}: wrote\n${err}\nexpected to match ${expected_err}\n" PARENT_SCOPE)
  elseif(NOT out STREQUAL "")
    set(failures "${failures}${what}: printed\n${out}\n" PARENT_SCOPE)
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
check("notaro --version" "^notaro ${version}\n$" ${PROGRAM} --version)
check("notaro -v" "^notaro ${version}\n$" ${PROGRAM} -v)
check("notaro --help" "^Usage: [^\n]*notaro \\[options\\]\n.*currencies.*--help.*--version" ${PROGRAM} --help)
check("notaro -h" "^Usage: " ${PROGRAM} -h)
check_failure("notaro --bogus" 2 "^notaro: unknown option '--bogus'\nTry 'notaro --help' for more information.\n$"
              ${PROGRAM} --bogus)
check_failure("notaro a-file" 2 "^notaro: unexpected argument 'a-file': Notaro takes no files\nTry 'notaro --help'"
              ${PROGRAM} a-file)
# No display at all: one sentence, not Qt's abort.
check_failure("notaro without a display" 1 "^notaro: no display could be opened [^\n]*\n$" ${PROGRAM})
foreach(tool IN LISTS TOOLS)
  get_filename_component(name "${tool}" NAME)
  check("${name} --version" "^${name} ${version}\n$" ${tool} --version)
  check("${name} --help" "^Usage: ${name} .*-h, --help.*--version" ${tool} --help)
  check("${name} -h" "^Usage: ${name} " ${tool} -h)
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
