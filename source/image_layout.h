/* Where a downloaded image sits on the controller and the RAM its stack
 * starts in, for the runtime and for the desktop's check of a built image
 * (the linker script, vantrel.ld, states the same numbers). */
#ifndef IMAGE_LAYOUT_H
#define IMAGE_LAYOUT_H

#define kImageBase 0x08050000u   /* vector table of this image */
#define kImageOffset 0x00050000u /* the same, relative to the start of flash */
#define kImageMaxBytes (96u * 2048u)
#define kResidentBase 0x08004000u

#define kRamBase 0x20000000u
#define kRamEnd 0x20010000u /* 64 KB; the main stack starts at the top */

#endif /* IMAGE_LAYOUT_H */
