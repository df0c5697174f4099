/*
 * Stores the fiscal memory as text: a format line, a fiscalization line, then one line per record.
 * Every line but the first ends with a CRC-32 of its own text, so damage to one record leaves the
 * others readable. Text and Parse are the two directions of the same format and must change
 * together. Create and Replace write a whole file, while Append adds a single line to an existing
 * one.
 */
#include "state/FiscalMemory.h"

#include <windows.h>

#include <cstdio>

#include "state/StateCodec.h"
#include "state/StateFile.h"
#include "framework/UniqueHandle.h"

namespace {

constexpr char kMagic[] = "BrivantFiscalMemory 1";
constexpr char kFiscalization[] = "fiscalization=";
constexpr char kRecord[] = "record=";

// A line and its check: "<text> *CRC32\n".
std::string Checked(const std::string& text) {
    char check[16];
    std::snprintf(check, sizeof(check), " *%08X\n", Crc32(text));
    return text + check;
}

// The text of a line whose check holds; empty otherwise.
std::optional<std::string> Verified(const std::string& line) {
    // The tail is 10 characters: a space, a star and 8 hex digits. A line of 25 characters thus
    // has 15 of text, and the check is compared as upper-case digits.
    if (line.size() < 10 || line.compare(line.size() - 10, 2, " *") != 0) return std::nullopt;
    const std::string text = line.substr(0, line.size() - 10);
    char check[16];
    std::snprintf(check, sizeof(check), "%08X", Crc32(text));
    if (line.compare(line.size() - 8, 8, check) != 0) return std::nullopt;
    return text;
}

}  // namespace

CFiscalMemory::CFiscalMemory(std::wstring path) : m_path(std::move(path)) {}

CFiscalMemory::Contents CFiscalMemory::Read() const {
    std::string data;
    {
        fw::CHandle file(::CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        // A file that cannot be opened gives the default contents, with `exists` false and
        // `headerIntact` true.
        if (!file) return {};
        bool ok = false;
        data = ReadWholeFile(file.get(), ok);
    }
    return Parse(data);
}

CFiscalMemory::Contents CFiscalMemory::Parse(const std::string& data) {
    Contents contents;
    contents.exists = true;
    // Stays false until a fiscalization line passes its check and decodes, so a file without one
    // is reported as not intact.
    contents.headerIntact = false;
    const std::vector<std::string> lines = Split(data, '\n');
    // The last piece follows the last line end: empty, or a record whose writing was cut off.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int number = static_cast<int>(i) + 1;
        if (i == 0) {
            if (line != kMagic) contents.damagedLines.push_back(number);
            continue;
        }
        // A file that ends in a line end yields one empty last piece, which is no damage. An empty
        // line anywhere else is counted as damaged.
        if (line.empty() && i + 1 == lines.size()) break;
        const auto text = Verified(line);
        if (text && text->rfind(kFiscalization, 0) == 0) {
            const auto parts = Split(text->substr(sizeof(kFiscalization) - 1), ';');
            contents.headerIntact = parts.size() == 2 && Decode(parts[0], contents.fiscalization) &&
                                    Decode(parts[1], contents.uniqueNumber);
            // A fiscalization line that does not decode falls through: it lacks the record prefix,
            // so it ends up among the damaged lines.
            if (contents.headerIntact) continue;
        }
        FiscalRecord record;
        if (text && text->rfind(kRecord, 0) == 0 && Decode(text->substr(sizeof(kRecord) - 1), record)) {
            contents.records.push_back(std::move(record));
            continue;
        }
        contents.damagedLines.push_back(number);
    }
    return contents;
}

bool CFiscalMemory::Create(const DateTime& fiscalization, const std::string& uniqueNumber,
                           const std::vector<FiscalRecord>& records) const {
    if (::GetFileAttributesW(m_path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    return WriteFileAtomically(m_path, Text(fiscalization, uniqueNumber, records));
}

bool CFiscalMemory::Replace(const std::string& text) const { return WriteFileAtomically(m_path, text); }

std::string CFiscalMemory::Text(const DateTime& fiscalization, const std::string& uniqueNumber, const std::vector<FiscalRecord>& records) {
    std::string data = std::string(kMagic) + '\n' + Checked(kFiscalization + Encode(fiscalization) + ';' + Encode(uniqueNumber));
    for (const FiscalRecord& record : records) data += Checked(kRecord + Encode(record));
    return data;
}

bool CFiscalMemory::Append(const FiscalRecord& record) const {
    // OPEN_EXISTING makes the append fail when there is no memory file, rather than start one
    // without its first two lines. Read access is needed to look at the last byte.
    fw::CHandle file(::CreateFileW(m_path.c_str(), FILE_APPEND_DATA | GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    // A record cut off by a crash stays a damaged line of its own: the next one starts on a new line.
    std::string data = Checked(kRecord + Encode(record));
    LARGE_INTEGER size{};
    char last = '\n';
    DWORD got = 0;
    if (::GetFileSizeEx(file.get(), &size) && size.QuadPart > 0) {
        LARGE_INTEGER at{};
        at.QuadPart = size.QuadPart - 1;
        if (::SetFilePointerEx(file.get(), at, nullptr, FILE_BEGIN) && ::ReadFile(file.get(), &last, 1, &got, nullptr) && got == 1 &&
            last != '\n') {
            data.insert(data.begin(), '\n');
        }
    }
    // Reading the last byte moved the file pointer, so it is set to the end again before the
    // write.
    if (!::SetFilePointerEx(file.get(), LARGE_INTEGER{}, nullptr, FILE_END)) return false;
    DWORD written = 0;
    // True means that the whole line was written and flushed. False does not prove the file
    // unchanged: part of the line may be in it, which Parse then reports as damaged.
    return ::WriteFile(file.get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr) && written == data.size() &&
           ::FlushFileBuffers(file.get());
}
