// What the replay hands the library for a script line: fields left out take what the program's
// dialog sends, every bad field of a line is named at once, and a record the library fills
// starts from what the line says it held before the call. Each line is rebuilt in this process
// and handed to a table of functions that note what they got, in the tracer's form.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Arena.h"
#include "FieldDefaults.h"
#include "JsonReader.h"
#include "PreparedCall.h"
#include "RecordEncoder.h"
#include "RecordReader.h"
#include "device/DeviceFunctions.h"

namespace {

std::string g_passed;

template <class R>
int __cdecl Note(R* record) {
    g_passed = record ? CRecordReader::Json(*record) : "null";
    return 0;
}
int __cdecl NoteTexts(const char* header, const char* registerNo, const char* cashier) {
    g_passed = CRecordReader::Json(header) + "," + CRecordReader::Json(registerNo) + "," + CRecordReader::Json(cashier);
    return 0;
}
int __cdecl NoteByte(std::uint8_t lineCount) {
    g_passed = std::to_string(lineCount);
    return 0;
}
// A fiscal memory read that fails without writing, as a printer that stopped answering.
int __cdecl NoteFiscal(LBFSTRQ27_PARAMS* record, std::uint8_t* kind) {
    std::string json;
    CJsonWriter writer(json);
    CRecordReader::Write(writer, *record, *kind);
    g_passed = std::to_string(*kind) + " " + json;
    return -3;
}

DeviceFunctionTable NotingTable() {
    DeviceFunctionTable table;
    table.LBTRSLN = &Note<LBTRSLN_PARAMS>;
    table.LBTRXEND1 = &Note<LBTRXEND1_PARAMS>;
    table.LBSETPTU = &Note<LBSETPTU_PARAMS>;
    table.LBDEP_P = &Note<LBDEP_PARAMS>;
    table.LBFSKREP_R = &Note<LBFSKREP_R_PARAMS>;
    table.LBSENDCK = &Note<LBSENDCK_PARAMS>;
    table.LBSETHDR = &NoteTexts;
    table.LBTRSHDR = &NoteByte;
    table.LBFSTRQ27 = &NoteFiscal;
    return table;
}

// Rebuilds `line` and calls it; what the library got, or the refusal.
std::string Passed(const std::string& line) {
    CJsonReader json;
    std::string error;
    const JsonNode* root = json.Read(line, error);
    if (!root) return "not JSON: " + error;
    CArena arena;
    CRecordEncoder encoder(arena);
    CPreparedCall prepared;
    const JsonNode* arguments = root->Find("arguments");
    if (!CPreparedCall::Prepare(std::string(root->Find("function")->text), *arguments, encoder, arena, prepared, error))
        return "refused: " + error;
    g_passed.clear();
    prepared.Invoke(NotingTable());
    return g_passed;
}

std::string TodayYear() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return std::to_string(now.wYear % 100);
}

TEST(LeftOutFields, TakeWhatTheProgramsDialogSends) {
    struct Case {
        const char* line;
        std::string passed;   // all of it, or the part that shows the defaults
    };
    const Case cases[] = {
        // A record left out whole, and one given in part.
        {R"({"function":"LBTRSLN","arguments":{}})",
         R"({"lineNo":1,"discountKind":0,"name":"towar1","quantity":{"reserved":0,"text":"10"},"ptu":"A","price":{"reserved":0,"text":"1.20"},"gross":{"reserved":0,"text":"12"},"discountValue":{"reserved":0,"text":"0"}})"},
        {R"({"function":"LBTRSLN","arguments":{"params":{"lineNo":2,"name":"Mleko"}}})", R"({"lineNo":2,"discountKind":0,"name":"Mleko","quantity":)"},
        // Plain arguments.
        {R"({"function":"LBSETHDR","arguments":{"header":"Sklep"}})", R"("Sklep","kas1","kasjer2")"},
        {R"({"function":"LBTRSHDR","arguments":{}})", "0"},
        // Parts: switched off unless the script switches them on; a list longer than its
        // default repeats the last row, as the dialog's input fields do.
        {R"({"function":"LBTRXEND1","arguments":{"params":{"total":"5","dsp":"5"}}})",
         R"({"lineCount":0,"fixed1":0,"fixed2":1,"fixed3":0,"discountKind":0,"depositTakenCount":0,"depositReturnedCount":0,"hasSystemNumber":1,"paymentCount":2,"hasChange":0,"hasPaid":0,"paymentKinds":[1,2],"registerNo":"Kasa 1","cashier":"Kasjer 1","systemNumber":"nr1","paymentNames":["visa","czek"],"total":{"reserved":0,"text":"5"},"dsp":{"reserved":0,"text":"5"},"paymentAmounts":[{"reserved":0,"text":"10"},{"reserved":0,"text":"2"}]})"},
        {R"({"function":"LBTRXEND1","arguments":{"params":{"paymentCount":4,"hasPaid":1,"depositTakenCount":1}}})",
         R"("paymentKinds":[1,2,2,2],)"},
        {R"({"function":"LBTRXEND1","arguments":{"params":{"paymentCount":4,"hasPaid":1,"depositTakenCount":1}}})",
         R"("paymentNames":["visa","czek","czek","czek"],"depositTakenNumbers":[""],"depositTakenQuantities":[{"reserved":0,"text":""}],)"},
        {R"({"function":"LBTRXEND1","arguments":{"params":{"paymentCount":4,"hasPaid":1,"depositTakenCount":1}}})",
         R"("paid":{"reserved":0,"text":""},)"},
        // The rates, with the date the dialog takes from the printer's clock: today's here.
        {R"({"function":"LBSETPTU","arguments":{"params":{"count":6}}})",
         R"({"count":6,"dateFlag":1,"year":)" + TodayYear() + R"(,)"},
        {R"({"function":"LBSETPTU","arguments":{"params":{"count":6}}})",
         R"({"reserved":0,"text":"11.00"},{"reserved":0,"text":"100"}],"registerNo":"kas1","cashier":"kasjer2"})"},
        {R"({"function":"LBDEP_P","arguments":{"params":{"amount":"0.50"}}})",
         R"({"amount":{"reserved":0,"text":"0.50"},"number":"1","quantity":{"reserved":0,"text":"1"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string passed = Passed(c.line);
        EXPECT_NE(passed.find(c.passed), std::string::npos) << passed;
    }
}

TEST(LeftOutFields, EveryBadFieldOfALineIsNamedAtOnce) {
    struct Case {
        const char* line;
        const char* refusal;
    };
    const Case cases[] = {
        // A field without a default: the printer's count of daily records.
        {R"({"function":"LBFSKREP_R","arguments":{"params":{}}})", "refused: params.toRecord: missing"},
        {R"({"function":"LBTRSLN","arguments":{"params":{"lineNo":300,"name":5,"ptu":"AB","colour":"red"},"extra":1}})",
         "refused: extra: LBTRSLN takes no such argument; params.lineNo: 300 is not a whole number from 0 to 255; "
         "params.name: expected a text, not a number; params.ptu: expected one letter or \"\", not \"AB\"; "
         "params.colour: no such field in this record"},
        // A bad count leaves its lists unjudged: only the count is named.
        {R"({"function":"LBTRXEND1","arguments":{"params":{"paymentCount":"two","paymentNames":["a"],"total":7}}})",
         "refused: params.paymentCount: expected a number, not a text; params.total: expected {\"reserved\":0,\"text\":\"...\"} or a text, not a number"},
        // A list longer than its default and no entry to repeat.
        {R"({"function":"LBSETPTU","arguments":{"params":{"count":7,"rates":["1"]}}})",
         "refused: params.rates: holds 1 entries, but count is 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Passed(c.line), c.refusal);
    }
}

TEST(LeftOutFields, ARecordToBeFilledStartsFromWhatItHeldBeforeTheCall) {
    // The second read of a fiscal memory that failed without writing: the buffers still hold the
    // first record, and the library sees them so.
    EXPECT_EQ(Passed(R"({"function":"LBFSTRQ27","arguments":{"record":{"year":2026,"month":12,"day":15,"hour":23,"minute":59,"second":59,)"
                     R"("receipts":7,"cancellations":1,"databaseChanges":0,"cancellationTotal":"2,50","totalizerTextA":"12,00",)"
                     R"("totalizerTextB":{"note":"unreadable","address":"0x0000000000001000"}},"recordType":10}})"),
              R"(10 {"year":2026,"month":12,"day":15,"hour":23,"minute":59,"second":59,"receipts":7,"cancellations":1,"databaseChanges":0,)"
              R"("cancellationTotal":"2,50","totalizerTextA":"12,00","totalizerTextB":null,"totalizerTextC":null,"totalizerTextD":null,)"
              R"("totalizerTextE":null,"totalizerTextF":null,"totalizerTextG":null})");
    // An older trace, which logged only where the buffers were, and a script that says nothing:
    // fresh zeroed buffers.
    for (const char* line : {R"({"function":"LBFSTRQ27","arguments":{"record":{"note":"to be filled","address":"0x10"},"recordType":{"note":"to be filled","address":"0x20"}}})",
                             R"({"function":"LBFSTRQ27","arguments":{}})"}) {
        EXPECT_EQ(Passed(line), R"(0 {"year":0,"month":0,"day":0,"hour":0,"minute":0,"second":0})") << line;
    }
    EXPECT_EQ(Passed(R"({"function":"LBSENDCK","arguments":{"clock":{"year":26,"unread":[1,2,3]}}})"),
              R"({"year":26,"month":0,"day":0,"unread":[1,2,3]})");
    EXPECT_EQ(Passed(R"({"function":"LBSENDCK","arguments":{"clock":{"year":"26"}}})"), "refused: clock.year: expected a number, not a text");
}

}  // namespace

namespace {

// The names a record's field list walks, rate texts by their letters.
struct FieldNames {
    std::vector<std::string> names;
    template <class... Rest>
    void Note(std::string_view name, const Rest&...) { names.emplace_back(name); }
    template <class T>
    void Byte(std::string_view name, const T&) { Note(name); }
    template <class T>
    void Number(std::string_view name, const T&) { Note(name); }
    template <class T>
    void HexWord(std::string_view name, const T&) { Note(name); }
    template <class T>
    void Letter(std::string_view name, const T&) { Note(name); }
    template <class T>
    void Bytes(std::string_view name, const T&) { Note(name); }
    template <class T>
    void Text(std::string_view name, const T&, device::Part = {}) { Note(name); }
    template <class T>
    void Value(std::string_view name, const T&, device::Part = {}) { Note(name); }
    template <class T>
    void TextList(std::string_view name, const T&, device::Count, device::Part = {}) { Note(name); }
    template <class T>
    void ValueList(std::string_view name, const T&, device::Count, device::Part = {}) { Note(name); }
    template <class T>
    void ByteList(std::string_view name, const T&, device::Count, device::Part = {}) { Note(name); }
    template <class P, std::size_t N>
    void RateTexts(std::string_view prefix, const P (&)[N]) {
        for (std::size_t i = 0; i < N; ++i) names.push_back(device::RateFieldName(prefix, i));
    }
};

template <class R>
void ExpectDefaultsNameFieldsAndReadAsJson(const char* record) {
    SCOPED_TRACE(record);
    FieldNames fields;
    const R empty{};
    device::Visit(empty, fields);
    const CFieldDefaults& defaults = CFieldDefaults::OfRecord<R>();
    for (const device::FieldDefault& d : device::kRecordDefaults<R>) {
        EXPECT_NE(std::find(fields.names.begin(), fields.names.end(), d.field), fields.names.end()) << d.field;
        EXPECT_NE(defaults.Find(d.field), nullptr) << d.field << " = " << d.json;
        if (!d.more.empty()) {
            EXPECT_NE(defaults.More(d.field), nullptr) << d.field << " then " << d.more;
        }
    }
}

}  // namespace

TEST(LeftOutFields, EveryDefaultNamesAFieldOfItsRecordAndReadsAsJson) {
    ExpectDefaultsNameFieldsAndReadAsJson<LBSETPTU_PARAMS>("LBSETPTU_PARAMS");
    ExpectDefaultsNameFieldsAndReadAsJson<LBTRSLN_PARAMS>("LBTRSLN_PARAMS");
    ExpectDefaultsNameFieldsAndReadAsJson<LBDEP_PARAMS>("LBDEP_PARAMS");
    ExpectDefaultsNameFieldsAndReadAsJson<LBTRXEND1_PARAMS>("LBTRXEND1_PARAMS");
    ExpectDefaultsNameFieldsAndReadAsJson<O_LBTRXEND_PARAMS>("O_LBTRXEND_PARAMS");
    ExpectDefaultsNameFieldsAndReadAsJson<LBDAYREP_PARAMS>("LBDAYREP_PARAMS");
    ExpectDefaultsNameFieldsAndReadAsJson<LBFSKREP_D_PARAMS>("LBFSKREP_D_PARAMS");
    ExpectDefaultsNameFieldsAndReadAsJson<LBFSKREP_R_PARAMS>("LBFSKREP_R_PARAMS");
    ExpectDefaultsNameFieldsAndReadAsJson<LBCSHREP_PARAMS>("LBCSHREP_PARAMS");
    ExpectDefaultsNameFieldsAndReadAsJson<LBFSTRQ25_PARAMS>("LBFSTRQ25_PARAMS");
    // The plain arguments' defaults name arguments of their functions.
    for (const device::ArgumentDefaults& entry : device::kArgumentDefaults) {
        SCOPED_TRACE(std::string(entry.function));
        device::WithFunction(entry.function, [&](auto function) {
            const CFieldDefaults defaults(entry.arguments);
            for (const device::FieldDefault& d : entry.arguments) {
                EXPECT_NE(std::find(function.kArguments.begin(), function.kArguments.end(), d.field), function.kArguments.end()) << d.field;
                EXPECT_NE(defaults.Find(d.field), nullptr) << d.field;
            }
        });
    }
}
