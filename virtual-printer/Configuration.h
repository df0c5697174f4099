#pragma once
#include <string>

// What the operator sets in BrivantServiceLibrary.ini: where the virtual printer answers,
// which command set it speaks, and the faults it shows.
struct Configuration {
    std::wstring port = L"COM1";
    int baudRate = 9600;
    bool olderCommandSet = false;
    bool faultNoAnswer = false;
    bool faultPaperOut = false;
    bool faultLbserm25 = false;
};

class CConfiguration {
public:
    // Reads the ini in `folder`; writes every missing key with its default, so that the
    // operator finds the whole file to edit.
    static Configuration Load(const std::wstring& folder);
};

// The folder of the ini and the state file: BRIVANT_VP_HOME when set, else the library's own folder.
std::wstring LibraryHomeFolder();
