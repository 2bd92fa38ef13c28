# File lists of the kernel, for the host library here and for the runtime's cross build.
# Usable from any project: every path is relative to this file.

set(KERNEL_ROOT ${CMAKE_CURRENT_LIST_DIR})

set(KERNEL_SOURCES_COMMON
    ${KERNEL_ROOT}/src/list.c
    ${KERNEL_ROOT}/src/tasks.c
    ${KERNEL_ROOT}/src/semphr.c
    ${KERNEL_ROOT}/src/timers.c
    ${KERNEL_ROOT}/src/heap.c
)
set(KERNEL_SOURCES_CM3 ${KERNEL_ROOT}/port/cm3/port.c)
set(KERNEL_SOURCES_HOST ${KERNEL_ROOT}/port/host/port.c)

# What code using the kernel includes: its headers and the runtime's FreeRTOSConfig.h.
set(KERNEL_PUBLIC_INCLUDE_DIRS
    ${KERNEL_ROOT}/include
    ${KERNEL_ROOT}/../../source
)
# What compiling the kernel itself needs. Add the port's directory (KERNEL_INCLUDE_DIR_CM3 or
# KERNEL_INCLUDE_DIR_HOST) for portmacro.h in both cases.
set(KERNEL_INCLUDE_DIRS ${KERNEL_PUBLIC_INCLUDE_DIRS} ${KERNEL_ROOT}/src)
set(KERNEL_INCLUDE_DIR_CM3 ${KERNEL_ROOT}/port/cm3)
set(KERNEL_INCLUDE_DIR_HOST ${KERNEL_ROOT}/port/host)
