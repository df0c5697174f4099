// The program's version, for the version resource and the help text.
#pragma once
#define BRIVANT_VERSION_NUMBERS 1,0,0,0
#define BRIVANT_VERSION_TEXT    "1.0.0"
