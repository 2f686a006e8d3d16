# Fails when PROGRAM links a library that matches FORBIDDEN directly, or does not link
# REQUIRED (which shows that the list was read at all).
execute_process(COMMAND objdump -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot read the headers of ${PROGRAM}")
endif()
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
if(NOT needed MATCHES "${REQUIRED}")
    message(FATAL_ERROR "${PROGRAM} does not link ${REQUIRED}: ${needed}")
endif()
if(needed MATCHES "${FORBIDDEN}")
    message(FATAL_ERROR "${PROGRAM} links ${CMAKE_MATCH_0}: ${needed}")
endif()
