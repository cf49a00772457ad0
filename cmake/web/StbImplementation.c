// StbImplementation.c (web build): stb's PNG writer, which Debian's libstb.so holds on the desktop.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
