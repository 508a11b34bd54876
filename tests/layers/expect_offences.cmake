# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the layer check on the small tree of fixture/ and expects it to fail
# with exactly the offending includes of fixture/expected_offences.txt: one
# missed or one too many fails this test. Then on a folder that no rule
# names, where it must fail for having checked nothing.
#
#   cmake -DCHECK=<check_layers.cmake> -DRULES=<layers.txt>
#         -DFIXTURE=<fixture folder> -P expect_offences.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required CHECK RULES FIXTURE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "expect_offences: -D${required}=... is missing")
  endif()
endforeach()

# Runs the check on root, the library lists of the fixture counting from
# there; sets result and output (stdout and stderr together).
function(run_check root)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DRULES=${RULES}
            -DENGINE_FILES=${FIXTURE}/engine_files.txt -DWINDOW_FILES=${FIXTURE}/window_files.txt
            -DENGINE_BASE=${root} -DWINDOW_BASE=${root} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result "${result}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

# The offending include lines of an output or of a file, one element a line.
function(offence_lines text out)
  string(REGEX MATCHALL "[^\n]+:[0-9]+: includes [^\n]+" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

run_check(${FIXTURE})
message("${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with offending includes")
endif()
offence_lines("${output}" found)
file(READ ${FIXTURE}/expected_offences.txt expected_text)
offence_lines("${expected_text}" expected)
if(expected STREQUAL "")
  message(FATAL_ERROR "${FIXTURE}/expected_offences.txt names no offence")
endif()
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found "${found}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "the check found\n  ${found}\nbut should find\n  ${expected}")
endif()

# fixture/cli/ has a source file, but from there it lies in no folder of a rule.
run_check(${FIXTURE}/cli)
# CMake wraps a long message at its spaces (a deep build folder makes it long).
string(REGEX REPLACE "[ \n]+" " " output "${output}")
if(result EQUAL 0 OR NOT output MATCHES "check_layers: no file under ")
  message(FATAL_ERROR "the check did not fail on a tree where it checked nothing:\n${output}")
endif()
list(LENGTH found count)
message("the check finds the ${count} offending includes of the fixture, and fails when it checks nothing")
