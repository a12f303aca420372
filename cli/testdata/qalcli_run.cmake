# Included by the checking scripts: runs qalcli on the home folder HOME with the arguments
# ARGS, fails unless it exits with RC and, when STDERR_LINES is set, unless it wrote that many
# lines to stderr. Its output is left in out and err.
macro(qalcli_run)
  execute_process(COMMAND ${QALCLI} --home ${HOME} ${ARGS}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL RC)
    message(FATAL_ERROR "exit ${rc}, expected ${RC}\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(DEFINED STDERR_LINES)
    string(REGEX MATCHALL "\n" breaks "${err}")
    list(LENGTH breaks n)
    if(NOT n EQUAL STDERR_LINES)
      message(FATAL_ERROR "stderr has ${n} lines, expected ${STDERR_LINES}: ${err}")
    endif()
  endif()
endmacro()
