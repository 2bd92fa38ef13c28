# Source lists of the peripheral layer, for the host library below and for
# the Cortex-M3 firmware build. The target back-end is the accessor macros
# themselves, so it adds no sources.
set(PERIPH_DIR ${CMAKE_CURRENT_LIST_DIR})

set(PERIPH_SOURCES_COMMON
    ${PERIPH_DIR}/src/adc.c
    ${PERIPH_DIR}/src/dac.c
    ${PERIPH_DIR}/src/dma.c
    ${PERIPH_DIR}/src/flash.c
    ${PERIPH_DIR}/src/fsmc.c
    ${PERIPH_DIR}/src/gpio.c
    ${PERIPH_DIR}/src/iwdg.c
    ${PERIPH_DIR}/src/nvic.c
    ${PERIPH_DIR}/src/rcc.c
    ${PERIPH_DIR}/src/spi.c
    ${PERIPH_DIR}/src/tim.c
    ${PERIPH_DIR}/src/usart.c
)

set(PERIPH_SOURCES_TARGET "")

set(PERIPH_SOURCES_HOST
    ${PERIPH_DIR}/host/sim_analog.c
    ${PERIPH_DIR}/host/sim_core.c
    ${PERIPH_DIR}/host/sim_dac.c
    ${PERIPH_DIR}/host/sim_flash.c
    ${PERIPH_DIR}/host/sim_gpio.c
    ${PERIPH_DIR}/host/sim_i2c.c
    ${PERIPH_DIR}/host/sim_lcd.c
    ${PERIPH_DIR}/host/sim_motor.c
    ${PERIPH_DIR}/host/sim_rcc.c
    ${PERIPH_DIR}/host/sim_serial.c
    ${PERIPH_DIR}/host/sim_servo.c
    ${PERIPH_DIR}/host/sim_space.c
    ${PERIPH_DIR}/host/sim_spi_nor.c
    ${PERIPH_DIR}/host/sim_timer.c
    ${PERIPH_DIR}/host/sim_usb.c
)

# Runtime code includes only stm32f10x.h from here.
set(PERIPH_INCLUDE_DIRS ${PERIPH_DIR}/include)
# Library sources also see their private header; host tests see periph_sim.h.
set(PERIPH_PRIVATE_INCLUDE_DIRS ${PERIPH_DIR}/src)
set(PERIPH_SIM_INCLUDE_DIRS ${PERIPH_DIR}/host)
