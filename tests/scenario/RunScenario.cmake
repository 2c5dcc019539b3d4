# Runs one input script through the headless executable and checks its exit code.
# Header comment lines may say "# exit N" (a script that must fail, such as a bad script),
# "# content DIR" (another content folder, relative to the source tree), "# args ..." (more
# options of the run, such as --ads none) and "# save FILE" (a player record in JSON, relative to
# the script's folder, written as the run's save file first).
file(STRINGS ${SCRIPT} header LIMIT_COUNT 5)
set(expected 0)
set(content ${CONTENT})
set(args "")
set(save "")
foreach(line ${header})
  if(line MATCHES "^# exit ([0-9]+)")
    set(expected ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# content (.+)$")
    set(content ${SOURCE}/${CMAKE_MATCH_1})
  elseif(line MATCHES "^# args (.+)$")
    separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# save (.+)$")
    get_filename_component(folder ${SCRIPT} DIRECTORY)
    set(save ${folder}/${CMAKE_MATCH_1})
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
if(save)
  execute_process(COMMAND ${ESCAPE} save encode ${save} ${WORK}/data/UserData.tellar --content ${content}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot write the save ${save}: ${err}")
  endif()
endif()
execute_process(COMMAND ${ESCAPE} run --script ${SCRIPT} --content ${content} --data-dir ${WORK}/data ${args}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL expected)
  message(FATAL_ERROR "exit ${rc}, expected ${expected}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
