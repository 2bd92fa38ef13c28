/*
 * Runtime image: flash from 0x08050000, at most 96 pages of 2 KB.
 * All data, the kernel heap and every task stack live in the first 32 KB of
 * RAM, the part that Exit clears before it hands over to the resident program.
 * The main stack (used by start-up and interrupts) grows down from the top of RAM.
 */
ENTRY(Reset_Handler)

MEMORY
{
    FLASH (rx)  : ORIGIN = 0x08050000, LENGTH = 196608
    RAM   (rwx) : ORIGIN = 0x20000000, LENGTH = 32K
    STACK (rw)  : ORIGIN = 0x20008000, LENGTH = 32K
}

_estack = ORIGIN(STACK) + LENGTH(STACK);
_min_heap_stack = 512;

SECTIONS
{
    .isr_vector :
    {
        KEEP(*(.isr_vector))
    } > FLASH

    .text : ALIGN(16)
    {
        *(.text .text.*)
        *(.rodata .rodata.*)
        *(.glue_7) *(.glue_7t)
        KEEP(*(.init))
        KEEP(*(.fini))
        . = ALIGN(4);
    } > FLASH

    .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) } > FLASH
    .ARM.exidx :
    {
        __exidx_start = .;
        *(.ARM.exidx* .gnu.linkonce.armexidx.*)
        __exidx_end = .;
    } > FLASH

    .preinit_array :
    {
        PROVIDE_HIDDEN(__preinit_array_start = .);
        KEEP(*(.preinit_array*))
        PROVIDE_HIDDEN(__preinit_array_end = .);
    } > FLASH
    .init_array :
    {
        PROVIDE_HIDDEN(__init_array_start = .);
        KEEP(*(SORT(.init_array.*)))
        KEEP(*(.init_array*))
        PROVIDE_HIDDEN(__init_array_end = .);
    } > FLASH
    .fini_array :
    {
        PROVIDE_HIDDEN(__fini_array_start = .);
        KEEP(*(SORT(.fini_array.*)))
        KEEP(*(.fini_array*))
        PROVIDE_HIDDEN(__fini_array_end = .);
    } > FLASH

    _sidata = LOADADDR(.data);

    .data : ALIGN(4)
    {
        _sdata = .;
        *(.data .data.*)
        . = ALIGN(4);
        _edata = .;
    } > RAM AT > FLASH

    .bss (NOLOAD) : ALIGN(4)
    {
        _sbss = .;
        __bss_start__ = _sbss;
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(4);
        _ebss = .;
        __bss_end__ = _ebss;
    } > RAM

    /* The C library's heap grows from here up to the end of the cleared RAM. */
    ._heap_reserve (NOLOAD) : ALIGN(8)
    {
        end = .;
        _end = .;
        . = . + _min_heap_stack;
    } > RAM
    _heap_limit = ORIGIN(RAM) + LENGTH(RAM);
}
