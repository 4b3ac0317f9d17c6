# Every source the fuzz build compiles from GBK copies must transcode to GBK
# (a character outside GBK, even in a comment, stops that build's configure).
# Run as a test so that the ordinary test run finds such a character first.
file(GLOB_RECURSE files ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/src/*.def
     ${ROOT}/platform/drawstyle/*.cpp ${ROOT}/platform/drawstyle/*.h ${ROOT}/tests/fuzz/*.cpp)
set(bad)
foreach(file IN LISTS files)
  execute_process(COMMAND iconv -f UTF-8 -t GBK ${file} OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    file(RELATIVE_PATH rel ${ROOT} ${file})
    list(APPEND bad ${rel})
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n  " listed)
  message(FATAL_ERROR "These sources hold characters outside GBK:\n  ${listed}")
endif()
