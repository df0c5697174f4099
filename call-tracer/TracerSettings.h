#pragma once
#include <string>

// What the tracer's ini (CallTracer.ini, next to the tracer) says, with every path made full.
struct TracerSettings {
    std::wstring libraryPath;   // the real library
    std::wstring logFolder;
    bool mailslot = false;      // each call also as one line into the sequence mailslot
    bool writeThrough = false;  // each entry written before the call returns

    static constexpr wchar_t kIniName[] = L"CallTracer.ini";
    static constexpr wchar_t kDefaultLibrary[] = L"BrivantServiceLibrary.real.dll";

    static TracerSettings Load(const std::wstring& tracerFolder);
};
