// The program against the tracer in front of the virtual printer: it must behave as it does
// without the tracer, and every call it makes must be in the log with its fields and results.
#include <gtest/gtest.h>

#include "TracerFolder.h"
#include "resources/resource.h"
#include "support/VirtualPrinterFixture.h"

namespace {

class TracedProgramTest : public VirtualPrinterFixture {
protected:
    // Made before SetUp starts the program, so that the start-up calls count as new.
    TracerFolder log{L"", false};

    // The JSON lines of `function`'s calls, in order.
    std::vector<std::string> Logged(const std::string& function) const {
        std::vector<std::string> calls;
        for (const std::string& line : log.NewJsonLines())
            if (line.find("\"function\":\"" + function + "\"") != std::string::npos) calls.push_back(line);
        return calls;
    }
    static int Result(const std::string& json) {
        const auto at = json.find("\"result\":");
        return at == std::string::npos ? 12345 : std::stoi(json.substr(at + 9));
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(TracedProgramTest, ASaleTheReportsAndTheStatusAreLoggedCallByCall) {
    ASSERT_NO_FATAL_FAILURE(SellReportAndReadStatus());

    // The program sees what it sees without the tracer.
    EXPECT_EQ(Results("LBTRSHDR"), std::vector<int>{0});
    EXPECT_EQ(Results("LBTRSLN"), std::vector<int>{0});
    ASSERT_EQ(ErrorReports().size(), 1u);
    EXPECT_EQ(ErrorReports()[0].rfind("LBTRXEND1 ! ", 0), 0u);
    EXPECT_TRUE(Has(PaperRoll(), "visa")) << PaperRoll();
    EXPECT_TRUE(Has(PaperRoll(), "RAPORT DOBOWY")) << PaperRoll();

    // Start-up, through the tracer.
    for (const char* function : {"Port_LoggingStart", "Port_Open", "GetStatus_CashRegister", "LBSERM"}) {
        ASSERT_FALSE(Logged(function).empty()) << function;
        EXPECT_EQ(Result(Logged(function).back()), 0) << function;
    }
    EXPECT_TRUE(Has(Logged("Port_LoggingStart")[0], "\"fileName\":\"TxRx.log\""));
    EXPECT_TRUE(Has(Logged("Port_Open").back(), "\"portName\":\"COM1\",\"baudRate\":9600"));
    EXPECT_TRUE(Has(Logged("LBSERM").back(), "\"mode\":3"));
    EXPECT_TRUE(Has(Logged("GetStatus_CashRegister").back(), "\"writtenBack\":{\"status\":{\"word0\":"));

    // The sale, with the records decoded and the printer's answers.
    ASSERT_EQ(Logged("LBTRSHDR").size(), 1u);
    EXPECT_TRUE(Has(Logged("LBTRSHDR")[0], "\"lineCount\":0}"));
    ASSERT_EQ(Logged("LBTRSLN").size(), 1u);
    EXPECT_TRUE(Has(Logged("LBTRSLN")[0], "\"name\":\"towar1\",\"quantity\":{\"reserved\":0,\"text\":\"10\"},\"ptu\":\"A\""))
        << Logged("LBTRSLN")[0];
    EXPECT_EQ(Result(Logged("LBTRSLN")[0]), 0);
    const auto ends = Logged("LBTRXEND1");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(Has(ends[0], "\"paymentKinds\":[1,2],\"registerNo\":\"Kasa 1\",\"cashier\":\"Kasjer 1\"")) << ends[0];
    EXPECT_TRUE(Has(ends[0], "\"paymentNames\":[\"visa\",\"czek\"]")) << ends[0];
    EXPECT_EQ(Result(ends[0]), 0);
    EXPECT_NE(Result(ends[1]), 0);

    // The reports and the status, with what the printer wrote back.
    EXPECT_EQ(Result(Logged("LBDAYREP").at(0)), 0);
    EXPECT_TRUE(Has(Logged("LBDAYREP")[0], "\"registerNo\":"));
    EXPECT_EQ(Result(Logged("LBFSKREP_R").at(0)), 0);
    const std::string shift = Logged("LBCSHREP2").at(0);
    EXPECT_EQ(Result(shift), 0);
    EXPECT_TRUE(Has(shift, "\"depositTakenAmounts\":[{\"reserved\":0,\"text\":\"1\"},{\"reserved\":0,\"text\":\"2\"},"
                           "{\"reserved\":0,\"text\":\"3\"}]")) << shift;
    const std::string longStatus = Logged("LBFSTRQ").back();
    EXPECT_EQ(Result(longStatus), 0);
    EXPECT_TRUE(Has(longStatus, "\"rateTextA\":\"23.00\"")) << longStatus;
    EXPECT_TRUE(Has(longStatus, "\"uniqueNumber\":\"BVP")) << longStatus;
    EXPECT_TRUE(Has(Logged("LBFSTRQ24").back(), "\"receiptTextA\":\"PTU A 23.00%\"")) << Logged("LBFSTRQ24").back();

    // The readable log says the same.
    const std::string text = log.NewText();
    EXPECT_TRUE(Has(text, "        name = \"towar1\"\n")) << text;
    EXPECT_TRUE(Has(text, "        paymentNames = [\"visa\", \"czek\"] at ")) << text;
}

}  // namespace
