#include "StateFile.h"

#include <windows.h>

#include "framework/UniqueHandle.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <type_traits>
#include <vector>

namespace {

constexpr char kMagic[] = "BrivantVirtualPrinterState 1";

std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Texts keep any byte: the separators, '%' and control bytes travel as %XX.
std::string Escape(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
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
        if (i + 2 >= text.size()) return std::nullopt;
        char* end = nullptr;
        const std::string hex = text.substr(i + 1, 2);
        const long value = std::strtol(hex.c_str(), &end, 16);
        if (hex.size() != 2 || *end != '\0') return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::optional<long long> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0') return std::nullopt;
    return value;
}

std::string DateTimeField(const DateTime& when) {
    char text[40];
    std::snprintf(text, sizeof(text), "%d %d %d %d %d %d", when.year, when.month, when.day, when.hour, when.minute,
                  when.second);
    return text;
}

std::optional<DateTime> ParseDateTime(const std::string& text) {
    DateTime when;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d %d %d %d %d %d%c", &when.year, &when.month, &when.day, &when.hour, &when.minute,
                    &when.second, &tail) != 6) {
        return std::nullopt;
    }
    return when;
}

std::optional<CDecimal> ParseMicro(const std::string& text) {
    const auto value = Number(text);
    if (!value || *value < 0) return std::nullopt;
    return CDecimal::FromMicro(*value);
}

std::string ReadWholeFile(HANDLE file, bool& ok) {
    std::string data;
    char buffer[65536];
    DWORD got = 0;
    ok = true;
    while (::ReadFile(file, buffer, sizeof(buffer), &got, nullptr)) {
        if (got == 0) return data;
        data.append(buffer, got);
    }
    ok = false;
    return data;
}

}  // namespace

CStateFile::CStateFile(std::wstring path) : m_path(std::move(path)) {}

std::string CStateFile::Serialize(const PrinterState& s) {
    std::ostringstream out;
    out << kMagic << '\n';
    out << "uniqueNumber=" << Escape(s.uniqueNumber) << '\n';
    out << "fiscalization=" << DateTimeField(s.fiscalization) << '\n';
    out << "fiscalMode=" << (s.fiscalMode ? 1 : 0) << '\n';
    out << "clockOffset=" << s.clockOffsetSeconds << '\n';
    out << "header=" << Escape(s.header) << '\n';
    out << "rateCount=" << s.rateCount << '\n';
    for (const VatRate& rate : s.rates) out << "rate=" << (rate.exempt ? 1 : 0) << ';' << rate.percent.Micro() << '\n';
    out << "receiptNumber=" << s.receiptNumber << '\n';
    out << "dayReceipts=" << s.dayReceipts << '\n';
    out << "dayCancellations=" << s.dayCancellations << '\n';
    out << "dayDatabaseChanges=" << s.dayDatabaseChanges << '\n';
    out << "dayCancellationTotal=" << s.dayCancellationTotal.Micro() << '\n';
    for (const CDecimal& total : s.dayTotals) out << "dayTotal=" << total.Micro() << '\n';
    out << "cash=" << s.cash.Micro() << '\n';
    out << "ramClears=" << s.ramClears << '\n';
    out << "salesAfterClearPending=" << (s.salesAfterClearPending ? 1 : 0) << '\n';
    for (const FiscalRecord& r : s.records) {
        out << "record=" << r.kind << ';' << DateTimeField(r.when) << ';' << r.receipts << ';' << r.cancellations << ';'
            << r.databaseChanges << ';' << Escape(r.cancellationTotal);
        for (const std::string& text : r.texts) out << ';' << Escape(text);
        out << '\n';
    }
    std::string body = out.str();
    char end[24];
    std::snprintf(end, sizeof(end), "end=%08X\n", Crc32(body));
    return body + end;
}

std::optional<PrinterState> CStateFile::Parse(const std::string& text) {
    // The checksum line must close the file: a truncated or altered file fails here.
    const std::size_t endAt = text.rfind("end=");
    if (endAt == std::string::npos || endAt + 13 != text.size() || text.back() != '\n') return std::nullopt;
    const std::string body = text.substr(0, endAt);
    char expected[16];
    std::snprintf(expected, sizeof(expected), "%08X", Crc32(body));
    if (text.compare(endAt + 4, 8, expected) != 0) return std::nullopt;

    std::vector<std::string> lines = Split(body, '\n');
    if (lines.empty() || lines.front() != kMagic) return std::nullopt;
    PrinterState s;
    std::size_t rateIndex = 0;
    std::size_t totalIndex = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        bool ok = true;
        auto number = [&](auto& target) {
            const auto parsed = Number(value);
            if (!parsed) ok = false;
            else target = static_cast<std::remove_reference_t<decltype(target)>>(*parsed);
        };
        auto micro = [&](CDecimal& target) {
            const auto parsed = ParseMicro(value);
            if (!parsed) ok = false;
            else target = *parsed;
        };
        if (key == "uniqueNumber" || key == "header") {
            const auto parsed = Unescape(value);
            if (!parsed) return std::nullopt;
            (key == "header" ? s.header : s.uniqueNumber) = *parsed;
        } else if (key == "fiscalization") {
            const auto parsed = ParseDateTime(value);
            if (!parsed) return std::nullopt;
            s.fiscalization = *parsed;
        } else if (key == "fiscalMode") {
            int flag = 0;
            number(flag);
            s.fiscalMode = flag != 0;
        } else if (key == "clockOffset") {
            number(s.clockOffsetSeconds);
        } else if (key == "rateCount") {
            number(s.rateCount);
            if (s.rateCount < 1 || s.rateCount > kRateLetters) return std::nullopt;
        } else if (key == "rate") {
            const auto parts = Split(value, ';');
            if (rateIndex >= s.rates.size() || parts.size() != 2) return std::nullopt;
            const auto percent = ParseMicro(parts[1]);
            if (!percent) return std::nullopt;
            s.rates[rateIndex].exempt = parts[0] == "1";
            s.rates[rateIndex++].percent = *percent;
        } else if (key == "receiptNumber") {
            number(s.receiptNumber);
        } else if (key == "dayReceipts") {
            number(s.dayReceipts);
        } else if (key == "dayCancellations") {
            number(s.dayCancellations);
        } else if (key == "dayDatabaseChanges") {
            number(s.dayDatabaseChanges);
        } else if (key == "dayCancellationTotal") {
            micro(s.dayCancellationTotal);
        } else if (key == "dayTotal") {
            if (totalIndex >= s.dayTotals.size()) return std::nullopt;
            micro(s.dayTotals[totalIndex++]);
        } else if (key == "cash") {
            micro(s.cash);
        } else if (key == "ramClears") {
            number(s.ramClears);
        } else if (key == "salesAfterClearPending") {
            int flag = 0;
            number(flag);
            s.salesAfterClearPending = flag != 0;
        } else if (key == "record") {
            const auto parts = Split(value, ';');
            if (parts.size() != 6 + kRateLetters) return std::nullopt;
            FiscalRecord r;
            const auto kind = Number(parts[0]);
            const auto when = ParseDateTime(parts[1]);
            const auto receipts = Number(parts[2]);
            const auto cancellations = Number(parts[3]);
            const auto changes = Number(parts[4]);
            const auto cancellationTotal = Unescape(parts[5]);
            if (!kind || !when || !receipts || !cancellations || !changes || !cancellationTotal) return std::nullopt;
            r.kind = static_cast<int>(*kind);
            r.when = *when;
            r.receipts = static_cast<int>(*receipts);
            r.cancellations = static_cast<int>(*cancellations);
            r.databaseChanges = static_cast<int>(*changes);
            r.cancellationTotal = *cancellationTotal;
            for (std::size_t t = 0; t < r.texts.size(); ++t) {
                const auto textValue = Unescape(parts[6 + t]);
                if (!textValue) return std::nullopt;
                r.texts[t] = *textValue;
            }
            s.records.push_back(std::move(r));
        } else {
            return std::nullopt;
        }
        if (!ok) return std::nullopt;
    }
    if (rateIndex != s.rates.size() || totalIndex != s.dayTotals.size()) return std::nullopt;
    return s;
}

CStateFile::LoadResult CStateFile::Load() const {
    LoadResult result;
    bool readOk = false;
    std::string data;
    {
        fw::CHandle file(::CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            result.outcome = LoadOutcome::kMissing;
            return result;
        }
        data = ReadWholeFile(file.get(), readOk);
    }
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
    const std::string data = Serialize(state);
    const std::wstring temporary = m_path + L".new";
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
    return ::MoveFileExW(temporary.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
