# Runs one input script through the headless executable and checks its exit code.
# Header comment lines may say "# exit N" (a script that must fail, such as a bad script),
# "# content DIR" (another content folder, relative to the source tree), "# args ..." (more
# options of the run, such as --ads none), "# save FILE" (a player record in JSON, relative to
# the script's folder, written as the run's save file first) and "# before A.script B.script"
# (earlier runs of the same install: those scripts of this folder run first, in order, on the
# same data folder, and must succeed). ALSO, when set, holds more options still for this script
# (from a "# also ..." line: the same script run again on another language or screen).

# Reads a script's header into <prefix>_expected, _content, _args, _save and _before.
function(read_header script prefix)
  file(STRINGS ${script} header LIMIT_COUNT 8)
  get_filename_component(folder ${script} DIRECTORY)
  set(expected 0)
  set(content ${CONTENT})
  set(args "")
  set(save "")
  set(before "")
  foreach(line ${header})
    if(line MATCHES "^# exit ([0-9]+)")
      set(expected ${CMAKE_MATCH_1})
    elseif(line MATCHES "^# content (.+)$")
      set(content ${SOURCE}/${CMAKE_MATCH_1})
    elseif(line MATCHES "^# args (.+)$")
      separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^# save (.+)$")
      set(save ${folder}/${CMAKE_MATCH_1})
    elseif(line MATCHES "^# before (.+)$")
      separate_arguments(before UNIX_COMMAND "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${prefix}_expected ${expected} PARENT_SCOPE)
  set(${prefix}_content ${content} PARENT_SCOPE)
  set(${prefix}_args "${args}" PARENT_SCOPE)
  set(${prefix}_save "${save}" PARENT_SCOPE)
  set(${prefix}_before "${before}" PARENT_SCOPE)
endfunction()

function(run_script script expected content args save)
  if(save)
    execute_process(COMMAND ${ESCAPE} save encode ${save} ${WORK}/data/UserData.tellar --content ${content}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cannot write the save ${save}: ${err}")
    endif()
  endif()
  execute_process(COMMAND ${ESCAPE} run --script ${script} --content ${content} --data-dir ${WORK}/data ${args}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "${script}: exit ${rc}, expected ${expected}\n--- stdout\n${out}\n--- stderr\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
read_header(${SCRIPT} this)
if(DEFINED ALSO)
  separate_arguments(also UNIX_COMMAND "${ALSO}")
  list(APPEND this_args ${also})
endif()
get_filename_component(folder ${SCRIPT} DIRECTORY)
foreach(earlier ${this_before})
  read_header(${folder}/${earlier} earlier)
  run_script(${folder}/${earlier} 0 ${earlier_content} "${earlier_args}" "${earlier_save}")
endforeach()
run_script(${SCRIPT} ${this_expected} ${this_content} "${this_args}" "${this_save}")
