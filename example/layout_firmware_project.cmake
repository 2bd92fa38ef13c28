# Lays out the firmware project that the desktop program's build step copies
# into each user's build area and runs make in: <DEST>/{main.c,syscalls.c,GoLine.c,GoLine.h,user_main.c,examples/,startup/,include/,lib/,build/gcc/,
# template.stamp}.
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

# The stamp: one hash over every file of the project except what builds
# write (user_main.c, build/gcc/objects/). A user's build area is a copy of
# this project and is made again only when the stamp changes.
file(GLOB_RECURSE project_files RELATIVE ${DEST} ${DEST}/*)
list(SORT project_files)
set(listing "")
foreach(file ${project_files})
    if(file STREQUAL "user_main.c" OR file STREQUAL "template.stamp" OR file MATCHES "^build/gcc/objects/")
        continue()
    endif()
    file(SHA256 ${DEST}/${file} hash)
    string(APPEND listing "${file} ${hash}\n")
endforeach()
string(SHA256 stamp "${listing}")
set(stamp_file ${DEST}/template.stamp)
set(old_stamp "")
if(EXISTS ${stamp_file})
    file(READ ${stamp_file} old_stamp)
endif()
if(NOT old_stamp STREQUAL stamp)
    file(WRITE ${stamp_file} "${stamp}")
endif()
