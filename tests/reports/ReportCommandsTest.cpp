/*
 * Issues the report commands and checks what reaches the printer functions: which calls, in which
 * order and with which record fields. RecordReports puts recording lambdas into the device
 * function table, and the fixture sets the clock and summary answers that some commands read
 * before they ask for a report. Recorded calls and scripted results go through the one shared
 * DeviceFake instance, so the tests that loop over cases reset it before each case. Success, a
 * failing call and an empty fiscal memory are covered in turn.
 */
#include "resources/resource.h"
#include "support/StatusReadFixture.h"

namespace {

using Args = std::vector<std::string>;

std::string Number(int value) { return std::to_string(value); }

// The report records as the doubles saw them, field by field.
void RecordReports(DeviceFunctionTable& table) {
    // The position of each string matters: the tests compare whole argument lists and also cut the
    // date out by index, here items 1 to 3 behind the date flag.
    table.LBDAYREP = [](LBDAYREP_PARAMS* p) {
        return DeviceFake::Instance().Record("LBDAYREP", {Number(p->dateFlag), Number(p->year), Number(p->month),
                                                          Number(p->day), TextArgument(p->registerNo),
                                                          TextArgument(p->cashier)});
    };
    // The start date fills items 0 to 2 and the end date items 3 to 5; the clock test slices the
    // list on that basis.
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
    // Shift and cashier come before the register number here, while the other three records put
    // the register before the cashier.
    table.LBCSHREP = [](LBCSHREP_PARAMS* p) {
        return DeviceFake::Instance().Record("LBCSHREP", {Number(p->fixed1), TextArgument(p->shift),
                                                          TextArgument(p->cashier), TextArgument(p->registerNo)});
    };
}

class ReportCommandsTest : public StatusReadFixture {
protected:
    void SetUp() override {
        StatusReadFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        RecordReports(Device());
        // Year 2, month 3 and day 4 all differ, so swapped date fields show up in the comparison.
        ClockAnswer() = {2, 3, 4, {10, 11, 12}};
        // Must not be 0, or the records report would end in a message box; 57 comes back as the
        // last record of LBFSKREP_R.
        SummaryAnswer().dailyRecords = 57;
    }
};

TEST_F(ReportCommandsTest, EachCommandSendsItsSampleRecordAfterTheReadItNeeds) {
    struct Case {
        UINT command;
        // The full call sequence, with the report itself last.
        std::vector<std::string> names;
        Args sent;   // the fields of the report record, in their order
    };
    // "Aktualna data" first: "Bez daty" keeps its own record, whose date bytes stay 0.
    const Case cases[] = {
        {IDM_DAILY_REPORT_TODAY, {"LBSENDCK", "LBDAYREP"}, {"1", "2", "3", "4", "Nr1", "Kasjer1"}},
        {IDM_DAILY_REPORT, {"LBDAYREP"}, {"0", "0", "0", "0", "Nr1", "Kasjer1"}},
        {IDM_PERIODIC_REPORT_DATES, {"LBSENDCK", "LBFSKREP_D"}, {"1", "1", "1", "2", "3", "4", "1", "Nr1", "Kasjer1"}},
        {IDM_PERIODIC_REPORT_RECORDS, {"LBFSTRQ24", "LBFSKREP_R"}, {"17", "1", "57", "Nr1", "Kasjer1"}},
        {IDM_CASHIER_REPORT, {"LBCSHREP"}, {"23", "Zmiana 1", "Kasjer 1", "Kasa 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Without the reset, Names() would still hold the calls of the cases before.
        DeviceFake::Instance().Reset();
        Command(c.command);
        EXPECT_EQ(Names(), c.names);
        // The last expected name is the report, so any clock or summary read before it is left out
        // of the field comparison.
        const auto calls = DeviceFake::Instance().CallsOf(c.names.back());
        // Has to be fatal, because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, c.sent);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ReportCommandsTest, TheClockFollowsThePrinterAtEveryCommand) {
    // Two different clocks in one test show that the date is read again for each command and not
    // kept from the first one.
    for (const LBSENDCK_PARAMS clock : {LBSENDCK_PARAMS{49, 12, 31, {}}, LBSENDCK_PARAMS{99, 1, 9, {}}}) {
        ClockAnswer() = clock;
        DeviceFake::Instance().Reset();
        Command(IDM_DAILY_REPORT_TODAY);
        Command(IDM_PERIODIC_REPORT_DATES);
        const Args date{std::to_string(clock.year), std::to_string(clock.month), std::to_string(clock.day)};
        // at(0) throws when the report was not requested, which fails the test instead of reading
        // past an empty list.
        const Args daily = DeviceFake::Instance().CallsOf("LBDAYREP").at(0).args;
        const Args periodic = DeviceFake::Instance().CallsOf("LBFSKREP_D").at(0).args;
        // Skips the date flag: for the first clock the items 1 to 3 are "49", "12", "31".
        EXPECT_EQ(Args(daily.begin() + 1, daily.begin() + 4), date);
        // Skips the three start date fields, so only the end date of the period is held against
        // the clock.
        EXPECT_EQ(Args(periodic.begin() + 3, periodic.begin() + 6), date);
    }
}

TEST_F(ReportCommandsTest, AFailedCallIsReportedUnderItsBareNameAndEndsTheCommand) {
    struct Case {
        UINT command;
        const char* failing;
        int code;
        // The sequence stops at the failing call, followed by ErrorMessage: a clock read that
        // fails with -3 leaves no LBDAYREP behind it.
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {IDM_DAILY_REPORT, "LBDAYREP", -8, {"LBDAYREP", "ErrorMessage"}},
        {IDM_DAILY_REPORT_TODAY, "LBSENDCK", -3, {"LBSENDCK", "ErrorMessage"}},
        {IDM_DAILY_REPORT_TODAY, "LBDAYREP", -23, {"LBSENDCK", "LBDAYREP", "ErrorMessage"}},
        {IDM_PERIODIC_REPORT_DATES, "LBSENDCK", -3, {"LBSENDCK", "ErrorMessage"}},
        {IDM_PERIODIC_REPORT_DATES, "LBFSKREP_D", -6, {"LBSENDCK", "LBFSKREP_D", "ErrorMessage"}},
        {IDM_PERIODIC_REPORT_RECORDS, "LBFSTRQ24", -4, {"LBFSTRQ24", "ErrorMessage"}},
        {IDM_PERIODIC_REPORT_RECORDS, "LBFSKREP_R", -26, {"LBFSTRQ24", "LBFSKREP_R", "ErrorMessage"}},
        {IDM_CASHIER_REPORT, "LBCSHREP", -8, {"LBCSHREP", "ErrorMessage"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failing) + " in " + std::to_string(c.command));
        DeviceFake::Instance().Reset();
        DeviceFake::Instance().Script(c.failing, {c.code});
        Command(c.command);
        EXPECT_EQ(Names(), c.names);
        // One report per failure, made of function name and code, such as "LBSENDCK -3".
        EXPECT_EQ(ErrorReports(), Args{std::string(c.failing) + " " + std::to_string(c.code)});
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ReportCommandsTest, AnEmptyFiscalMemoryIsToldAndNoReportRequested) {
    SummaryAnswer().dailyRecords = 0;
    Command(IDM_PERIODIC_REPORT_RECORDS);
    // Neither LBFSKREP_R nor ErrorMessage may follow the summary read: zero records is an answer,
    // not a device error.
    EXPECT_EQ(Names(), Args{"LBFSTRQ24"});
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, L"W pamięci fiskalnej nie ma żadnych rekordów.\nRaport nie będzie drukowany");
    EXPECT_EQ(boxes.Boxes()[0].caption, L"Informacja...");
    EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
}

}  // namespace
