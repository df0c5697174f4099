/*
 * Stands in for the device's status, summary and clock reads. A test sets the answers through the
 * accessors; the doubles copy them out, with the texts placed in storage they own. That storage is
 * overwritten by the next success and spoiled by a failure, so code that keeps a returned pointer
 * instead of copying the text shows wrong values in a test.
 */
#include "support/StatusReadFixture.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "support/DeviceFake.h"

namespace {

LBFSTRQ_PARAMS s_statusAnswer{};
LBFSTRQ24_PARAMS s_summaryAnswer{};
LBSENDCK_PARAMS s_clockAnswer{};

// Texts the doubles handed out: valid until the next call of the same function.
std::array<std::string, 16> s_statusTexts;
std::array<std::string, 7> s_summaryTexts;

// A null stays null, so a test can also script a missing text.
const char* HandOut(std::string& storage, const char* text) {
    if (!text) return nullptr;
    storage = text;
    return storage.c_str();
}

template <std::size_t N>
void Spoil(std::array<std::string, N>& texts) {
    // Overwrites in place and keeps the length, so an old pointer now reads as a row of '#'.
    for (std::string& text : texts) std::fill(text.begin(), text.end(), '#');
}

// Writes the whole reserved size, as the library may.
template <class Params>
void WriteReserved(Params* target, const Params& answer, std::size_t reservedSize) {
    // Fills the bytes behind the record with 0xEE, so a caller that sets aside just the record's
    // own size has its neighbouring memory overwritten. The reserved size must not be below the
    // record's size, or the subtraction wraps round.
    std::memset(reinterpret_cast<unsigned char*>(target) + sizeof(Params), 0xEE, reservedSize - sizeof(Params));
    std::memcpy(target, &answer, sizeof(Params));
}

int ReadStatus(LBFSTRQ_PARAMS* status) {
    const int result = DeviceFake::Instance().Record("LBFSTRQ");
    if (result != 0) {
        Spoil(s_statusTexts);
        return result;
    }
    LBFSTRQ_PARAMS answer = s_statusAnswer;
    for (std::size_t i = 0; i < 7; ++i) {
        answer.rateText[i] = HandOut(s_statusTexts[i], s_statusAnswer.rateText[i]);
        // Slots 0 to 6 hold the rates, 7 to 13 the totalizers, then 14 and 15 the two single
        // texts, so no text overwrites another within a call.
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

}  // namespace

LBFSTRQ_PARAMS& StatusReadFixture::StatusAnswer() { return s_statusAnswer; }
LBFSTRQ24_PARAMS& StatusReadFixture::SummaryAnswer() { return s_summaryAnswer; }
LBSENDCK_PARAMS& StatusReadFixture::ClockAnswer() { return s_clockAnswer; }

void StatusReadFixture::SetUp() {
    // Has to run first: it installs its own plain LBFSTRQ double, which is replaced below.
    MainFrameFixture::SetUp();
    // A failed assertion in the base leaves just the base's SetUp, so it has to be checked here.
    if (HasFatalFailure()) return;
    s_statusAnswer = {};
    s_summaryAnswer = {};
    s_clockAnswer = {};
    DeviceFunctionTable& table = Device();
    table.LBFSTRQ = ReadStatus;
    table.LBFSTRQ24 = ReadSummary;
    table.LBSENDCK = [](LBSENDCK_PARAMS* clock) {
        const int result = DeviceFake::Instance().Record("LBSENDCK");
        // On failure the caller's record keeps what it held before.
        if (result == 0) *clock = s_clockAnswer;
        return result;
    };
}
