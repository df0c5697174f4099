#pragma once

// The mailslot where the program's snooper shows the sequences sent to the printer: the program
// creates it, device libraries (and the call tracer) write into it.
inline constexpr wchar_t kMailslotName[] = L"\\\\.\\mailslot\\BrSL_MailSlot";
