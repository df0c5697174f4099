// The tracer in front of a library that notes the raw arguments it gets: every call must
// arrive unchanged and its result, records and last error must come back unchanged.
#include <gtest/gtest.h>

#include <cstdio>

#include "TracerFolder.h"
#include "device/DeviceFunctionTable.h"
#include "device/SequenceMailslot.h"

namespace {

// The result is compared with text the recording library wrote, so both sides must print a pointer
// in the same form.
std::string Raw(const void* pointer) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// Two accounts of the same calls are compared: RecordedCalls gives the raw arguments as they
// reached the library, the JSON and text logs give the decoded ones. Matching the pointer values,
// not just the contents, shows that the caller's own record was handed on and not a copy of it.
TEST(TracerForwarding, KnownCallsArriveUnchangedAndAreLoggedDecoded) {
    TracerFolder folder(L"recording");
    // "Chleb żytni" and "Kasjer Łukasz" in Windows-1250.
    const char* const name = "Chleb \xBFytni";
    // Only the last value carries a reserved number other than 0. The JSON prints the number
    // either way, while the text log shows a plain price = "2,50" but adds (reserved 7) to the
    // discount.
    LBTRSLN_PARAMS line{1, 0, name, {0, "2"}, 'A', {0, "2,50"}, {0, "5,00"}, {7, "0"}};
    const char* const header = "Sklep";
    const char* const cashier = "Kasjer \xA3ukasz";

    // The expected results are 100 plus the name's place in the binding order, counted from 0:
    // LBTRSLN is at 18 and gives 118, Port_Close is at 2 and gives 102. A call that reached the
    // wrong export would therefore show in its result.
    EXPECT_EQ(folder.Export<device::LBTRSLNFn>("LBTRSLN")(&line), 118);
    EXPECT_EQ(folder.Export<device::LBSETHDRFn>("LBSETHDR")(header, "Kasa 1", cashier), 114);
    EXPECT_EQ(folder.Export<device::LBTRSHDRFn>("LBTRSHDR")(3), 117);
    EXPECT_EQ(folder.Export<device::LBFSTRQ26Fn>("LBFSTRQ26")(-5), 151);
    EXPECT_EQ(folder.Export<device::NoArgumentFn>("Port_Close")(), 102);

    const std::string recorded = folder.RecordedCalls();
    EXPECT_TRUE(Has(recorded, "LBTRSLN(" + Raw(&line) + ");")) << recorded;
    EXPECT_TRUE(Has(recorded, "LBSETHDR(" + Raw(header) + ",")) << recorded;
    // The calls are recorded one after another without a separator beyond the semicolon, so this
    // one search also checks their order and that the negative number kept its sign.
    EXPECT_TRUE(Has(recorded, Raw(cashier) + ");LBTRSHDR(3);LBFSTRQ26(-5);Port_Close();")) << recorded;

    const std::string line1 = folder.LastJson("LBTRSLN");
    // The caller passed the single byte BF, and the log must show the letter it stands for in
    // Windows-1250, so this fails if the bytes are copied into the JSON without conversion.
    EXPECT_TRUE(Has(line1, "\"name\":\"Chleb żytni\",\"quantity\":{\"reserved\":0,\"text\":\"2\"},\"ptu\":\"A\"")) << line1;
    EXPECT_TRUE(Has(line1, "\"discountValue\":{\"reserved\":7,\"text\":\"0\"}}},\"writtenBack\":{},\"result\":118")) << line1;
    EXPECT_TRUE(Has(folder.LastJson("LBSETHDR"), "\"cashier\":\"Kasjer Łukasz\"")) << folder.LastJson("LBSETHDR");
    const std::string text = folder.NewText();
    EXPECT_TRUE(Has(text, "LBTRSLN = 118  (")) << text;
    EXPECT_TRUE(Has(text, "        name = \"Chleb żytni\"\n")) << text;
    EXPECT_TRUE(Has(text, "        price = \"2,50\"\n")) << text;
    EXPECT_TRUE(Has(text, "        discountValue = \"0\" (reserved 7)\n")) << text;
    EXPECT_TRUE(Has(text, "LBFSTRQ26 = 151  (")) << text;
}

TEST(TracerForwarding, WhatTheLibraryWritesBackReachesTheCallerAndTheLog) {
    TracerFolder folder(L"recording");
    LBSENDCK_PARAMS clock{};
    EXPECT_EQ(folder.Export<device::LBSENDCKFn>("LBSENDCK")(&clock), 142);
    // The record was zeroed before the call, so these values can only have come from the library's
    // side through the tracer.
    EXPECT_EQ(clock.year, 26);
    EXPECT_EQ(clock.day, 15);
    EXPECT_TRUE(Has(folder.LastJson("LBSENDCK"),
                    "\"writtenBack\":{\"clock\":{\"year\":26,\"month\":12,\"day\":15,\"unread\":[7,8,9]}}"))
        << folder.LastJson("LBSENDCK");

    GetStatus_CashRegister_PARAMS status{};
    EXPECT_EQ(folder.Export<device::CashRegisterStatusFn>("GetStatus_CashRegister")(&status), 109);
    EXPECT_EQ(status.statusWord, 0xBEEFu);
    // The status is logged as a JSON string in hexadecimal, padded to eight digits, not as a
    // decimal number.
    EXPECT_TRUE(Has(folder.LastJson("GetStatus_CashRegister"), "\"statusWord\":\"0x0000BEEF\""));

    std::uint8_t byte = 0;
    // A zeroed byte buffer of the record's exact size stands in for the record; only the separate
    // byte argument is checked by value, here and in the log.
    unsigned char older[sizeof(O_LBFSTRQ_PARAMS)] = {};
    EXPECT_EQ(folder.Export<device::O_LBFSTRQFn>("O_LBFSTRQ")(&byte, reinterpret_cast<O_LBFSTRQ_PARAMS*>(older)), 144);
    EXPECT_EQ(byte, 77);
    EXPECT_TRUE(Has(folder.LastJson("O_LBFSTRQ"), "\"writtenBack\":{\"byte\":77,")) << folder.LastJson("O_LBFSTRQ");

    // The fields of a fiscal record follow the kind the library reported: 11 is a change of rates.
    unsigned char reserved[kLBFSTRQ27_ReservedSize] = {};
    // Starts at 0 and is set by the library, so the kind is known only after the first call has
    // returned. The second call below begins with 11 already in it.
    std::uint8_t kind = 0;
    EXPECT_EQ(folder.Export<device::LBFSTRQ27Fn>("LBFSTRQ27")(reinterpret_cast<LBFSTRQ27_PARAMS*>(reserved), &kind), 152);
    const std::string fiscal = folder.LastJson("LBFSTRQ27");
    EXPECT_TRUE(Has(fiscal, "\"recordType\":11,\"record\":{\"year\":2026,\"month\":12,")) << fiscal;
    // A rate without a text is logged as null and keeps its name, so the list of fields does not
    // shrink with the content.
    EXPECT_TRUE(Has(fiscal, "\"rateTextA\":\"23,00\",\"rateTextB\":null")) << fiscal;
    // No field with this word may appear for kind 11, which fails if the decoder prints the fields
    // of another kind as well.
    EXPECT_FALSE(Has(fiscal, "receipts")) << fiscal;

    // The same buffers again, as a program reuses them: the arguments show what they held
    // before the call, the record read by the kind its byte held.
    EXPECT_EQ(folder.Export<device::LBFSTRQ27Fn>("LBFSTRQ27")(reinterpret_cast<LBFSTRQ27_PARAMS*>(reserved), &kind), 152);
    // LastJson is asked again because the name now has two lines in the log, and the checks below
    // concern the second call.
    const std::string again = folder.LastJson("LBFSTRQ27");
    EXPECT_TRUE(Has(again, "\"arguments\":{\"record\":{\"year\":2026,\"month\":12,\"day\":0,")) << again;
    // The long match runs from the last fields of the arguments into writtenBack, so it also fixes
    // where one part ends and the other begins, and that the kind comes first in the second part.
    EXPECT_TRUE(Has(again, "\"rateTextA\":\"23,00\",\"rateTextB\":null,\"rateTextC\":null,\"rateTextD\":null,\"rateTextE\":null,"
                           "\"rateTextF\":null,\"rateTextG\":null},\"recordType\":11},\"writtenBack\":{\"recordType\":11,"))
        << again;
    const std::string text = folder.NewText();
    // In the text log, values of a buffer that the call may overwrite are marked as read before
    // the call, which keeps them apart from the written-back ones.
    EXPECT_TRUE(Has(text, " (before the call):\n        year = 2026\n")) << text;
    EXPECT_TRUE(Has(text, "\n    recordType = 11 (before the call)\n")) << text;
}

TEST(TracerForwarding, TheCallersLastErrorPassesThroughBothWays) {
    TracerFolder folder(L"recording");
    ::SetLastError(55);
    // The recording library notes the last error it finds as a second number, hence LBSERM(3,55)
    // below. Export runs between SetLastError and the call, so the lookup must leave the last
    // error alone too.
    EXPECT_EQ(folder.Export<device::LBSERMFn>("LBSERM")(3), 116);
    // Must be read before RecordedCalls, whose file access could replace the value the library
    // set.
    EXPECT_EQ(::GetLastError(), 4242u);
    EXPECT_TRUE(Has(folder.RecordedCalls(), "LBSERM(3,55);")) << folder.RecordedCalls();
}

// The stubs know nothing of the arguments: integers and doubles, more than fit in registers,
// must all reach the library in their places, and each name must reach its own export.
TEST(TracerForwarding, UnknownNamesForwardEveryArgumentAndAreLoggedByName) {
    TracerFolder folder(L"recording");
    using Mixed = int(__cdecl*)(int, double, int, double, int, int, double);
    // The index is the name's place in the binding order, counted from 0, and must be adapted here
    // if that order changes.
    const struct {
        const char* name;
        int index;
    } kUnknown[] = {{"Port_SetBaudRate", 1}, {"Port_LoggingStop", 4}, {"GetDeviceError", 6}, {"Send_ACK", 7},
                    {"Send_NACK", 8},        {"GetStatus_Printer", 10}, {"LBSETCK", 11},     {"LBDSP", 12},
                    {"LBFEED", 15},          {"LBTRFORMPLAT", 27},    {"LBTRSCARD", 30},     {"LBSTOCARD", 31},
                    {"LBINCCSH", 32},        {"LBDECCSH", 33},        {"LBCSHSTS", 34},      {"LBLOGIN", 36},
                    {"LBLOGOUT", 37},        {"LBDBREPRS", 41},       {"LBERNRQ", 45},       {"LBIDRQ", 46},
                    {"LBSNDMD", 47},         {"LBCASREP", 48}};
    for (const auto& unknown : kUnknown) {
        const Mixed function = folder.Export<Mixed>(unknown.name);
        // Ends the test on a missing export, since the pointer is called right after.
        ASSERT_NE(function, nullptr) << unknown.name;
        ::SetLastError(31);
        const int result = function(1, 0.5, 2, 0.25, 3, 4, 0.125);
        // The summands fit the arguments weighted by place: integers 1*1, 2*2, 3*3 and 4*4,
        // doubles 0.5*10, 0.25*100 and 0.125*1000, together 185. Port_SetBaudRate must thus give
        // 100185. Swapping the last two integers would give 12 + 12 in place of 9 + 16, so
        // misplaced arguments change the result.
        EXPECT_EQ(result, unknown.index * 100000 + 1 + 4 + 9 + 16 + 5 + 25 + 125) << unknown.name;
        EXPECT_EQ(::GetLastError(), 31u) << unknown.name;
        // Not traced means only that the arguments are not decoded; the call itself must still be
        // marked as forwarded.
        EXPECT_TRUE(Has(folder.LastJson(unknown.name), "\"traced\":false,\"forwarded\":true}")) << folder.LastJson(unknown.name);
    }
    EXPECT_TRUE(Has(folder.NewText(), "LBFEED forwarded untouched (arguments unknown)\n")) << folder.NewText();
}

TEST(TracerForwarding, WithoutTheRealLibraryEveryCallAnswersTheTracersOwnCode) {
    TracerFolder folder(L"missing");
    LBTRSLN_PARAMS line{};
    EXPECT_EQ(folder.Export<device::LBTRSLNFn>("LBTRSLN")(&line), -7001);
    // LBFEED is logged without decoding and LBTRSLN with it, so both kinds of export are shown to
    // answer -7001 when there is nothing to forward to.
    EXPECT_EQ(folder.Export<device::NoArgumentFn>("LBFEED")(), -7001);
    EXPECT_TRUE(Has(folder.LastJson("LBTRSLN"), "\"forwarded\":false")) << folder.LastJson("LBTRSLN");
    EXPECT_TRUE(Has(folder.LastJson("LBFEED"), "BrivantServiceLibrary.real.dll could not be loaded"))
        << folder.LastJson("LBFEED");
    EXPECT_TRUE(Has(folder.NewText(), "tracer: started in process")) << folder.NewText();
}

TEST(TracerForwarding, AMissingExportFailsAloneAndTheOthersStillWork) {
    TracerFolder folder(L"partial");
    LBTRSLN_PARAMS line{};
    // A missing export has its own code, -7002, so a caller can tell it from a library that did
    // not load at all (-7001).
    EXPECT_EQ(folder.Export<device::LBTRSLNFn>("LBTRSLN")(&line), -7002);
    EXPECT_EQ(folder.Export<device::NoArgumentFn>("LBFEED")(), -7002);
    EXPECT_EQ(folder.Export<device::LBTRSHDRFn>("LBTRSHDR")(2), 117);
    EXPECT_TRUE(Has(folder.LastJson("LBTRSLN"), "\"failure\":\"the real library lacks LBTRSLN\""))
        << folder.LastJson("LBTRSLN");
    EXPECT_TRUE(Has(folder.LastJson("LBFEED"), "\"failure\":\"the real library lacks LBFEED\""));
    // The missing names are listed together, and not in the order in which this test called them.
    EXPECT_TRUE(Has(folder.NewText(), "missing: LBFEED LBTRSLN")) << folder.NewText();
    // Compared as a whole: neither failed call may have left a trace in the library.
    EXPECT_EQ(folder.RecordedCalls(), "LBTRSHDR(2);");
}

TEST(TracerForwarding, WithTheMailslotSwitchEachCallAlsoGoesToTheSnooper) {
    // The slot is created before the tracer is used, so that a reader exists when the first
    // message is sent. The 0 sets no limit on the message size, and 100 is the read timeout in
    // milliseconds.
    const HANDLE slot = ::CreateMailslotW(kMailslotName, 0, 100, nullptr);
    if (slot == INVALID_HANDLE_VALUE) GTEST_SKIP() << "another program holds the sequence mailslot";
    TracerFolder folder(L"mailslot");
    // Waits for one message by polling, at most 200 times 10 ms, or about two seconds. If none
    // comes it returns an empty text, so the comparison fails and the test does not hang.
    const auto next = [&] {
        std::string message;
        for (int i = 0; i < 200 && message.empty(); ++i) {
            DWORD size = MAILSLOT_NO_MESSAGE, count = 0;
            if (::GetMailslotInfo(slot, nullptr, &size, &count, nullptr) && size != MAILSLOT_NO_MESSAGE) {
                message.resize(size);
                DWORD read = 0;
                ::ReadFile(slot, message.data(), size, &read, nullptr);
                // Cuts the text to the bytes really read; a failed read leaves 0 and so an empty
                // message.
                message.resize(read);
            } else {
                ::Sleep(10);
            }
        }
        return message;
    };
    EXPECT_EQ(folder.Export<device::LBTRSHDRFn>("LBTRSHDR")(2), 117);
    const std::string first = next();
    // Searching backwards from position 0 can match only at the start. The expected text stops at
    // the bracket because what follows it is not fixed by this test.
    EXPECT_EQ(first.rfind("TRACE LBTRSHDR(lineCount=2) = 117  (", 0), 0u) << first;
    // The caller's Windows-1250 bytes reach the snooper as they came ("Łódź", and 0x81, which
    // Windows-1250 leaves undefined).
    EXPECT_EQ(folder.Export<device::LBSETHDRFn>("LBSETHDR")("\xA3\xF3" "d\x9F \x81", "Kasa 1", "Jan"), 114);
    const std::string second = next();
    ::CloseHandle(slot);
    // The literal is split after F3 because a hex escape takes in every hex digit that follows,
    // and the letter d would otherwise become part of the number.
    EXPECT_EQ(second.rfind("TRACE LBSETHDR(header=\"\xA3\xF3" "d\x9F \x81\", registerNo=\"Kasa 1\", cashier=\"Jan\") = 114  (", 0), 0u)
        << second;
}

// The records that the sale and the reports above do not send, decoded field by field.
TEST(TracerForwarding, EveryKindOfRecordIsDecodedByItsLayout) {
    TracerFolder folder(L"recording");
    LB_VALUE rates[2] = {{0, "23"}, {0, "8"}};
    // The first number is the count of rates behind the pointer; it must match the array above, as
    // the log is expected to list exactly that many.
    LBSETPTU_PARAMS ptu{2, 1, 26, 12, 15, rates, "Kasa 1", "Kasjer 1"};
    EXPECT_EQ(folder.Export<device::LBSETPTUFn>("LBSETPTU")(&ptu), 113);
    EXPECT_TRUE(Has(folder.LastJson("LBSETPTU"), "{\"count\":2,\"dateFlag\":1,\"year\":26,\"month\":12,\"day\":15,\"rates\":"
                                                 "[{\"reserved\":0,\"text\":\"23\"},{\"reserved\":0,\"text\":\"8\"}],"
                                                 "\"registerNo\":\"Kasa 1\",\"cashier\":\"Kasjer 1\"}"))
        << folder.LastJson("LBSETPTU");

    const char* lines[5] = {"linia 1", "linia 2", nullptr, nullptr, nullptr};
    O_LBTRXEND_PARAMS older{};
    // The array has five entries but the count is 2, so the log must stop after the second line
    // and not list the three nulls.
    older.lineCount = 2;
    older.fixed2 = 1;
    // Only the card is switched on. The cheque's name and amount are left at zero, and the log
    // must mark them as not used.
    older.hasCard = 1;
    older.code = "12A";
    older.lines = lines;
    older.cardName = "visa";
    older.total = {0, "12.00"};
    older.cardAmount = {0, "12.00"};
    EXPECT_EQ(folder.Export<device::O_LBTRXENDFn>("O_LBTRXEND")(&older), 126);
    const std::string olderJson = folder.LastJson("O_LBTRXEND");
    EXPECT_TRUE(Has(olderJson, "\"code\":\"12A\",\"lines\":[\"linia 1\",\"linia 2\"],\"cardName\":\"visa\",\"chequeName\":{\"note\":\"not used"))
        << olderJson;
    EXPECT_TRUE(Has(olderJson, "\"cardAmount\":{\"reserved\":0,\"text\":\"12.00\"},\"chequeAmount\":{\"note\":\"not used")) << olderJson;

    // The six date numbers are chosen so that month and day differ on both sides, which makes
    // fields decoded in the wrong order visible.
    LBFSKREP_D_PARAMS dates{26, 1, 2, 26, 3, 4, 0, "Kasa 1", "Kasjer 1"};
    EXPECT_EQ(folder.Export<device::LBFSKREP_DFn>("LBFSKREP_D")(&dates), 138);
    EXPECT_TRUE(Has(folder.LastJson("LBFSKREP_D"), "{\"fromYear\":26,\"fromMonth\":1,\"fromDay\":2,\"toYear\":26,\"toMonth\":3,"
                                                   "\"toDay\":4,\"fixed1\":0,\"registerNo\":\"Kasa 1\""));
    LBFSTRQ25_PARAMS from{0, 26, 12, 15, 10, 20, 30};
    EXPECT_EQ(folder.Export<device::LBFSTRQ25Fn>("LBFSTRQ25")(&from), 150);
    EXPECT_TRUE(Has(folder.LastJson("LBFSTRQ25"), "\"hour\":10,\"minute\":20,\"second\":30}"));
    // Here the cashier comes before the register number, the reverse of the LBSETPTU record above.
    LBCSHREP_PARAMS cashier{0, "Zmiana 1", "Kasjer 1", "Kasa 1"};
    EXPECT_EQ(folder.Export<device::LBCSHREPFn>("LBCSHREP")(&cashier), 135);
    EXPECT_TRUE(Has(folder.LastJson("LBCSHREP"), "{\"fixed1\":0,\"shift\":\"Zmiana 1\",\"cashier\":\"Kasjer 1\",\"registerNo\":\"Kasa 1\"}"));
}

TEST(TracerForwarding, ALogFolderThatCannotBeWrittenGivesWayToTheTemporaryFolder) {
    wchar_t temp[MAX_PATH + 1] = L"";
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
    // GetTempPathW returns a path that ends in a backslash, so the folder name can be appended
    // directly.
    const std::wstring log = std::wstring(temp, length) + L"BrivantCallTrace\\CallTrace.jsonl";
    ::DeleteFileW(log.c_str());   // what an earlier run left must not count
    {
        TracerFolder folder(L"fallback");
        // The unusual record number makes this call easy to recognise in a log that lies outside
        // the test's own folder.
        EXPECT_EQ(folder.Export<device::LBFSTRQ26Fn>("LBFSTRQ26")(424242), 151);
    }
    const std::string json = ReadWholeFile(log);
    // Prints only the size on failure; a size of 0 points to a log that was not written there.
    EXPECT_TRUE(Has(json, "\"arguments\":{\"recordNumber\":424242},\"writtenBack\":{},\"result\":151")) << json.size();
    EXPECT_TRUE(Has(json, "the log folder of the ini could not be written"));
}
