# Runs the content generator twice into fresh folders and fails when any byte differs.
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  execute_process(COMMAND ${GENERATOR} --game ${WORK}/${run}/game --embed ${WORK}/${run}/embed
                          --icons ${WORK}/${run}/icons
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "generator run ${run} failed: ${rc}")
  endif()
endforeach()
execute_process(COMMAND diff -r -q ${WORK}/a ${WORK}/b RESULT_VARIABLE rc OUTPUT_VARIABLE out)
file(REMOVE_RECURSE ${WORK})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generator output differs between runs:\n${out}")
endif()
