# The controller runtime's own sources, shared by the host build and the
# cross build (source/firmware). Paths are absolute so either can include this.
set(VANTREL_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

set(VANTREL_COMMON_SOURCES
    ${VANTREL_SOURCE_DIR}/board_pins.c
    ${VANTREL_SOURCE_DIR}/bsp.c
    ${VANTREL_SOURCE_DIR}/bsp_unused.c
    ${VANTREL_SOURCE_DIR}/bsp_voice.c
    ${VANTREL_SOURCE_DIR}/maths.c
    ${VANTREL_SOURCE_DIR}/system_init.c
)
# Driver folders: a new driver file is picked up without editing this list.
#   bsp/        board services: tick, keys, power, LCD, SPI flash, EEPROM, ports, I2C modules
#   Control/    motors, servo bus and control, motion player, Bluetooth, gray-sensor bar
#   GUI/        LED matrices, the LED symbol table, eye animations
#   Wav_Decode/ sound playback and voice recording
#   usb/        the HID device and its packet protocol
set(VANTREL_DRIVER_DIRS bsp Control GUI Wav_Decode usb)
foreach(dir ${VANTREL_DRIVER_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${VANTREL_SOURCE_DIR}/${dir}/*.c)
    list(APPEND VANTREL_COMMON_SOURCES ${dir_sources})
endforeach()

set(VANTREL_TARGET_SOURCES
    ${VANTREL_SOURCE_DIR}/target/board_halt.c
    ${VANTREL_SOURCE_DIR}/target/board_leave.c
)
set(VANTREL_HOST_SOURCES
    ${VANTREL_SOURCE_DIR}/host/board_host.c
)

set(VANTREL_INCLUDE_DIRS ${VANTREL_SOURCE_DIR})
foreach(dir ${VANTREL_DRIVER_DIRS})
    list(APPEND VANTREL_INCLUDE_DIRS ${VANTREL_SOURCE_DIR}/${dir})
endforeach()
# The host tests' hooks (host_runtime.h): kept out of VANTREL_INCLUDE_DIRS, whose
# headers the firmware project ships to every generated program.
set(VANTREL_HOST_HOOKS_INCLUDE_DIR ${VANTREL_SOURCE_DIR}/host)

# What the firmware project in the program folder is made of, beside the archive.
set(VANTREL_STARTUP_SOURCE ${VANTREL_SOURCE_DIR}/startup/startup_vantrel.c)
set(VANTREL_LINKER_SCRIPT ${VANTREL_SOURCE_DIR}/startup/vantrel.ld)
