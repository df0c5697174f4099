// The program's version, for the version resource and the help text.
#pragma once
#define BRIVANT_VERSION_NUMBERS 1,0,0,0
// A release build names its version as git describes it (tools/package sets BRIVANT_VERSION).
#ifdef BRIVANT_RELEASE_VERSION
#include "ReleaseVersion.h"
#else
#define BRIVANT_VERSION_TEXT    "1.0.0"
#endif
