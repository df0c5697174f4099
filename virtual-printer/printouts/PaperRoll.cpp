/*
 * Lays text out in lines of at most kWidth characters and collects them until Feed passes them to
 * the sink, the tape in memory and the end of Wydruk.txt. Since reads the tape back from a mark, a
 * running position that m_tapeStart keeps valid when old text is dropped.
 */
#include "printouts/PaperRoll.h"

#include <windows.h>

#include "device/Utf8.h"
#include "framework/UniqueHandle.h"

void CPaperRoll::Line(std::wstring_view text) {
    // The body runs at least once, so an empty text still gives a blank line.
    do {
        m_lines.emplace_back(text.substr(0, kWidth));
        text.remove_prefix(std::min(text.size(), kWidth));
    } while (!text.empty());
}

void CPaperRoll::Center(std::wstring_view text) {
    if (text.size() >= kWidth) return Line(text);
    m_lines.push_back(std::wstring((kWidth - text.size()) / 2, L' ') + std::wstring(text));
}

void CPaperRoll::LeftRight(std::wstring_view left, std::wstring_view right) {
    // The extra 1 keeps a space between the two; without room for it, right gets its own line, cut
    // to kWidth.
    if (left.size() + right.size() + 1 > kWidth) {
        Line(left);
        m_lines.push_back(std::wstring(kWidth - std::min(kWidth, right.size()), L' ') + std::wstring(right.substr(0, kWidth)));
        return;
    }
    m_lines.push_back(std::wstring(left) + std::wstring(kWidth - left.size() - right.size(), L' ') + std::wstring(right));
}

void CPaperRoll::Rule(wchar_t c) { m_lines.emplace_back(kWidth, c); }

bool CPaperRoll::Feed() {
    std::wstring text;
    for (const std::wstring& line : m_lines) {
        if (m_sink) m_sink(line);
        if (m_lineDelayMs > 0) ::Sleep(static_cast<DWORD>(m_lineDelayMs));
        text += line + L"\r\n";
    }
    m_lines.clear();
    if (text.empty()) return true;
    // A long run keeps the newest megabytes: a reader marks and reads far more often than that.
    constexpr std::size_t kTapeKept = 1 << 20;
    // Done before the file is opened, so Since can return the text even when Feed returns false.
    m_tape += text;
    // Waiting for twice the kept size makes the erase rare: at 2,097,153 characters, 1,048,577 go
    // and m_tapeStart grows by as many.
    if (m_tape.size() > 2 * kTapeKept) {
        const std::size_t dropped = m_tape.size() - kTapeKept;
        m_tape.erase(0, dropped);
        m_tapeStart += dropped;
    }
    const std::string bytes = ToUtf8(text);
    fw::CHandle file(::CreateFileW(L"Wydruk.txt", FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
}


bool CPaperRoll::Since(std::uint64_t mark, std::wstring& text) const {
    // A mark whose text has been dropped fails, rather than giving a text with its beginning
    // missing.
    if (mark < m_tapeStart || mark > Mark()) return false;
    text = m_tape.substr(static_cast<std::size_t>(mark - m_tapeStart));
    return true;
}
