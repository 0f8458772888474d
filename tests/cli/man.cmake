# Renders the man page as `man -l` does and fails on any warning of the formatter, on a page
# without its sections, or on a page of another version than the project's (VERSION).
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C.UTF-8
                        ${MAN} --warnings=w -P cat -l ${PAGE}
                OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man -l ${PAGE}: status ${rc}\n${warnings}")
endif()
foreach(section NAME SYNOPSIS DESCRIPTION COMMANDS DATES AMOUNTS OUTPUT "EXIT STATUS" EXAMPLES)
  if(NOT text MATCHES "\n${section}\n")
    message(FATAL_ERROR "man -l ${PAGE}: no section ${section} in\n${text}")
  endif()
endforeach()
file(STRINGS ${PAGE} title REGEX "^\\.TH ")
if(NOT title MATCHES "\"datelib ${VERSION}\"")
  message(FATAL_ERROR "${PAGE}: the .TH line (${title}) names another version than ${VERSION}")
endif()
