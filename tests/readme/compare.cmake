# Compares the README's text with what it stands for, byte for byte:
#   -DPROGRAM=exe  -DEXPECTED=file   the program's standard output against the README's lines
#   -DACTUAL=file  -DEXPECTED=file   a README block against the tracked file it shows
# WHAT names the example in the message.
if(DEFINED PROGRAM)
  execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${WHAT}: exited with ${rc}")
  endif()
  set(labels "the README shows" "the program writes")
else()
  file(READ ${ACTUAL} actual)
  set(labels "the file holds" "the README shows")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  list(GET labels 0 first)
  list(GET labels 1 second)
  message(FATAL_ERROR "${WHAT}: the README is out of date.\n"
                      "--- ${first}:\n${expected}--- ${second}:\n${actual}---")
endif()
