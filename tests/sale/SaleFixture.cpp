/*
 * Fills the sale entries of the device function table with doubles that turn their arguments into
 * strings and return whatever DeviceFake::Record gives for that function name. The doubles taking
 * a record also remember its address, which LastLineRecord and LastDepositRecord hand out.
 */
#include "sale/SaleFixture.h"

#include <cstring>

namespace {
// Shared by LBTRSLN and O_LBTRSLN, so it holds the record of whichever was called last, and null
// before the first call of a test.
const LBTRSLN_PARAMS* s_lastLine = nullptr;
const LBDEP_PARAMS* s_lastDeposit = nullptr;

std::vector<std::string> LineArguments(const LBTRSLN_PARAMS* p) {
    s_lastLine = p;
    // A zero ptu byte is recorded as "<0>", since a string holding a NUL character would be hard
    // to read in a failure message.
    return {std::to_string(p->lineNo), std::to_string(p->discountKind), TextArgument(p->name),
            ValueArgument(p->quantity), p->ptu ? std::string(1, p->ptu) : std::string("<0>"),
            ValueArgument(p->price), ValueArgument(p->gross), ValueArgument(p->discountValue)};
}

std::vector<std::string> DepositArguments(const LBDEP_PARAMS* p) {
    s_lastDeposit = p;
    // The word right after the record carries the state of the optional fields.
    std::int32_t flag = 0;
    std::memcpy(&flag, reinterpret_cast<const char*>(p) + sizeof(LBDEP_PARAMS), sizeof(flag));
    return {ValueArgument(p->amount), TextArgument(p->number), ValueArgument(p->quantity), std::to_string(flag)};
}
}  // namespace

std::string ValueArgument(const LB_VALUE& value) { return std::to_string(value.reserved) + ":" + TextArgument(value.text); }

const LBTRSLN_PARAMS* LastLineRecord() { return s_lastLine; }
const LBDEP_PARAMS* LastDepositRecord() { return s_lastDeposit; }

void SaleFixture::SetUp() {
    // These statics outlive a fixture object, so without the reset a test could see the address of
    // a record from the test before it.
    s_lastLine = nullptr;
    s_lastDeposit = nullptr;
    MainFrameFixture::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
    // checked here before the table is touched.
    if (HasFatalFailure()) return;
    DeviceFunctionTable& table = Device();
    table.LBTRSHDR = [](std::uint8_t lines) { return DeviceFake::Instance().Record("LBTRSHDR", {std::to_string(lines)}); };
    table.LBTRSLN = [](LBTRSLN_PARAMS* p) { return DeviceFake::Instance().Record("LBTRSLN", LineArguments(p)); };
    table.O_LBTRSLN = [](LBTRSLN_PARAMS* p) { return DeviceFake::Instance().Record("O_LBTRSLN", LineArguments(p)); };
    table.LBDEP_P = [](LBDEP_PARAMS* p) { return DeviceFake::Instance().Record("LBDEP_P", DepositArguments(p)); };
    table.LBDEP_M = [](LBDEP_PARAMS* p) { return DeviceFake::Instance().Record("LBDEP_M", DepositArguments(p)); };
    table.LBDEPSTR_P = [](LBDEP_PARAMS* p) { return DeviceFake::Instance().Record("LBDEPSTR_P", DepositArguments(p)); };
    table.LBDEPSTR_M = [](LBDEP_PARAMS* p) { return DeviceFake::Instance().Record("LBDEPSTR_M", DepositArguments(p)); };
}
