# The controller runtime's own sources, shared by the host build and the
# cross build (source/firmware). Paths are absolute so either can include this.
set(VANTREL_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

set(VANTREL_COMMON_SOURCES
    ${VANTREL_SOURCE_DIR}/board_pins.c
    ${VANTREL_SOURCE_DIR}/bsp.c
    ${VANTREL_SOURCE_DIR}/bsp_lcd.c
    ${VANTREL_SOURCE_DIR}/bsp_unused.c
    ${VANTREL_SOURCE_DIR}/bsp_voice.c
    ${VANTREL_SOURCE_DIR}/i2c_bus.c
    ${VANTREL_SOURCE_DIR}/maths.c
    ${VANTREL_SOURCE_DIR}/tick.c
    ${VANTREL_SOURCE_DIR}/system_init.c
)
# Stand-ins for drivers still to be written; each goes when its driver lands.
set(VANTREL_PENDING_SOURCES ${VANTREL_SOURCE_DIR}/pending_drivers.c)
file(GLOB VANTREL_GUI_SOURCES CONFIGURE_DEPENDS ${VANTREL_SOURCE_DIR}/GUI/*.c)
list(APPEND VANTREL_COMMON_SOURCES ${VANTREL_GUI_SOURCES})

set(VANTREL_TARGET_SOURCES
    ${VANTREL_SOURCE_DIR}/target/board_halt.c
)
set(VANTREL_HOST_SOURCES
    ${VANTREL_SOURCE_DIR}/host/board_host.c
)

set(VANTREL_INCLUDE_DIRS ${VANTREL_SOURCE_DIR} ${VANTREL_SOURCE_DIR}/GUI)

# What the firmware project in the program folder is made of, beside the archive.
set(VANTREL_STARTUP_SOURCE ${VANTREL_SOURCE_DIR}/startup/startup_vantrel.c)
set(VANTREL_LINKER_SCRIPT ${VANTREL_SOURCE_DIR}/startup/vantrel.ld)
