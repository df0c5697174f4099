/*
 * Checks the record that the form printout command hands to LBCSHREP2, and how a refusal is
 * reported. The fixture puts its own function into the device table; this turns the record into a
 * list of strings and gives it to DeviceFake, whose answer goes back to the program. The tests
 * choose the command and then compare what the fake recorded. The strings are made during the
 * call, so nothing reads the record's pointers afterwards.
 */
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "support/MainFrameFixture.h"

namespace {

// Both members show in the text: reserved 0 with the text 3.14 gives "0:3.14".
std::string Value(const LB_VALUE& value) { return std::to_string(value.reserved) + ":" + TextArgument(value.text); }

// Everything the record says, its lists followed through their pointers while the call lasts.
std::vector<std::string> ShiftReportArguments(const LBCSHREP2_PARAMS* p) {
    std::vector<std::string> args;
    const auto* bytes = reinterpret_cast<const unsigned char*>(p);
    // The first four bytes are read by position and not by name, so a change in their order shows
    // up as well.
    for (std::size_t i = 0; i < 4; ++i) args.push_back(std::to_string(bytes[i]));
    for (int i = 0; i < p->paymentCount; ++i)
        args.push_back("payment " + std::to_string(p->paymentKinds[i]) + " " + TextArgument(p->paymentNames[i]) + " " +
                       Value(p->paymentAmounts[i]));
    for (const char* text : {p->shift, p->registerNo, p->cashier, p->timeFrom, p->timeTo}) args.push_back(TextArgument(text));
    for (const LB_VALUE* value : {&p->amount1, &p->amount2, &p->amount3, &p->amount4, &p->amount5})
        args.push_back(Value(*value));
    args.push_back("taken " + Value(p->depositTakenSum));
    for (int i = 0; i < p->depositTakenCount; ++i)
        args.push_back(TextArgument(p->depositTakenNames[i]) + " " + Value(p->depositTakenAmounts[i]));
    args.push_back("returned " + Value(p->depositReturnedSum));
    for (int i = 0; i < p->depositReturnedCount; ++i)
        args.push_back(TextArgument(p->depositReturnedNames[i]) + " " + Value(p->depositReturnedAmounts[i]));
    args.push_back(Value(p->amount6));
    // The three numbers close the record.
    static_assert(offsetof(LBCSHREP2_PARAMS, number3) + 4 == sizeof(LBCSHREP2_PARAMS));
    // The assertion above rules out padding after number3, so the last 12 bytes are three whole
    // numbers, here 777, 13 and 14.
    for (std::size_t offset = sizeof(LBCSHREP2_PARAMS) - 12; offset < sizeof(LBCSHREP2_PARAMS); offset += 4) {
        std::int32_t number = 0;
        std::memcpy(&number, bytes + offset, sizeof(number));
        args.push_back(std::to_string(number));
    }
    return args;
}

class FormPrintoutSampleTest : public MainFrameFixture {
protected:
    void SetUp() override {
        MainFrameFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked before the device table is used.
        if (HasFatalFailure()) return;
        Device().LBCSHREP2 = [](LBCSHREP2_PARAMS* p) {
            return DeviceFake::Instance().Record("LBCSHREP2", ShiftReportArguments(p));
        };
    }
    void Choose() const { Command(IDM_FORM_PRINTOUT); }
};

// The second choice must send the same record again, so no list may grow or change between calls.
// The sums agree with their lists: 1 + 2 + 3 taken is 6, and 2 + 3 returned is 5.
TEST_F(FormPrintoutSampleTest, SendsTheSampleRecordWithEveryListInPlaceEachTime) {
    const std::vector<std::string> expected{
        "3", "2", "2", "1",
        "payment 1 Karta1 0:3.14", "payment 2 Czek1 0:6.67",
        "Zmiana 1", "Kasa 1", "Kasjer 1", "02:03:04 08:01", "02:03:04 17:00",
        "0:567.89", "0:345.67", "0:543.21", "0:234.56", "0:123.45",
        "taken 0:6", "Kaucja pobr. 1 0:1", "Kaucja pobr. 2 0:2", "Kaucja pobr. 3 0:3",
        "returned 0:5", "Kaucja zwr. 1 0:2", "Kaucja zwr. 2 0:3",
        "0:12.3", "777", "13", "14"};
    Choose();
    Choose();
    const std::vector<DeviceCall> calls = DeviceFake::Instance().Calls();
    // Without this check the loop below would pass with no calls at all.
    ASSERT_EQ(calls.size(), 2u);
    for (const DeviceCall& call : calls) {
        EXPECT_EQ(call.name, "LBCSHREP2");
        EXPECT_EQ(call.args, expected);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FormPrintoutSampleTest, ARefusalIsReportedUnderTheBareFunctionName) {
    // The scripted -8 comes back through the replaced function as the library's answer, and the
    // program must follow it with one ErrorMessage call.
    DeviceFake::Instance().Script("LBCSHREP2", {-8});
    Choose();
    EXPECT_EQ(DeviceFake::Instance().Names(), (std::vector<std::string>{"LBCSHREP2", "ErrorMessage"}));
    EXPECT_EQ(DeviceFake::Instance().ErrorReports(), std::vector<std::string>{"LBCSHREP2 -8"});
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
