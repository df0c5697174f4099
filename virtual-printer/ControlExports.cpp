// The control interface's exports (BrivantPrinterControl.h): each hands its arguments to the
// virtual printer and keeps the answer for VP_GetLastError.
#include <windows.h>

#include <cstring>
#include <mutex>
#include <span>
#include <string>

#include "include/BrivantPrinterControl.h"
#include "VirtualPrinter.h"

namespace {

CVirtualPrinter& Printer() { return CVirtualPrinter::Instance(); }

// Guards both the code and the text of s_last, so that VP_GetLastError cannot read one answer's
// code with another's text.
std::mutex s_lastMutex;
Refusal s_last;

// Keeps the answer of a control call for VP_GetLastError and gives its code.
int32_t Answer(Refusal answer) {
    // Copied out before the answer is moved into s_last.
    const int32_t code = answer.code;
    std::lock_guard lock(s_lastMutex);
    s_last = std::move(answer);
    return code;
}

Refusal NullArgument(const wchar_t* name) { return {VP_E_BAD_VALUE, std::wstring(name) + L": a null pointer"}; }

}  // namespace

VP_API VP_SetFault(int32_t fault, int32_t value) { return Answer(Printer().SetFault(fault, value)); }

VP_API VP_GetFault(int32_t fault, int32_t* value) {
    if (value == nullptr) return Answer(NullArgument(L"value"));
    int read = 0;
    Refusal answer = Printer().GetFault(fault, read);
    // The caller's variable changes only on success; after a refusal it keeps its old value.
    if (!answer) *value = read;
    return Answer(std::move(answer));
}

VP_API VP_SetClockOffset(int64_t offsetSeconds) { return Answer(Printer().SetClockOffset(offsetSeconds)); }

VP_API VP_SetClock(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
    // The six numbers go on as they came; no range is tested here.
    return Answer(Printer().SetClock(DateTime{year, month, day, hour, minute, second}));
}

VP_API VP_GetClockOffset(int64_t* offsetSeconds) {
    if (offsetSeconds == nullptr) return Answer(NullArgument(L"offsetSeconds"));
    std::int64_t offset = 0;
    Refusal answer = Printer().GetClockOffset(offset);
    // As in VP_GetFault, a refusal leaves the caller's variable alone.
    if (!answer) *offsetSeconds = offset;
    return Answer(std::move(answer));
}

VP_API VP_SaveSnapshot(const wchar_t* path) {
    // An empty path gets the same answer as a null one.
    if (path == nullptr || *path == L'\0') return Answer(NullArgument(L"path"));
    return Answer(Printer().SaveSnapshot(path));
}

VP_API VP_RestoreSnapshot(const wchar_t* path) {
    if (path == nullptr || *path == L'\0') return Answer(NullArgument(L"path"));
    return Answer(Printer().RestoreSnapshot(path));
}

// Only status is required here; summary and header are passed on even when null.
VP_API VP_RestoreStatus(const VpLongStatus* status, const VpFiscalSummary* summary, const char* header) {
    if (status == nullptr) return Answer(NullArgument(L"status"));
    return Answer(Printer().RestoreStatus(*status, summary, header));
}

VP_API VP_RestoreFiscalRecords(const VpFiscalRecord* records, const uint8_t* kinds, int32_t count) {
    if (count < 0) return Answer({VP_E_BAD_VALUE, L"count " + std::to_wstring(count) + L": below zero"});
    // Null arrays are accepted with a count of 0, which gives empty spans. If both are null with a
    // higher count, the answer names records.
    if (count > 0 && (records == nullptr || kinds == nullptr)) return Answer(NullArgument(records == nullptr ? L"records" : L"kinds"));
    // The spans view the caller's arrays without copying them, so the arrays must stay valid
    // during the call.
    return Answer(Printer().RestoreFiscalRecords(std::span(records, static_cast<std::size_t>(count)),
                                                 std::span(kinds, static_cast<std::size_t>(count))));
}

// Unlike the getters above, this one writes its result whatever the answer: a mark the printer did
// not set comes back as 0.
VP_API VP_RollMark(uint64_t* mark) {
    if (mark == nullptr) return Answer(NullArgument(L"mark"));
    std::uint64_t at = 0;
    Refusal answer = Printer().RollMark(at);
    *mark = at;
    return Answer(std::move(answer));
}

// Can be called twice: first with a null text and capacity 0 to learn the length, then with a
// buffer of length + 1 characters. The roll may grow between the calls, so the second can still
// find the buffer too small.
VP_API VP_ReadRoll(uint64_t mark, wchar_t* text, int32_t capacity, int32_t* length) {
    if (length == nullptr) return Answer(NullArgument(L"length"));
    if (capacity < 0 || (text == nullptr && capacity > 0)) return Answer({VP_E_BAD_VALUE, L"text and capacity: no room described"});
    std::wstring printed;
    if (Refusal refusal = Printer().ReadRoll(mark, printed)) return Answer(std::move(refusal));
    *length = static_cast<int32_t>(printed.size());
    // The length leaves out the closing null, but the buffer needs room for it: 10 printed
    // characters take a capacity of 11. When it is too small, length is already set and text stays
    // untouched.
    if (printed.size() + 1 > static_cast<std::size_t>(capacity)) {
        return Answer({VP_E_BUFFER_TOO_SMALL, L"the roll's text needs " + std::to_wstring(printed.size() + 1) + L" characters, the buffer holds " +
                                                  std::to_wstring(capacity)});
    }
    // The extra character copied is the closing null of c_str().
    std::memcpy(text, printed.c_str(), (printed.size() + 1) * sizeof(wchar_t));
    return Answer({});
}

// Not a control call of its own: it leaves the last answer as it is.
VP_API VP_GetLastError(wchar_t* text, int32_t capacity) {
    std::lock_guard lock(s_lastMutex);
    // Without a buffer the call still returns the code.
    if (text != nullptr && capacity > 0) {
        // A long text is cut to leave room for the closing null: 30 characters into a capacity of
        // 16 keep the first 15. The capacity is above zero here, so the subtraction cannot wrap.
        const std::size_t kept = std::min(s_last.detail.size(), static_cast<std::size_t>(capacity) - 1);
        std::memcpy(text, s_last.detail.data(), kept * sizeof(wchar_t));
        text[kept] = L'\0';
    }
    return s_last.code;
}
