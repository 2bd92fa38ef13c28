/* Memory map of the netduino2 board as the emulator models it: a Cortex-M3 with its flash
 * at 0x08000000 (seen at 0 as well) like the controller's, and 128 KB of RAM, of which the
 * images use the controller's 64 KB. The resident program's place, 0x08004000, holds
 * whatever an image puts in the section .resident; 0x08060000, the place of another image
 * that Run starts, what it puts in .run_image. */
MEMORY
{
    FLASH (rx)  : ORIGIN = 0x08000000, LENGTH = 1024K
    RAM   (rwx) : ORIGIN = 0x20000000, LENGTH = 64K
}

ENTRY(Reset_Handler)
_estack = ORIGIN(RAM) + LENGTH(RAM);
/* As on the controller: the C library's heap ends where the cleared 32 KB end. */
_heap_limit = ORIGIN(RAM) + 32K;

SECTIONS
{
    .isr_vector :
    {
        KEEP(*(.isr_vector))
    } > FLASH

    .resident 0x08004000 :
    {
        KEEP(*(.resident))
    } > FLASH

    .text :
    {
        *(.text*)
        *(.rodata*)
        . = ALIGN(4);
    } > FLASH

    .ARM.exidx : { *(.ARM.exidx*) } > FLASH

    .run_image 0x08060000 :
    {
        KEEP(*(.run_image))
    } > FLASH

    _sidata = LOADADDR(.data);
    .data :
    {
        . = ALIGN(4);
        _sdata = .;
        *(.data*)
        . = ALIGN(4);
        _edata = .;
    } > RAM AT > FLASH

    .bss (NOLOAD) :
    {
        . = ALIGN(4);
        _sbss = .;
        *(.bss*)
        *(COMMON)
        . = ALIGN(4);
        _ebss = .;
    } > RAM

    . = ALIGN(8);
    end = .;
    _end = .;
}
