# cmake -DBUILD=<dir> -DCONFIG=<cfg> -DCOMPONENT=<name> -DSTADIO=<dir> -P installa-in-stadio.cmake
# Installs the package's component under STADIO/usr, from scratch so that no file left by an
# earlier run can hide a missing install rule.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${STADIO})
set(config)
if(CONFIG)
    set(config --config ${CONFIG})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD} ${config} --component ${COMPONENT}
            --prefix ${STADIO}/usr
    RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
    message(FATAL_ERROR "cmake --install: ${esito}")
endif()
