# Fails when the shared library exports anything but members of its Lmr classes (Tessarc's
# twenty and the Panelyth classes whose inline members it carries).
# Usage: cmake -DLIBRARY=<file> -P ExportedSymbols.cmake
execute_process(COMMAND nm -D --defined-only -C ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(count 0)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]+ [A-Za-z] " "" symbol "${line}")
  if(symbol STREQUAL "")
    continue()
  endif()
  math(EXPR count "${count} + 1")
  # AddressSanitizer adds an indicator beside each exported global, named after it.
  if(NOT symbol MATCHES "^(vtable for |typeinfo for |typeinfo name for )?Lmr[A-Za-z0-9]*(::|$)"
     AND NOT symbol MATCHES "^__odr_asan\\._ZN[0-9]+Lmr")
    message(SEND_ERROR "exported but not a member of an Lmr class: ${symbol}")
  endif()
endforeach()
message(STATUS "${count} exported symbols checked")
