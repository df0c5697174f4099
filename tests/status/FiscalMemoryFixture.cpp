/*
 * Stands in for the device library's fiscal memory functions and turns the dialog's tree and the
 * recorded calls into plain lines for comparison. Scripted records wait in a file-level queue, and
 * each successful fetch takes one from the front until an empty queue yields the end marker. SetUp
 * has to run before the reader is used, since it puts the functions into the device table.
 */
#include "status/FiscalMemoryFixture.h"

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <deque>

#include "resources/resource.h"

namespace {

std::deque<ScriptedRecord> s_records;
std::string s_texts[8];   // reused at every call, as a library's own storage may be

// A scripted failure returns before the record, the kind or the queue is touched, so the waiting
// record is still there for a later call.
int ReadRecord(LBFSTRQ27_PARAMS* record, std::uint8_t* type) {
    const int result = DeviceFake::Instance().Record("LBFSTRQ27");
    if (result != 0) return result;
    // A library fills the whole room that callers reserve, past the fields the program reads.
    std::memset(record, 0xCC, kLBFSTRQ27_ReservedSize);
    *record = LBFSTRQ27_PARAMS{};
    // An empty queue is a success with kind 25, which the reader takes as the end of the memory.
    if (s_records.empty()) {
        *type = 25;
        return 0;
    }
    // Copied, because pop_front destroys the element and a reference to it would dangle.
    const ScriptedRecord next = s_records.front();
    s_records.pop_front();
    *type = next.type;
    record->year = next.year;
    record->month = static_cast<std::uint8_t>(next.month);
    record->day = static_cast<std::uint8_t>(next.day);
    record->hour = static_cast<std::uint8_t>(next.hour);
    record->minute = static_cast<std::uint8_t>(next.minute);
    record->second = static_cast<std::uint8_t>(next.second);
    record->receipts = next.first;
    record->cancellations = next.second_;
    record->databaseChanges = next.third;
    // Text 0 goes to the cancellation total and texts 1 to 7 to totalizers 0 to 6. A text left out
    // becomes null, while one given as "" becomes a pointer to an empty string. With {"0.00"}, the
    // total is set and all seven totalizers are null.
    for (std::size_t i = 0; i < 8; ++i) {
        const bool given = i < next.texts.size();
        s_texts[i] = given ? next.texts[i] : std::string();
        const char* text = given ? s_texts[i].c_str() : nullptr;
        if (i == 0)
            record->cancellationTotal = text;
        else
            record->totalizerText[i - 1] = text;
    }
    return 0;
}

// Walks the siblings and goes into the children after each item, so lines come in display order.
// Each level adds two blanks: a record has none, "Liczniki" two and "Paragony" four. A null item
// ends the walk, which covers both leaves and an empty tree.
void Flatten(HWND tree, HTREEITEM item, int depth, std::vector<std::wstring>& lines) {
    for (; item; item = TreeView_GetNextSibling(tree, item)) {
        wchar_t text[256] = L"";
        TVITEMW data{};
        data.mask = TVIF_TEXT | TVIF_STATE | TVIF_PARAM | TVIF_IMAGE;
        data.hItem = item;
        data.pszText = text;
        data.cchTextMax = 256;
        data.stateMask = TVIS_EXPANDED;
        TreeView_GetItem(tree, &data);
        EXPECT_EQ(data.state & TVIS_EXPANDED, 0u) << "left collapsed";
        EXPECT_EQ(data.lParam, 0) << "no item data";
        lines.push_back(std::wstring(static_cast<std::size_t>(depth) * 2, L' ') + text);
        Flatten(tree, TreeView_GetChild(tree, item), depth + 1, lines);
    }
}

}  // namespace

void FiscalMemoryFixture::SetUp() {
    // The queue outlives each fixture object, so records left unread by one test would turn up in
    // the next.
    s_records.clear();
    MainFrameFixture::SetUp();
    if (HasFatalFailure()) return;
    DeviceFunctionTable& table = Device();
    table.LBFSTRQ25 = [](LBFSTRQ25_PARAMS* p) {
        return DeviceFake::Instance().Record(
            "LBFSTRQ25", {std::to_string(p->reserved), std::to_string(p->year), std::to_string(p->month),
                          std::to_string(p->day), std::to_string(p->hour), std::to_string(p->minute),
                          std::to_string(p->second)});
    };
    table.LBFSTRQ26 = [](std::int32_t number) { return DeviceFake::Instance().Record("LBFSTRQ26", {std::to_string(number)}); };
    table.LBFSTRQ27 = ReadRecord;
}

void FiscalMemoryFixture::ScriptRecords(std::vector<ScriptedRecord> records) {
    // Replaces whatever is still waiting instead of adding to it.
    s_records.assign(records.begin(), records.end());
}

void FiscalMemoryFixture::OpenReader() { ASSERT_NE(Open(IDM_FISCAL_MEMORY), nullptr); }

void FiscalMemoryFixture::SetPicker(int id, const SYSTEMTIME& time) const {
    // The message returns zero when the control refuses the time, which would leave the picker at
    // its old value.
    ASSERT_NE(::SendMessageW(Item(id), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)), 0);
}

std::vector<std::wstring> FiscalMemoryFixture::Tree() const {
    std::vector<std::wstring> lines;
    const HWND tree = Item(IDC_LBFSTRQ_RECORDS);
    Flatten(tree, TreeView_GetRoot(tree), 0, lines);
    return lines;
}

// Joins the name and the arguments with blanks, as in "LBFSTRQ26 12"; a call without arguments is
// its name alone.
std::vector<std::string> FiscalMemoryFixture::CallLines() const {
    std::vector<std::string> calls;
    for (const DeviceCall& call : DeviceFake::Instance().Calls()) {
        std::string line = call.name;
        for (const std::string& arg : call.args) line += " " + arg;
        calls.push_back(line);
    }
    return calls;
}

SYSTEMTIME Moment(int year, int month, int day, int hour, int minute, int second) {
    // Fields that are not set below, the weekday and the milliseconds, stay zero.
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    return time;
}
