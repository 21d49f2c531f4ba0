# Corrects TEXT once where it reads ORIGINAL, as a correction of a framework's file does; run with
# cmake -DTEXT=... -DORIGINAL=... -P. The test reads what the configure step would say.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/CorrectedCopy.cmake")

set(text "${TEXT}")
pellucidor_replace_once(text "${ORIGINAL}" "corrected")
message(STATUS "Corrected: ${text}")
