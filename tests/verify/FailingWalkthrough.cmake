# `escape verify` on a copy of the content whose s3 walkthrough taps the wrong key: the run must fail
# with exit 1, naming the walkthrough's line and showing the last trace lines.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
file(WRITE ${WORK}/content/Walkthroughs/s3.script "tap @Level/Stage1/Safe\nframes 2\nexpect inactive @Level/Stage1/KeypadView\n")
execute_process(COMMAND ${ESCAPE} verify s3 --content ${WORK}/content --lang en --screen 720x1280 --jobs 1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "exit ${rc}, expected 1\n${out}\n${err}")
endif()
foreach(expected "FAIL" "Walkthroughs/s3.script:3:" "last trace lines" "1 runs: 0 passed, 1 failed")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report lacks \"${expected}\":\n${out}")
  endif()
endforeach()
