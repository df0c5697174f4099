#include "state/StateFile.h"

#include <windows.h>

#include <cstdio>
#include <functional>

#include "state/StateCodec.h"
#include "framework/UniqueHandle.h"

namespace {

constexpr char kMagic[] = "BrivantVirtualPrinterState 2";
constexpr char kOlderMagic[] = "BrivantVirtualPrinterState 1";   // RAM and fiscal memory in one file

using Contents = CStateFile::Contents;

// Which files a key stands in.
enum Format : unsigned { kCurrent = 1, kOlder = 2, kBoth = 3 };

// One key of the file and the field behind it; the table below serves both the writer and the
// reader, so that the two can never disagree.
struct StateKey {
    const char* name;
    unsigned formats;
    std::function<void(const Contents&, std::vector<std::string>&)> write;   // each line's value, in order
    std::function<bool(Contents&, const std::string&, std::size_t)> read;     // the n-th line of the key
    std::function<bool(std::size_t)> complete;                               // whether n lines make it whole
};

template <typename Field>
StateKey One(const char* name, unsigned formats, Field PrinterState::*member) {
    return {name, formats, [member](const Contents& c, std::vector<std::string>& out) { out.push_back(Encode(c.state.*member)); },
            [member](Contents& c, const std::string& value, std::size_t) { return Decode(value, c.state.*member); },
            [](std::size_t) { return true; }};
}

// A key written once for each entry of a fixed array: the file must hold every one.
template <typename Entry, std::size_t N>
StateKey Each(const char* name, std::array<Entry, N> PrinterState::*member) {
    return {name, kBoth,
            [member](const Contents& c, std::vector<std::string>& out) { for (const Entry& e : c.state.*member) out.push_back(Encode(e)); },
            [member](Contents& c, const std::string& value, std::size_t n) { return n < N && Decode(value, (c.state.*member)[n]); },
            [](std::size_t n) { return n == N; }};
}

// The fiscal memory's records, as the first format kept them: one line each.
StateKey Records(const char* name) {
    return {name, kOlder,
            [](const Contents& c, std::vector<std::string>& out) { for (const FiscalRecord& r : c.records) out.push_back(Encode(r)); },
            [](Contents& c, const std::string& value, std::size_t) {
                FiscalRecord record;
                if (!Decode(value, record)) return false;
                c.records.push_back(std::move(record));
                return true;
            },
            [](std::size_t) { return true; }};
}

const std::vector<StateKey>& Keys() {
    static const std::vector<StateKey> keys = {
        One("uniqueNumber", kOlder, &PrinterState::uniqueNumber),
        One("fiscalization", kOlder, &PrinterState::fiscalization),
        One("fiscalMode", kBoth, &PrinterState::fiscalMode),
        One("clockOffset", kBoth, &PrinterState::clockOffsetSeconds),
        One("header", kBoth, &PrinterState::header),
        One("rateCount", kBoth, &PrinterState::rateCount),
        Each("rate", &PrinterState::rates),
        One("receiptNumber", kBoth, &PrinterState::receiptNumber),
        One("dayReceipts", kBoth, &PrinterState::dayReceipts),
        One("dayCancellations", kBoth, &PrinterState::dayCancellations),
        One("dayDatabaseChanges", kBoth, &PrinterState::dayDatabaseChanges),
        One("dayCancellationTotal", kBoth, &PrinterState::dayCancellationTotal),
        Each("dayTotal", &PrinterState::dayTotals),
        One("cash", kBoth, &PrinterState::cash),
        One("ramClears", kOlder, &PrinterState::ramClears),
        One("salesAfterClearPending", kBoth, &PrinterState::salesAfterClearPending),
        One("memoryRecords", kCurrent, &PrinterState::memoryRecords),
        One("dayOpened", kCurrent, &PrinterState::dayOpened),   // absent in files written before it was kept
        Records("record"),
    };
    return keys;
}

}  // namespace

CStateFile::CStateFile(std::wstring path) : m_path(std::move(path)) {}

std::string CStateFile::Serialize(const PrinterState& state) {
    const Contents contents{state, false, {}};
    std::string body = std::string(kMagic) + '\n';
    for (const StateKey& key : Keys()) {
        if (!(key.formats & kCurrent)) continue;
        std::vector<std::string> values;
        key.write(contents, values);
        for (const std::string& value : values) body += std::string(key.name) + '=' + value + '\n';
    }
    char end[24];
    std::snprintf(end, sizeof(end), "end=%08X\n", Crc32(body));
    return body + end;
}

std::optional<Contents> CStateFile::Parse(const std::string& text) {
    // The checksum line must close the file: a truncated or altered file fails here.
    const std::size_t endAt = text.rfind("end=");
    if (endAt == std::string::npos || endAt + 13 != text.size() || text.back() != '\n') return std::nullopt;
    const std::string body = text.substr(0, endAt);
    char expected[16];
    std::snprintf(expected, sizeof(expected), "%08X", Crc32(body));
    if (text.compare(endAt + 4, 8, expected) != 0) return std::nullopt;

    std::vector<std::string> lines = Split(body, '\n');
    if (lines.empty() || (lines.front() != kMagic && lines.front() != kOlderMagic)) return std::nullopt;
    Contents contents;
    contents.olderFormat = lines.front() == kOlderMagic;
    const unsigned format = contents.olderFormat ? kOlder : kCurrent;
    std::vector<std::size_t> seen(Keys().size(), 0);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const std::string name = line.substr(0, eq);
        std::size_t k = 0;
        while (k < Keys().size() && !(name == Keys()[k].name && (Keys()[k].formats & format))) ++k;
        if (k == Keys().size() || !Keys()[k].read(contents, line.substr(eq + 1), seen[k]++)) return std::nullopt;
    }
    for (std::size_t k = 0; k < Keys().size(); ++k) {
        if ((Keys()[k].formats & format) && !Keys()[k].complete(seen[k])) return std::nullopt;
    }
    const PrinterState& state = contents.state;
    if (state.rateCount < 1 || state.rateCount > kRateLetters || state.memoryRecords < 0) return std::nullopt;
    return contents;
}

bool CStateFile::ReadsBack(const PrinterState& state) {
    const std::string text = Serialize(state);
    const auto read = Parse(text);
    return read && !read->olderFormat && Serialize(read->state) == text;
}

CStateFile::LoadResult CStateFile::Load() const {
    LoadResult result;
    bool readOk = false;
    std::string data;
    {
        fw::CHandle file(::CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            // A file that is there but held by someone else is not lost: it must not be replaced.
            const DWORD error = ::GetLastError();
            result.outcome = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? LoadOutcome::kMissing
                                                                                             : LoadOutcome::kUnavailable;
            return result;
        }
        data = ReadWholeFile(file.get(), readOk);
    }
    if (readOk) {
        if (auto parsed = Parse(data)) {
            result.outcome = LoadOutcome::kLoaded;
            result.contents = std::move(*parsed);
            return result;
        }
    }
    // Keep the damaged file for whoever wants to look at it, under the first free name.
    for (int n = 1; n < 1000; ++n) {
        const std::wstring aside = m_path + L".damaged-" + std::to_wstring(n);
        if (::MoveFileExW(m_path.c_str(), aside.c_str(), MOVEFILE_WRITE_THROUGH)) {
            result.setAsideAs = aside;
            break;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    result.outcome = LoadOutcome::kSetAside;
    return result;
}

bool CStateFile::Save(const PrinterState& state) const {
    // A state the reader would refuse is a fault of the printer: it must not replace a good one.
    if (!ReadsBack(state)) return false;
    return WriteFileAtomically(m_path, Serialize(state));
}

bool WriteFileAtomically(const std::wstring& path, const std::string& data) {
    const std::wstring temporary = path + L".new";
    bool ok = false;
    {
        fw::CHandle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        DWORD written = 0;
        ok = ::WriteFile(file.get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr) &&
             written == data.size() && ::FlushFileBuffers(file.get());
    }
    if (!ok) {
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    return ::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
