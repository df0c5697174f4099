#pragma once
#include <optional>
#include <string>
#include <vector>

// The state a printer starts a script from, kept so that every script of a run starts from the
// same. Against the virtual printer that is its files (RAM, fiscal memory, ini) in its home, read
// before the first script and put back before each later one while no library is loaded; a
// library that keeps no such files (a real printer) has nothing to put back.
class CPrinterStart {
public:
    // Remembers the printer's files for the library at `library` (its home: BRIVANT_VP_HOME, or
    // the library's folder).
    void Take(const std::wstring& library);
    // Puts the files back as they were, and removes the ones that were not there; false with
    // `error` set when a file cannot be written.
    bool Restore(std::string& error) const;

private:
    struct File {
        std::wstring path;
        std::optional<std::string> content;   // none: the file was not there
    };
    std::vector<File> m_files;
};
