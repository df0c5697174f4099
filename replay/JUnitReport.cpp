/*
 * Collects replay results as XML fragments and wraps them into one JUnit document on request. Each
 * recorded call goes through OpenCase, which counts it in the last suite and leaves its start tag
 * unfinished for the caller to close. Details are therefore escaped when they are recorded, while
 * Xml adds the totals and suite tags around the finished text. BeginSuite has to come before the
 * calls that belong to it, and EndSuite sets the time of whichever suite is last.
 */
#include "JUnitReport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// The length of the UTF-8 sequence at `text`, 0 when it is not one that XML may hold.
std::size_t Utf8Length(std::string_view text) {
    // Reads through unsigned char so that bytes from 0x80 up compare as positive numbers. `text`
    // must not be empty, as the first byte is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || length > text.size()) return 0;
    unsigned code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // The least code each length may carry, indexed by length, which refuses overlong forms: C0 80
    // decodes to 0, below the 0x80 that two bytes need. Surrogates, U+FFFE and U+FFFF are
    // well-formed bit patterns but no XML characters.
    static constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF) return 0;
    if (code < 0x20 && code != '\t' && code != '\n' && code != '\r') return 0;
    return length;
}

std::string CaseName(const TraceCall& call) {
    std::string name = "line " + std::to_string(call.line);
    if (!call.function.empty()) name += " " + call.function;
    return name;
}

}  // namespace

void CJUnitReport::AppendEscaped(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        switch (text[i]) {
        case '&': out += "&amp;"; ++i; continue;
        case '<': out += "&lt;"; ++i; continue;
        case '>': out += "&gt;"; ++i; continue;
        case '"': out += "&quot;"; ++i; continue;
        case '\'': out += "&apos;"; ++i; continue;
        // Line ends inside an attribute would be read back as blanks.
        case '\n': out += "&#10;"; ++i; continue;
        case '\r': out += "&#13;"; ++i; continue;
        case '\t': out += "&#9;"; ++i; continue;
        default: break;
        }
        const std::size_t length = Utf8Length(text.substr(i));
        if (length == 0) {
            // Only one byte is skipped, so reading resumes at the very next one: a text cut off
            // after E2 82 yields two replacement characters, and a good character after a bad byte
            // is kept.
            out += "\xEF\xBF\xBD";   // U+FFFD: what XML cannot hold
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
}

void CJUnitReport::BeginSuite(std::string name) { m_suites.push_back({std::move(name), {}, 0, 0, 0, 0, 0}); }

// Starts a <testcase> but leaves out the closing '>', because only the caller knows whether the
// element is empty or has children. Each caller must finish it before another case is opened.
void CJUnitReport::OpenCase(const TraceCall& call, double microseconds) {
    // A call recorded before any suite gets a default one. This comes before the reference is
    // taken, since adding a suite can move the others.
    if (m_suites.empty()) BeginSuite("replay");
    Suite& suite = m_suites.back();
    ++suite.tests;
    std::string& out = suite.cases;
    out += "    <testcase classname=\"";
    AppendEscaped(out, suite.name);
    out += "\" name=\"";
    AppendEscaped(out, CaseName(call));
    // The attribute is in seconds: 1500 microseconds become "0.001500".
    out += "\" time=\"" + Seconds(microseconds / 1e6) + "\"";
}

// A refused line still counts as a test, with time 0, besides counting as an error.
void CJUnitReport::Refused(const TraceCall& call) {
    OpenCase(call, 0);
    Suite& suite = m_suites.back();
    ++suite.errors;
    suite.cases += ">\n      <error type=\"refused\" message=\"";
    AppendEscaped(suite.cases, call.error);
    suite.cases += "\"/>\n    </testcase>\n";
}

void CJUnitReport::Skipped(const TraceCall& call, const std::string& note) {
    OpenCase(call, 0);
    Suite& suite = m_suites.back();
    ++suite.skipped;
    suite.cases += ">\n      <skipped message=\"";
    AppendEscaped(suite.cases, note);
    suite.cases += "\"/>\n    </testcase>\n";
}

void CJUnitReport::Replayed(const TraceCall& call, const std::vector<Divergence>& divergences, double microseconds) {
    OpenCase(call, microseconds);
    Suite& suite = m_suites.back();
    if (divergences.empty()) {
        // Without divergences the start tag closes itself, and the case reads as passed.
        suite.cases += "/>\n";
        return;
    }
    suite.cases += ">\n";
    for (const Divergence& d : divergences) {
        // Failures count divergences, not calls: one call with three of them adds 1 to tests and 3
        // to failures.
        ++suite.failures;
        const std::string message = d.field + ": recorded " + d.recorded + ", now " + d.now;
        suite.cases += "      <failure type=\"diverged\" message=\"";
        AppendEscaped(suite.cases, message);
        suite.cases += "\">";
        AppendEscaped(suite.cases, message);
        suite.cases += "</failure>\n";
    }
    suite.cases += "    </testcase>\n";
}

void CJUnitReport::EndSuite(double elapsedUs) {
    // Applies to the last suite only, and does nothing when there is none.
    if (!m_suites.empty()) m_suites.back().seconds = elapsedUs / 1e6;
}

std::string CJUnitReport::Xml() const {
    int tests = 0, failures = 0, errors = 0, skipped = 0;
    double seconds = 0;
    for (const Suite& s : m_suites) {
        tests += s.tests;
        failures += s.failures;
        errors += s.errors;
        skipped += s.skipped;
        seconds += s.seconds;
    }
    const auto counts = [](int t, int f, int e, int s, double time) {
        return "tests=\"" + std::to_string(t) + "\" failures=\"" + std::to_string(f) + "\" errors=\"" + std::to_string(e) +
               "\" skipped=\"" + std::to_string(s) + "\" time=\"" + Seconds(time) + "\"";
    };
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"BrivantReplay\" " +
                      counts(tests, failures, errors, skipped, seconds) + ">\n";
    for (const Suite& s : m_suites) {
        out += "  <testsuite name=\"";
        AppendEscaped(out, s.name);
        // The cases go in as they are: their texts were escaped when recorded, and escaping again
        // would turn their tags into text.
        out += "\" " + counts(s.tests, s.failures, s.errors, s.skipped, s.seconds) + ">\n" + s.cases + "  </testsuite>\n";
    }
    return out + "</testsuites>\n";
}

bool CJUnitReport::Write(const std::wstring& path) const {
    // Binary mode keeps the line ends as Xml wrote them, and an existing report is replaced.
    std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    if (!file) return false;
    const std::string xml = Xml();
    file.write(xml.data(), static_cast<std::streamsize>(xml.size()));
    return static_cast<bool>(file);
}
