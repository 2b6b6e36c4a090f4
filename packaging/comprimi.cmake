# cmake -DIN=<file> -DOUT=<file.gz> -P comprimi.cmake
# gzip -n leaves the name and time stamp out of the header, so the same input always gives
# the same bytes.
cmake_minimum_required(VERSION 3.25)
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
    file(REMOVE ${OUT})
    message(FATAL_ERROR "gzip ${IN}: ${esito}")
endif()
