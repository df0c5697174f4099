/*
 * Builds a main window whose device functions are replaced by recording doubles, so tests can
 * choose what the printer answers and see what was sent to it. The answers are static data that
 * tests change through the accessors; SetUp clears them and fills the function table, and the
 * doubles copy them out when a call succeeds. They are static because the doubles are free
 * functions and lambdas without captures, which have no fixture object to reach.
 */
#include "reports/ReportsFixture.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "app/MainFrame.h"
#include "support/MessagePump.h"

namespace {

LBFSTRQ_PARAMS s_statusAnswer{};
LBFSTRQ24_PARAMS s_summaryAnswer{};
LBSENDCK_PARAMS s_clockAnswer{};

// Texts the doubles handed out: valid until the next call of the same function.
std::array<std::string, 16> s_statusTexts;
// One slot per text pointer of the summary, so that handing out one text does not overwrite
// another.
std::array<std::string, 7> s_summaryTexts;

// Copies the text into the double's own storage, so the caller never holds the test's pointer; a
// null text stays null.
const char* HandOut(std::string& storage, const char* text) {
    if (!text) return nullptr;
    storage = text;
    return storage.c_str();
}

// Overwrites the characters in place and keeps the length, so a pointer kept from the last good
// read now shows "#####" where it showed "23.00". Code that still uses old texts after a failed
// read is caught that way.
template <std::size_t N>
void Spoil(std::array<std::string, N>& texts) {
    for (std::string& text : texts) std::fill(text.begin(), text.end(), '#');
}

// Writes the whole reserved size, as the library may.
template <class Params>
void WriteReserved(Params* target, const Params& answer, std::size_t reservedSize) {
    // The bytes behind the structure get a pattern, so a caller that passes a bare structure
    // instead of the reserved size has its neighbouring memory overwritten. reservedSize must be
    // at least sizeof(Params), since the difference is unsigned.
    std::memset(reinterpret_cast<unsigned char*>(target) + sizeof(Params), 0xEE, reservedSize - sizeof(Params));
    std::memcpy(target, &answer, sizeof(Params));
}

int ReadStatus(LBFSTRQ_PARAMS* status) {
    const int result = DeviceFake::Instance().Record("LBFSTRQ");
    if (result != 0) {
        Spoil(s_statusTexts);
        return result;
    }
    // Works on a copy, so the pointers set by the test stay in s_statusAnswer for the next read.
    LBFSTRQ_PARAMS answer = s_statusAnswer;
    // The 16 slots are shared out as 0 to 6 for rates, 7 to 13 for totalizers, 14 for cash and 15
    // for the unique number.
    for (std::size_t i = 0; i < 7; ++i) {
        answer.rateText[i] = HandOut(s_statusTexts[i], s_statusAnswer.rateText[i]);
        answer.totalizerText[i] = HandOut(s_statusTexts[7 + i], s_statusAnswer.totalizerText[i]);
    }
    answer.cash = HandOut(s_statusTexts[14], s_statusAnswer.cash);
    answer.uniqueNumber = HandOut(s_statusTexts[15], s_statusAnswer.uniqueNumber);
    WriteReserved(status, answer, kLBFSTRQ_ReservedSize);
    return result;
}

int ReadSummary(LBFSTRQ24_PARAMS* summary) {
    const int result = DeviceFake::Instance().Record("LBFSTRQ24");
    if (result != 0) {
        Spoil(s_summaryTexts);
        return result;
    }
    LBFSTRQ24_PARAMS answer = s_summaryAnswer;
    for (std::size_t i = 0; i < 7; ++i) answer.receiptText[i] = HandOut(s_summaryTexts[i], s_summaryAnswer.receiptText[i]);
    WriteReserved(summary, answer, kLBFSTRQ24_ReservedSize);
    return result;
}

std::string Number(int value) { return std::to_string(value); }

}  // namespace

LBFSTRQ_PARAMS& ReportsFixture::StatusAnswer() { return s_statusAnswer; }
LBFSTRQ24_PARAMS& ReportsFixture::SummaryAnswer() { return s_summaryAnswer; }
LBSENDCK_PARAMS& ReportsFixture::ClockAnswer() { return s_clockAnswer; }

void ReportsFixture::SetUp() {
    DeviceFake::Instance().Reset();
    // The answers outlive the fixture object, so values set by one test would otherwise reach the
    // next.
    s_statusAnswer = {};
    s_summaryAnswer = {};
    s_clockAnswer = {};
    // On failure SetUp ends here with m_frame still null, and gtest runs TearDown all the same.
    ASSERT_TRUE(m_app.CreateMainFrame());
    DeviceFunctionTable& table = m_app.m_deviceFunctions;
    DeviceFake::Instance().InstallStartupFunctions(table);
    // Assigned after InstallStartupFunctions, so these entries are the ones that stay in the
    // table.
    table.LBFSTRQ = ReadStatus;
    table.LBFSTRQ24 = ReadSummary;
    table.LBSENDCK = [](LBSENDCK_PARAMS* clock) {
        const int result = DeviceFake::Instance().Record("LBSENDCK");
        if (result == 0) *clock = s_clockAnswer;
        return result;
    };
    table.LBDAYREP = [](LBDAYREP_PARAMS* p) {
        return DeviceFake::Instance().Record("LBDAYREP", {Number(p->dateFlag), Number(p->year), Number(p->month),
                                                          Number(p->day), TextArgument(p->registerNo),
                                                          TextArgument(p->cashier)});
    };
    table.LBFSKREP_D = [](LBFSKREP_D_PARAMS* p) {
        return DeviceFake::Instance().Record(
            "LBFSKREP_D", {Number(p->fromYear), Number(p->fromMonth), Number(p->fromDay), Number(p->toYear),
                           Number(p->toMonth), Number(p->toDay), Number(p->fixed1), TextArgument(p->registerNo),
                           TextArgument(p->cashier)});
    };
    table.LBFSKREP_R = [](LBFSKREP_R_PARAMS* p) {
        return DeviceFake::Instance().Record("LBFSKREP_R", {Number(p->fixed1), Number(p->fromRecord),
                                                            Number(p->toRecord), TextArgument(p->registerNo),
                                                            TextArgument(p->cashier)});
    };
    table.LBCSHREP = [](LBCSHREP_PARAMS* p) {
        return DeviceFake::Instance().Record("LBCSHREP", {Number(p->fixed1), TextArgument(p->shift),
                                                          TextArgument(p->cashier), TextArgument(p->registerNo)});
    };
    m_app.m_bNewCommandSet = 1;
    // Command sends to this window with SendMessageW, which returns only after the message was
    // handled, so the recorded calls can be checked straight afterwards.
    m_frame = m_app.MainWindow()->Hwnd();
}

void ReportsFixture::TearDown() { CloseMainWindow(m_frame); }
