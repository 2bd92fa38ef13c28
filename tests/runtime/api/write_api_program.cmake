# Writes a user program that calls every function the runtime's C interface declares, so
# linking it proves each one has a body. The calls sit behind a flag that is never set:
# the program only has to link (and, on the host, start).
# Variables: HEADER (vantrel.h), OUTPUT (the .c file to write).
file(STRINGS ${HEADER} lines)
set(calls "")
set(count 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[A-Za-z_][A-Za-z0-9_ ]*[ *]([A-Za-z_][A-Za-z0-9_]*)\\(([^)]*)\\);$")
        continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(params "${CMAKE_MATCH_2}")
    if(name STREQUAL "user_main")
        continue() # this program is the user program
    endif()
    set(args "")
    if(NOT params STREQUAL "void")
        string(REPLACE "," ";" params "${params}")
        foreach(param IN LISTS params)
            string(STRIP "${param}" param)
            if(param STREQUAL "...")
                continue()
            elseif(param MATCHES "^const char \\*")
                list(APPEND args "\"\"")
            elseif(param MATCHES "^LedMaritx ")
                list(APPEND args "(LedMaritx){{0}}")
            else()
                list(APPEND args "0")
            endif()
        endforeach()
    endif()
    list(JOIN args ", " args)
    string(APPEND calls "        (void)${name}(${args});\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count LESS 90)
    message(FATAL_ERROR "only ${count} functions found in ${HEADER}: has its layout changed?")
endif()

file(WRITE ${OUTPUT}.tmp "/* Written by write_api_program.cmake from vantrel.h; do not edit. */
#include \"vantrel.h\"

const int vantrel_api_function_count = ${count};
volatile int vantrel_api_calls_wanted;

void user_main(void)
{
    if (vantrel_api_calls_wanted) {
${calls}    }
}

void user_task1(void) {}
void user_task2(void) {}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
