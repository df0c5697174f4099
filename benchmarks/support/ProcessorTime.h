#pragma once
#include <windows.h>

// The processor time (kernel and user) that a process or a thread has used so far, in seconds;
// 0 when it cannot be read. Wine counts it in steps of 10 ms.
double ProcessSeconds(HANDLE process);
double ThreadSeconds(HANDLE thread);
