/*
 * Writes the printer's state as one text and reads it back. A version line and a line of switches
 * come first, then three parts with their lengths, and a checksum line closes the file. Parse goes
 * through the same layout in the same order, so a change to Text needs the matching change in
 * Parse. It checks the version before the checksum and the checksum before the contents, and
 * finally tries whether the RAM and fiscal memory can be read.
 */
#include "control/Snapshot.h"

#include <cstdio>
#include <cstring>

#include "include/BrivantPrinterControl.h"
#include "values/Widen.h"
#include "state/FiscalMemory.h"
#include "state/StateCodec.h"
#include "state/StateFile.h"

namespace {

constexpr char kMagic[] = "BrivantPrinterSnapshot ";
constexpr int kVersion = 1;
// Four characters for "end=", eight hex digits and the line end; it must agree with the format
// Text prints.
constexpr std::size_t kEndLength = 13;   // "end=XXXXXXXX\n"

// A part of the file: its name and length on a line, then its bytes as they are, then a line end.
void Part(std::string& text, const char* name, const std::string& bytes) {
    text += std::string(name) + ' ' + std::to_string(bytes.size()) + '\n' + bytes + '\n';
}

// Moves `at` past the part only on success. The length, not a search for a line end, delimits the
// bytes, so they may contain line ends themselves.
bool TakePart(const std::string& body, std::size_t& at, const char* name, std::string& bytes) {
    const std::size_t lineEnd = body.find('\n', at);
    if (lineEnd == std::string::npos) return false;
    const std::string head = body.substr(at, lineEnd - at);
    const std::string prefix = std::string(name) + ' ';
    if (head.rfind(prefix, 0) != 0) return false;
    const auto length = Number(head.substr(prefix.size()));
    // Checked against what is left after the head line before it is used as a size.
    if (!length || *length < 0 || static_cast<std::size_t>(*length) > body.size() - lineEnd - 1) return false;
    const std::size_t size = static_cast<std::size_t>(*length);
    if (lineEnd + 1 + size >= body.size() || body[lineEnd + 1 + size] != '\n') return false;
    bytes = body.substr(lineEnd + 1, size);
    // Skips the head's line end, the bytes and the line end after them. For "ini 3\nabc\n" read
    // from 0, lineEnd is 5 and size 3, so `at` becomes 10, the end of the text.
    at = lineEnd + size + 2;
    return true;
}

Refusal NotOne(const std::wstring& why) { return {VP_E_NOT_A_SNAPSHOT, L"not a snapshot of the virtual printer: " + why}; }

}  // namespace

std::string CSnapshot::Text(const SnapshotContents& c) {
    const Switches& s = c.switches;
    std::string text = kMagic + std::to_string(kVersion) + '\n';
    // Parse reads these six values by position, so their order is part of the format.
    text += "switches=" + Encode(s.paperOut) + ';' + Encode(s.coverOpen) + ';' + Encode(s.noAnswer) + ';' + Encode(s.lbsermMinus25) + ';' +
            Encode(s.lineDelayMs) + ';' + Encode(static_cast<long long>(c.clockOffsetSeconds)) + '\n';
    Part(text, "state", c.state);
    Part(text, "fiscal", c.fiscal);
    Part(text, "ini", c.ini);
    char end[24];
    // The checksum covers everything before this line, the version line included.
    std::snprintf(end, sizeof(end), "end=%08X\n", Crc32(text));
    return text + end;
}

// Fills `c` while reading, so after a refusal it may hold some of the file's values; use it only
// when the Refusal is empty.
Refusal CSnapshot::Parse(const std::string& data, SnapshotContents& c) {
    if (data.rfind(kMagic, 0) != 0) return NotOne(L"it does not start with \"BrivantPrinterSnapshot\"");
    const std::size_t firstEnd = data.find('\n');
    // sizeof counts the closing zero, so sizeof(kMagic) - 1 is where the version starts. The magic
    // is 23 characters long: for version "1" the line ends at 24 and the length is 24 - 24 + 1 =
    // 1.
    const auto version = Number(data.substr(sizeof(kMagic) - 1, firstEnd == std::string::npos ? std::string::npos : firstEnd - sizeof(kMagic) + 1));
    if (!version || *version < 1) return NotOne(L"no version on its first line");
    // Comes before the checks of the end line and checksum, so a newer file is reported as newer
    // even if the rest of its layout differs.
    if (*version > kVersion) {
        return {VP_E_NEWER_SNAPSHOT, L"a snapshot of version " + std::to_wstring(*version) + L", from a newer virtual printer: this one reads version " +
                                         std::to_wstring(kVersion)};
    }
    // The size is tested first, as the subtraction beside it would wrap around on a shorter file.
    if (data.size() < kEndLength || data.compare(data.size() - kEndLength, 4, "end=") != 0 || data.back() != '\n') {
        return NotOne(L"it is cut off");
    }
    const std::string body = data.substr(0, data.size() - kEndLength);
    char check[16];
    std::snprintf(check, sizeof(check), "%08X", Crc32(body));
    if (data.compare(data.size() - kEndLength + 4, 8, check) != 0) return NotOne(L"its check does not match: it was altered or damaged");

    std::size_t at = firstEnd + 1;
    const std::size_t switchesEnd = body.find('\n', at);
    // A missing line or prefix becomes an empty string, which the count of six below refuses. That
    // also keeps switchesEnd + 1 from being used when no line end was found.
    const std::string switchesLine = switchesEnd == std::string::npos ? std::string() : body.substr(at, switchesEnd - at);
    const auto parts = Split(switchesLine.rfind("switches=", 0) == 0 ? switchesLine.substr(9) : std::string(), ';');
    Switches& s = c.switches;
    if (parts.size() != 6 || !Decode(parts[0], s.paperOut) || !Decode(parts[1], s.coverOpen) || !Decode(parts[2], s.noAnswer) ||
        !Decode(parts[3], s.lbsermMinus25) || !Decode(parts[4], s.lineDelayMs) || !Decode(parts[5], c.clockOffsetSeconds) ||
        s.lineDelayMs < 0 || s.lineDelayMs > ini::kMaxLineDelayMs) {
        return NotOne(L"its switches cannot be read");
    }
    at = switchesEnd + 1;
    // The parts must come in this order and use up the body exactly; extra bytes after the last
    // one are refused.
    if (!TakePart(body, at, "state", c.state) || !TakePart(body, at, "fiscal", c.fiscal) || !TakePart(body, at, "ini", c.ini) ||
        at != body.size()) {
        return NotOne(L"its parts cannot be read");
    }
    // Parsed only to see that it can be read; `c` keeps the text itself. A RAM text in an older
    // format is refused as well.
    const auto state = CStateFile::Parse(c.state);
    if (!state || state->olderFormat) return NotOne(L"its RAM cannot be read");
    const CFiscalMemory::Contents memory = CFiscalMemory::Parse(c.fiscal);
    if (!memory.headerIntact) return NotOne(L"its fiscal memory has no fiscalization line");
    return {};
}
