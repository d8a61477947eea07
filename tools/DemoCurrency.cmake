# SPDX-License-Identifier: GPL-3.0-or-later
# Makes one demo currency with the project's own tools, at build time:
# models from clean renderings of every view of every denomination, and
# sample scans rendered separately with scanner effects and other seeds, so
# that identifying a sample is an honest recognition.
#
# cmake -DSYNTH=... -DMAKE_MODEL=... -DNAME=... -DCOLOUR=0|1 -DMODEL=out.ezm
#       -DALLOWANCE=N -DWORK=dir -DSAMPLES=dir -DPNM=dir -P DemoCurrency.cmake
# ALLOWANCE (hundredths of an inch) is added to the bill's size in the model,
# so that a bill not quite in the glass's corner still lies inside the box
# where the engine looks for its edges.

foreach(var SYNTH MAKE_MODEL NAME COLOUR MODEL ALLOWANCE WORK SAMPLES PNM)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "DemoCurrency.cmake needs -D${var}=...")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " shown)
    message(FATAL_ERROR "${shown}\nfailed (${status}):\n${out}${err}")
  endif()
endfunction()

execute_process(COMMAND ${SYNTH} --describe OUTPUT_VARIABLE described RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SYNTH} --describe failed")
endif()
string(REGEX MATCH "bill-width ([0-9]+)" _ "${described}")
set(bill_width ${CMAKE_MATCH_1})
string(REGEX MATCH "bill-height ([0-9]+)" _ "${described}")
set(bill_height ${CMAKE_MATCH_1})
string(REGEX MATCH "denominations ([0-9 ]+)" _ "${described}")
string(STRIP "${CMAKE_MATCH_1}" denominations)
separate_arguments(denominations UNIX_COMMAND "${denominations}")
if(NOT bill_width OR NOT bill_height OR NOT denominations)
  message(FATAL_ERROR "unexpected currency description:\n${described}")
endif()

set(mode)
set(pnm_ext pbm)
if(COLOUR)
  set(mode --colour)
  set(pnm_ext ppm)
endif()

# References: every denomination, both faces, both ways round.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(references)
foreach(d IN LISTS denominations)
  foreach(side 0 1)
    foreach(orient 0 1)
      set(scan "${WORK}/${d}-side${side}-orient${orient}.tif")
      run(${SYNTH} --denomination ${d} --side ${side} --orient ${orient} ${mode} --out "${scan}")
      list(APPEND references "${d}:${side}:${orient}:${scan}")
    endforeach()
  endforeach()
endforeach()
math(EXPR model_width "${bill_width} + ${ALLOWANCE}")
math(EXPR model_height "${bill_height} + ${ALLOWANCE}")
run(${MAKE_MODEL} --out "${MODEL}" --bill-width ${model_width} --bill-height ${model_height} ${mode}
    ${references})
file(REMOVE_RECURSE "${WORK}")

# Samples: one scan per denomination, the views and seeds varied.
file(REMOVE_RECURSE "${SAMPLES}")
file(MAKE_DIRECTORY "${SAMPLES}" "${PNM}")
set(index 0)
foreach(d IN LISTS denominations)
  math(EXPR side "${index} % 2")
  math(EXPR orient "(${index} / 2) % 2")
  math(EXPR seed "7001 + 17 * ${index} + 1000 * ${COLOUR}")
  set(stem "${d}-side${side}-orient${orient}")
  run(${SYNTH} --denomination ${d} --side ${side} --orient ${orient} ${mode} --effects --seed ${seed}
      --out "${SAMPLES}/${stem}.tif")
  run(${SYNTH} --denomination ${d} --side ${side} --orient ${orient} ${mode} --effects --seed ${seed}
      --format pnm --out "${PNM}/${stem}.${pnm_ext}")
  math(EXPR index "${index} + 1")
endforeach()
run(${SYNTH} --blank ${mode} --out "${SAMPLES}/blank.tif")
run(${SYNTH} --blank ${mode} --format pnm --out "${PNM}/blank.${pnm_ext}")
