/*
 * Keeps a copy of the virtual printer's state files and puts them back, so that a replay leaves
 * them as it found them. Take must run before the library changes the files, and Restore after it
 * has finished with them.
 */
#include "PrinterStart.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "device/Utf8.h"

namespace {
// The files in which the virtual printer keeps its state.
constexpr const wchar_t* kStateFiles[] = {L"BrivantServiceLibrary.ini", L"BrivantServiceLibrary.state",
                                          L"BrivantServiceLibrary.fiscal"};
}  // namespace

void CPrinterStart::Take(const std::wstring& library) {
    std::wstring home;
    wchar_t variable[MAX_PATH] = L"";
    const DWORD length = ::GetEnvironmentVariableW(L"BRIVANT_VP_HOME", variable, MAX_PATH);
    // A length of 0 means the variable is unset or empty, and one of MAX_PATH or more that the
    // buffer was too small. Both fall back to the library's own folder.
    if (length > 0 && length < MAX_PATH) {
        home = variable;
    } else {
        wchar_t full[MAX_PATH * 2] = L"";
        const DWORD got = ::GetFullPathNameW(library.c_str(), static_cast<DWORD>(std::size(full)), full, nullptr);
        home = std::filesystem::path(std::wstring(full, got < std::size(full) ? got : 0)).parent_path().wstring();
    }
    m_files.clear();
    for (const wchar_t* name : kStateFiles) {
        File file{(std::filesystem::path(home) / name).wstring(), std::nullopt};
        std::ifstream in(std::filesystem::path(file.path), std::ios::binary);
        // A file that is not there keeps no content, while an empty file keeps an empty string:
        // Restore removes the first and writes the second back empty.
        if (in) file.content = std::string(std::istreambuf_iterator<char>(in), {});
        m_files.push_back(std::move(file));
    }
}

bool CPrinterStart::Restore(std::string& error) const {
    // A library that wrote neither RAM nor fiscal memory files is no virtual printer: a file of
    // the same name beside a real library is its own, and is left alone.
    bool virtualPrinter = false;
    // The .ini does not count as a sign of the virtual printer.
    for (const File& file : m_files)
        if (file.path.ends_with(L".state") || file.path.ends_with(L".fiscal"))
            virtualPrinter = virtualPrinter || std::filesystem::exists(std::filesystem::path(file.path));
    if (!virtualPrinter) return true;
    for (const File& file : m_files) {
        const std::filesystem::path path(file.path);
        std::error_code ignored;
        if (!file.content) {
            // Removing a file that the library did not create is no error.
            std::filesystem::remove(path, ignored);
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.content->data(), static_cast<std::streamsize>(file.content->size()));
        if (!out) {
            error = "cannot put the printer's " + ToUtf8(file.path) + " back as it was";
            return false;
        }
    }
    return true;
}
