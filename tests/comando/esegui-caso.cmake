# cmake -DPROGRAMMA=<morvela-calcola> -DCASO=<case.cmake> -DCARTELLA=<dir> [-DEMULATORE=<command>]
#       -P esegui-caso.cmake
# Runs the program as one row of the table describes it (arguments, standard input, locale
# variables) in CARTELLA and compares standard output, standard error and the exit status with
# the row's literal expectations. EMULATORE runs a program built for another system, such as
# Windows under Wine.
cmake_minimum_required(VERSION 3.25)
include(${CASO})

# Only the row's locale variables: the machine's own must not change what the program prints.
foreach(variabile LANG LC_ALL LC_NUMERIC LC_TIME LC_MESSAGES LANGUAGE)
    unset(ENV{${variabile}})
endforeach()
foreach(assegnazione IN LISTS AMBIENTE)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${assegnazione}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
endforeach()

set(ingresso)
if(INGRESSO)
    set(ingresso INPUT_FILE ${CARTELLA}/${INGRESSO})
endif()
# Standard output to a file, such as /dev/full, instead of the comparison.
set(uscitaSu OUTPUT_VARIABLE uscita)
if(SCRIVE_SU)
    set(uscitaSu OUTPUT_FILE ${SCRIVE_SU})
endif()
execute_process(COMMAND ${EMULATORE} ${PROGRAMMA} ${ARGOMENTI}
    WORKING_DIRECTORY ${CARTELLA} ${ingresso} ${uscitaSu}
    ERROR_VARIABLE errori RESULT_VARIABLE stato)
# Only the start of a long output, such as the help's, when the row gives just that.
if(DEFINED USCITA_INIZIO)
    string(FIND "${uscita}" "${USCITA_INIZIO}" posizione)
    if(posizione EQUAL 0)
        set(uscita "${USCITA}")
    endif()
endif()

set(diversi)
foreach(parte uscita errori stato)
    string(TOUPPER ${parte} attesa)
    if(NOT "${${parte}}" STREQUAL "${${attesa}}")
        string(APPEND diversi "${parte}, expected:\n[${${attesa}}]\nactual:\n[${${parte}}]\n")
    endif()
endforeach()
if(diversi)
    message(FATAL_ERROR "morvela-calcola ${ARGOMENTI}\n${diversi}")
endif()
