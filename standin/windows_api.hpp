// <windows.h> for the stand-in host and the tests that need it, without the
// min and max macros that would break <algorithm> and without its rarely
// used parts. Windows only.
#pragma once

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
