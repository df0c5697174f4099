#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Divergence.h"
#include "TraceCall.h"

// The replay's results as a JUnit XML report, the form CI servers read: a test suite per
// script, a test case per call, a failure per divergence, an error per refused line and a
// skipped mark per skipped call. Everything it holds is written at once by Write.
class CJUnitReport {
public:
    // The suite that the following cases belong to, named after its script.
    void BeginSuite(std::string name);
    void Refused(const TraceCall& call);
    void Skipped(const TraceCall& call, const std::string& note);
    void Replayed(const TraceCall& call, const std::vector<Divergence>& divergences, double microseconds);
    // Closes the suite with the whole replay's time.
    void EndSuite(double elapsedUs);

    // False when the file cannot be written.
    bool Write(const std::wstring& path) const;
    std::string Xml() const;

    // `text` made safe for an XML attribute or element: markup escaped, characters XML cannot
    // hold (controls other than tab and line ends, broken UTF-8) replaced.
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    struct Suite {
        std::string name;
        std::string cases;   // the <testcase> elements, as written
        int tests = 0, failures = 0, errors = 0, skipped = 0;
        double seconds = 0;
    };
    void OpenCase(const TraceCall& call, double microseconds);

    std::vector<Suite> m_suites;
};
