#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the printer prints, laid out as a 40-column roll and appended to Wydruk.txt in the
// working folder (UTF-8), so that an operator sees what would come out of the printer.
class CPaperRoll {
public:
    static constexpr std::size_t kWidth = 40;

    void Line(std::wstring_view text);                            // wraps at the roll's width
    void Center(std::wstring_view text);
    void LeftRight(std::wstring_view left, std::wstring_view right);
    void Rule(wchar_t c = L'-');
    // Appends what was laid out to the roll file and starts afresh.
    bool Feed();
    const std::vector<std::wstring>& Lines() const { return m_lines; }
    // A slow printer: each line fed takes this long. The lines also go to `sink` as they print
    // (the panel, which stands above the printouts and so is handed in).
    void SetLineDelay(int milliseconds) { m_lineDelayMs = milliseconds; }
    void SetLineSink(std::function<void(const std::wstring&)> sink) { m_sink = std::move(sink); }
    // Where the roll stands: the characters fed since the library was loaded.
    std::uint64_t Mark() const { return m_tapeStart + m_tape.size(); }
    std::uint64_t FirstKept() const { return m_tapeStart; }
    // The text fed since `mark`; false for a mark beyond the roll's end or older than the text kept.
    bool Since(std::uint64_t mark, std::wstring& text) const;

private:
    std::vector<std::wstring> m_lines;
    int m_lineDelayMs = 0;
    std::function<void(const std::wstring&)> m_sink;
    std::wstring m_tape;             // the newest text fed, for readers of the roll
    std::uint64_t m_tapeStart = 0;   // the mark of its first character
};
