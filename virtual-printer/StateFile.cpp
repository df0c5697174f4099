/*
 * Keeps the printer's state in a text file of key=value lines, closed by a checksum over all that
 * precedes it. One table of keys drives both directions: saving walks it to write the values, and
 * loading looks each line up in it. Encode and Decode overloads turn field types into text and
 * back, and must stay in step for each type. Loading accepts a file whole or sets it aside, and
 * saving replaces the old file only once the new one is completely written.
 */
#include "StateFile.h"

#include <windows.h>

#include "framework/UniqueHandle.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <functional>
#include <vector>

namespace {

// Parse compares the first line with this exactly, so changing it makes Load set existing files
// aside as damaged.
constexpr char kMagic[] = "BrivantVirtualPrinterState 1";

// The usual reflected CRC-32, one bit at a time, with the register inverted at the start and at
// the end.
std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : data) {
        crc ^= byte;
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when the bit shifted out was 1.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Texts keep any byte: the separators, '%' and control bytes travel as %XX.
std::string Escape(const std::string& text) {
    std::string out;
    // Read as unsigned, since a negative char would fail the range test and print as more than two
    // hex digits.
    for (const unsigned char c : text) {
        // Line breaks fall under the control bytes, so a value can never run on to a second line.
        // "A;B=5%" becomes "A%3BB%3D5%25".
        if (c < 0x20 || c == '%' || c == ';' || c == '=' || c >= 0x7F) {
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two characters must follow the '%': a text ending in "%4" is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        char* end = nullptr;
        const std::string hex = text.substr(i + 1, 2);
        const long value = std::strtol(hex.c_str(), &end, 16);
        // Fails when strtol stops early, as it does at the G of "%4G".
        if (hex.size() != 2 || *end != '\0') return std::nullopt;
        out += static_cast<char>(value);
        // The loop's own step passes the third character of the escape.
        i += 2;
    }
    return out;
}

// Keeps empty parts, so the result has one part more than there are separators: "a;;b" gives
// three, and an empty text gives one empty part. The record decoders rely on this to count fields.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // When no separator is left the count is far too large, and substr cuts it at the end of
        // the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The whole text must be a decimal number: an empty one or "12x" gives no value.
std::optional<long long> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0') return std::nullopt;
    return value;
}

// Spaces part the numbers because a FiscalRecord puts this text between semicolons.
std::string DateTimeField(const DateTime& when) {
    char text[40];
    std::snprintf(text, sizeof(text), "%d %d %d %d %d %d", when.year, when.month, when.day, when.hour, when.minute,
                  when.second);
    return text;
}

std::optional<DateTime> ParseDateTime(const std::string& text) {
    DateTime when;
    char tail = 0;
    // Exactly six conversions must succeed; a seventh means something follows the seconds.
    if (std::sscanf(text.c_str(), "%d %d %d %d %d %d%c", &when.year, &when.month, &when.day, &when.hour, &when.minute,
                    &when.second, &tail) != 6) {
        return std::nullopt;
    }
    return when;
}

std::optional<CDecimal> ParseMicro(const std::string& text) {
    // Amounts are stored as the integer from Micro(), so no decimal separator or rounding comes
    // between saving and loading. A negative one is refused.
    const auto value = Number(text);
    if (!value || *value < 0) return std::nullopt;
    return CDecimal::FromMicro(*value);
}

// One codec per kind of value: the same pair writes and reads it.
std::string Encode(long long value) { return std::to_string(value); }
std::string Encode(int value) { return std::to_string(value); }
// A string literal passed to Encode would choose this overload, as a pointer converts to bool
// before it converts to std::string; wrap it in std::string first.
std::string Encode(bool value) { return value ? "1" : "0"; }
std::string Encode(const CDecimal& value) { return std::to_string(value.Micro()); }
std::string Encode(const std::string& text) { return Escape(text); }
std::string Encode(const DateTime& when) { return DateTimeField(when); }
std::string Encode(const VatRate& rate) { return Encode(rate.exempt) + ';' + Encode(rate.percent); }
// The semicolons are added after each text is escaped, so one inside a text cannot shift the
// fields when Decode splits the line.
std::string Encode(const FiscalRecord& r) {
    std::string line = std::to_string(r.kind) + ';' + DateTimeField(r.when) + ';' + std::to_string(r.receipts) + ';' +
                       std::to_string(r.cancellations) + ';' + std::to_string(r.databaseChanges) + ';' + Escape(r.cancellationTotal);
    for (const std::string& text : r.texts) line += ';' + Escape(text);
    return line;
}

// Serves the integer fields; the overloads below are preferred for their exact types. `out` is
// left alone when the text is not a number.
template <typename Integer>
bool Decode(const std::string& text, Integer& out) {
    const auto value = Number(text);
    if (value) out = static_cast<Integer>(*value);
    return value.has_value();
}
bool Decode(const std::string& text, bool& out) {
    int flag = 0;
    // The int variable leads to the template above; passing the bool itself would call this
    // function again.
    if (!Decode(text, flag)) return false;
    out = flag != 0;
    return true;
}
bool Decode(const std::string& text, CDecimal& out) {
    const auto value = ParseMicro(text);
    if (value) out = *value;
    return value.has_value();
}
bool Decode(const std::string& text, std::string& out) {
    auto value = Unescape(text);
    if (value) out = std::move(*value);
    return value.has_value();
}
bool Decode(const std::string& text, DateTime& out) {
    const auto value = ParseDateTime(text);
    if (value) out = *value;
    return value.has_value();
}
// The two parts are the exempt flag and the percentage, in the order Encode writes them; only "1"
// counts as exempt.
bool Decode(const std::string& text, VatRate& out) {
    const auto parts = Split(text, ';');
    if (parts.size() != 2 || !Decode(parts[1], out.percent)) return false;
    out.exempt = parts[0] == "1";
    return true;
}
bool Decode(const std::string& text, FiscalRecord& r) {
    const auto parts = Split(text, ';');
    // Six fixed fields come first and then one text for each rate letter, so changing kRateLetters
    // makes stored records unreadable.
    if (parts.size() != 6 + kRateLetters) return false;
    if (!Decode(parts[0], r.kind) || !Decode(parts[1], r.when) || !Decode(parts[2], r.receipts) ||
        !Decode(parts[3], r.cancellations) || !Decode(parts[4], r.databaseChanges) || !Decode(parts[5], r.cancellationTotal)) {
        return false;
    }
    for (std::size_t t = 0; t < r.texts.size(); ++t) {
        if (!Decode(parts[6 + t], r.texts[t])) return false;
    }
    return true;
}

// One key of the file and the field of the state behind it; the table below serves both the
// writer and the reader, so that the two can never disagree.
struct StateKey {
    // Parse cuts a line at its first '=', so a name must not contain one.
    const char* name;
    std::function<void(const PrinterState&, std::vector<std::string>&)> write;   // each line's value, in order
    std::function<bool(PrinterState&, const std::string&, std::size_t)> read;     // the n-th line of the key
    std::function<bool(std::size_t)> complete;                                   // whether n lines make it whole
};

template <typename Field>
StateKey One(const char* name, Field PrinterState::*member) {
    // A missing key still counts as complete and leaves the field at its default, so a file saved
    // before a key was added still loads. If the key is repeated, the last line wins.
    return {name, [member](const PrinterState& s, std::vector<std::string>& out) { out.push_back(Encode(s.*member)); },
            [member](PrinterState& s, const std::string& value, std::size_t) { return Decode(value, s.*member); },
            [](std::size_t) { return true; }};
}

// A key written once for each entry of a fixed array: the file must hold every one.
template <typename Entry, std::size_t N>
StateKey Each(const char* name, std::array<Entry, N> PrinterState::*member) {
    return {name, [member](const PrinterState& s, std::vector<std::string>& out) { for (const Entry& e : s.*member) out.push_back(Encode(e)); },
            [member](PrinterState& s, const std::string& value, std::size_t n) { return n < N && Decode(value, (s.*member)[n]); },
            [](std::size_t n) { return n == N; }};
}

// A key written once for each entry of a list, as many as there are.
template <typename Entry>
StateKey List(const char* name, std::vector<Entry> PrinterState::*member) {
    return {name, [member](const PrinterState& s, std::vector<std::string>& out) { for (const Entry& e : s.*member) out.push_back(Encode(e)); },
            [member](PrinterState& s, const std::string& value, std::size_t) {
                // Decoded into a local entry first, so a bad line adds nothing to the list.
                Entry entry;
                if (!Decode(value, entry)) return false;
                (s.*member).push_back(std::move(entry));
                return true;
            },
            [](std::size_t) { return true; }};
}

// The table's order sets the order of writing, while reading takes keys in any order; only
// repeated lines of one key depend on their sequence. Renaming a key makes older files fail as
// holding an unknown one. A new field needs a line here to be saved at all.
const std::vector<StateKey>& Keys() {
    static const std::vector<StateKey> keys = {
        One("uniqueNumber", &PrinterState::uniqueNumber),
        One("fiscalization", &PrinterState::fiscalization),
        One("fiscalMode", &PrinterState::fiscalMode),
        One("clockOffset", &PrinterState::clockOffsetSeconds),
        One("header", &PrinterState::header),
        One("rateCount", &PrinterState::rateCount),
        Each("rate", &PrinterState::rates),
        One("receiptNumber", &PrinterState::receiptNumber),
        One("dayReceipts", &PrinterState::dayReceipts),
        One("dayCancellations", &PrinterState::dayCancellations),
        One("dayDatabaseChanges", &PrinterState::dayDatabaseChanges),
        One("dayCancellationTotal", &PrinterState::dayCancellationTotal),
        Each("dayTotal", &PrinterState::dayTotals),
        One("cash", &PrinterState::cash),
        One("ramClears", &PrinterState::ramClears),
        One("salesAfterClearPending", &PrinterState::salesAfterClearPending),
        List("record", &PrinterState::records),
    };
    return keys;
}

std::string ReadWholeFile(HANDLE file, bool& ok) {
    std::string data;
    char buffer[65536];
    DWORD got = 0;
    ok = true;
    // ReadFile reports the end of a file as a success with zero bytes, so that is the only way out
    // with `ok` still true; a failed call ends the loop and clears it.
    while (::ReadFile(file, buffer, sizeof(buffer), &got, nullptr)) {
        if (got == 0) return data;
        data.append(buffer, got);
    }
    ok = false;
    return data;
}

}  // namespace

CStateFile::CStateFile(std::wstring path) : m_path(std::move(path)) {}

std::string CStateFile::Serialize(const PrinterState& state) {
    std::string body = std::string(kMagic) + '\n';
    for (const StateKey& key : Keys()) {
        std::vector<std::string> values;
        key.write(state, values);
        for (const std::string& value : values) body += std::string(key.name) + '=' + value + '\n';
    }
    char end[24];
    // Always 13 characters: "end=", eight hex digits and the line break. Parse counts on this
    // length, and the checksum covers the body including its last line break.
    std::snprintf(end, sizeof(end), "end=%08X\n", Crc32(body));
    return body + end;
}

std::optional<PrinterState> CStateFile::Parse(const std::string& text) {
    // The checksum line must close the file: a truncated or altered file fails here.
    const std::size_t endAt = text.rfind("end=");
    // Escape turns '=' into %3D, so a stored text cannot pass for this line.
    if (endAt == std::string::npos || endAt + 13 != text.size() || text.back() != '\n') return std::nullopt;
    const std::string body = text.substr(0, endAt);
    char expected[16];
    // Compared as text, so the digits must be in upper case, as Serialize writes them.
    std::snprintf(expected, sizeof(expected), "%08X", Crc32(body));
    if (text.compare(endAt + 4, 8, expected) != 0) return std::nullopt;

    std::vector<std::string> lines = Split(body, '\n');
    if (lines.empty() || lines.front() != kMagic) return std::nullopt;
    PrinterState state;
    // Counts the lines met for each key; the count before a line is its index, so the third "rate"
    // line fills rates[2].
    std::vector<std::size_t> seen(Keys().size(), 0);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The body ends in a line break, so Split always leaves an empty last part.
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const std::string name = line.substr(0, eq);
        std::size_t k = 0;
        while (k < Keys().size() && name != Keys()[k].name) ++k;
        // The name is tested first, so an unknown key never reaches the table or the counters.
        if (k == Keys().size() || !Keys()[k].read(state, line.substr(eq + 1), seen[k]++)) return std::nullopt;
    }
    // Only after the last line is it known whether an array key came as many times as it has
    // entries.
    for (std::size_t k = 0; k < Keys().size(); ++k) {
        if (!Keys()[k].complete(seen[k])) return std::nullopt;
    }
    // The rate count limits the letters CReceipt::AddLine accepts, so a value beyond the array
    // must not get in, even with a correct checksum.
    if (state.rateCount < 1 || state.rateCount > kRateLetters) return std::nullopt;
    return state;
}

CStateFile::LoadResult CStateFile::Load() const {
    LoadResult result;
    bool readOk = false;
    std::string data;
    {
        // The inner block closes the file before the renaming below: the handle does not share
        // deletion, so the move would fail while it is open.
        fw::CHandle file(::CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            result.outcome = LoadOutcome::kMissing;
            return result;
        }
        data = ReadWholeFile(file.get(), readOk);
    }
    // A file that cannot be read through and one that does not parse are treated alike, and both
    // go on to be set aside.
    if (readOk) {
        if (auto parsed = Parse(data)) {
            result.outcome = LoadOutcome::kLoaded;
            result.state = std::move(*parsed);
            return result;
        }
    }
    // Keep the damaged file for whoever wants to look at it, under the first free name.
    for (int n = 1; n < 1000; ++n) {
        const std::wstring aside = m_path + L".damaged-" + std::to_wstring(n);
        // Without the replace flag an existing file is never overwritten: if .damaged-1 is taken
        // the move fails and the loop tries .damaged-2.
        if (::MoveFileExW(m_path.c_str(), aside.c_str(), MOVEFILE_WRITE_THROUGH)) {
            result.setAsideAs = aside;
            break;
        }
        // Another error would come back for every name, so trying further is pointless.
        if (::GetLastError() != ERROR_ALREADY_EXISTS && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    // The outcome is the same when no rename succeeded; setAsideAs then stays empty.
    result.outcome = LoadOutcome::kSetAside;
    return result;
}

bool CStateFile::Save(const PrinterState& state) const {
    const std::string data = Serialize(state);
    // Beside the real file, so the final move is a rename within one folder.
    const std::wstring temporary = m_path + L".new";
    bool ok = false;
    {
        fw::CHandle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        DWORD written = 0;
        // Flushed before the rename; otherwise a power cut could leave the real name on a file
        // whose data never reached the disk.
        ok = ::WriteFile(file.get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr) &&
             written == data.size() && ::FlushFileBuffers(file.get());
    }
    if (!ok) {
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    // If the move fails the old state file still stands, and the next Save overwrites the leftover
    // .new file.
    return ::MoveFileExW(temporary.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
