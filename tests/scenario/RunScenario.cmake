# Runs one input script through the headless executable and checks its exit code.
# The script's first line may be "# exit N" for scripts that must fail (bad scripts).
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(expected 0)
if(first_line MATCHES "^# exit ([0-9]+)")
  set(expected ${CMAKE_MATCH_1})
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${ESCAPE} run --script ${SCRIPT} --content ${CONTENT} --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL expected)
  message(FATAL_ERROR "exit ${rc}, expected ${expected}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
