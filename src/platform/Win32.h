#pragma once

// The one way the platform layer includes Win32.
#include <windows.h>

// A Win16 alias of GetTickCount that would rename CTime::GetCurrentTime in every file after it.
#undef GetCurrentTime
