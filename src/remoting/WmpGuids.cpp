// The player's class and interface ids, defined once: MinGW has no import
// library for them.
#include <windows.h>

#include <initguid.h>

#include <wmp.h>
