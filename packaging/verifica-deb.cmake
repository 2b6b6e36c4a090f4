# cmake -DBUILD=<dir> -DCONFIG=<cfg> -DUSCITA=<dir> -DDPKG_DEB=<path> [-DLINTIAN=<path>] -P verifica-deb.cmake
# Builds the Debian package into USCITA and checks what a user installing it would meet:
# dpkg-shlibdeps found the Qt 6 runtime, every file lies under /usr, both programs are there
# with the command-line one's man page and completion,
# and lintian (when given) reports no error or warning.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${USCITA})
set(config)
if(CONFIG)
    set(config -C ${CONFIG})
endif()
execute_process(
    COMMAND cpack --config ${BUILD}/CPackConfig.cmake -G DEB ${config} -B ${USCITA}
    RESULT_VARIABLE esito)
file(GLOB pacchetti ${USCITA}/*.deb)
list(LENGTH pacchetti quanti)
if(NOT esito EQUAL 0 OR NOT quanti EQUAL 1)
    message(FATAL_ERROR "cpack: ${esito}, packages: ${pacchetti}")
endif()

set(errori)
execute_process(COMMAND ${DPKG_DEB} --field ${pacchetti} Depends OUTPUT_VARIABLE dipendenze)
if(NOT dipendenze MATCHES "libqt6widgets6")
    list(APPEND errori "Depends lacks the Qt 6 Widgets runtime: '${dipendenze}'")
endif()
execute_process(COMMAND ${DPKG_DEB} --contents ${pacchetti} OUTPUT_VARIABLE contenuto)
string(REGEX MATCHALL "\\./[^ \n]*" percorsi "${contenuto}")
foreach(percorso ${percorsi})
    if(NOT percorso MATCHES "^\\./usr/")
        list(APPEND errori "outside /usr: ${percorso}")
    endif()
endforeach()
foreach(atteso ./usr/bin/morvela ./usr/bin/morvela-calcola ./usr/share/man/man1/morvela-calcola.1.gz
        ./usr/share/bash-completion/completions/morvela-calcola)
    if(NOT atteso IN_LIST percorsi)
        list(APPEND errori "${atteso} missing")
    endif()
endforeach()

if(LINTIAN)
    execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${pacchetti}
        OUTPUT_VARIABLE rapporto ERROR_VARIABLE rapporto RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
        list(APPEND errori "lintian:\n${rapporto}")
    endif()
endif()

if(errori)
    list(JOIN errori "\n  " elenco)
    message(FATAL_ERROR "${pacchetti}:\n  ${elenco}")
endif()
