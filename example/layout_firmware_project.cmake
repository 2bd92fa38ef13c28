# Lays out the firmware project where the desktop program's build step runs
# make: <DEST>/{main.c,syscalls.c,GoLine.c,GoLine.h,user_main.c,examples/,startup/,include/,lib/,build/gcc/}.
# Run with cmake -P; variables: DEST, EXAMPLE_DIR, ARCHIVE, STARTUP, LDSCRIPT,
# HEADER_DIRS (;-list, passed with | separators).
string(REPLACE "|" ";" HEADER_DIRS "${HEADER_DIRS}")

file(MAKE_DIRECTORY ${DEST}/startup ${DEST}/include ${DEST}/lib ${DEST}/build/gcc)

function(copy_into dir)
    foreach(file ${ARGN})
        get_filename_component(name ${file} NAME)
        file(COPY_FILE ${file} ${dir}/${name} ONLY_IF_DIFFERENT)
    endforeach()
endfunction()

copy_into(${DEST} ${EXAMPLE_DIR}/main.c ${EXAMPLE_DIR}/syscalls.c ${EXAMPLE_DIR}/GoLine.c ${EXAMPLE_DIR}/GoLine.h)
file(MAKE_DIRECTORY ${DEST}/examples)
file(GLOB example_programs ${EXAMPLE_DIR}/examples/*.c)
copy_into(${DEST}/examples ${example_programs})
# The build step writes user_main.c: keep the user's, bring the placeholder only once.
if(NOT EXISTS ${DEST}/user_main.c)
    copy_into(${DEST} ${EXAMPLE_DIR}/user_main.c)
endif()
copy_into(${DEST}/startup ${STARTUP})
copy_into(${DEST}/lib ${ARCHIVE})
copy_into(${DEST}/build/gcc ${EXAMPLE_DIR}/build/gcc/Makefile ${LDSCRIPT})

foreach(dir ${HEADER_DIRS})
    file(GLOB headers ${dir}/*.h)
    copy_into(${DEST}/include ${headers})
endforeach()
