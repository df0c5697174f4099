#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A folder beside the test binary (or that folder itself) that holds a copy of the tracer and
// perhaps a library behind it. Loads that tracer by its full path for the life of the object,
// unless someone else loads it, and reads what it logged since the object was made.
class TracerFolder {
public:
    explicit TracerFolder(const std::wstring& name, bool load = true);
    ~TracerFolder();
    TracerFolder(const TracerFolder&) = delete;
    TracerFolder& operator=(const TracerFolder&) = delete;

    static std::wstring BinaryFolder();
    const std::wstring& Path() const { return m_path; }
    HMODULE Tracer() const { return m_tracer; }
    // Frees the tracer now, as its caller's FreeLibrary would.
    void Unload();

    template <class Function>
    Function Export(const char* name) const {
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(m_tracer, name)));
    }

    // What the tracer wrote to its text log and its JSON log since this object was made.
    std::string NewText() const;
    std::vector<std::string> NewJsonLines() const;
    // The JSON line of the last call of `function`; empty if none.
    std::string LastJson(const std::string& function) const;
    // The calls the recording library behind the tracer saw, "Name(args);" each.
    std::string RecordedCalls() const;

private:
    std::wstring m_path;
    HMODULE m_tracer = nullptr;
    std::uintmax_t m_textStart = 0;
    std::uintmax_t m_jsonStart = 0;
};

// The whole content of a file; empty when it does not exist.
std::string ReadWholeFile(const std::wstring& path);
