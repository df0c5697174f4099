#pragma once
#include <string>

#include "framework/UniqueHandle.h"

// The traffic log that Port_LoggingStart asks for: each sequence with a time stamp and its
// direction, ">>" to the printer and "<<" from it. Written at once, on the caller's thread.
class CTrafficLog {
public:
    bool Start(const char* fileName);   // the name is taken relative to the working folder of this moment
    void Stop();
    void Write(bool toPrinter, const std::string& sequence);

private:
    fw::CHandle m_file;
};
