/*
 * Measures both log files when a TracerFolder is made and later returns only the bytes past those
 * marks, so entries from earlier runs in the same folder stay out. Each read opens the file
 * afresh, so it sees what has reached the file by then. Lookups by function name build on the
 * split JSON lines.
 */
#include "TracerFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A missing log counts as size 0, so one created later is read from its first byte.
std::uintmax_t SizeOf(const std::wstring& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

}  // namespace

std::string ReadWholeFile(const std::wstring& path) {
    // Binary mode keeps offsets equal to the byte sizes measured at construction; text mode would
    // shrink each CR LF pair.
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::wstring TracerFolder::BinaryFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    std::wstring path(buffer, length);
    return path.substr(0, path.find_last_of(L"\\/"));
}

TracerFolder::TracerFolder(const std::wstring& name, bool load)
    : m_path(name.empty() ? BinaryFolder() : BinaryFolder() + L"\\" + name),
      m_textStart(SizeOf(m_path + L"\\CallTrace.log")),
      m_jsonStart(SizeOf(m_path + L"\\CallTrace.jsonl")) {
    // Loading comes after both sizes are taken, so whatever the tracer logs on loading counts as
    // new.
    if (load) m_tracer = ::LoadLibraryW((m_path + L"\\BrivantServiceLibrary.dll").c_str());
}

TracerFolder::~TracerFolder() { Unload(); }

void TracerFolder::Unload() {
    if (m_tracer) ::FreeLibrary(m_tracer);
    // Clearing the handle keeps the destructor from freeing the module again after an explicit
    // unload.
    m_tracer = nullptr;
}

std::string TracerFolder::NewText() const {
    return ReadWholeFile(m_path + L"\\CallTrace.log").substr(static_cast<std::size_t>(m_textStart));
}

std::vector<std::string> TracerFolder::NewJsonLines() const {
    const std::string all = ReadWholeFile(m_path + L"\\CallTrace.jsonl").substr(static_cast<std::size_t>(m_jsonStart));
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text ended by a newline becomes a line: "a\nb" yields just "a".
    for (std::size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(all.substr(start, end - start));
    return lines;
}

std::string TracerFolder::LastJson(const std::string& function) const {
    const std::string key = "\"function\":\"" + function + "\"";
    std::string last;
    for (const std::string& line : NewJsonLines())
        if (line.find(key) != std::string::npos) last = line;
    return last;
}

std::string TracerFolder::RecordedCalls() const {
    const HMODULE real = ::GetModuleHandleW((m_path + L"\\BrivantServiceLibrary.real.dll").c_str());
    if (!real) return {};
    using LogFn = int(__cdecl*)(char*, int);
    const auto log = reinterpret_cast<LogFn>(reinterpret_cast<void (*)()>(::GetProcAddress(real, "Recording_Log")));
    // The first call asks for the length alone; a length of 5 gives a 6-byte buffer, whose
    // terminator is dropped below.
    std::string text(static_cast<std::size_t>(log(nullptr, 0)) + 1, '\0');
    log(text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}
