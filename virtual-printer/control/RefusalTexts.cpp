/*
 * Builds the wording shared by the restores' refusals, with a null text shown as null without
 * quotes.
 */
#include "control/RefusalTexts.h"

#include "device/RateLetters.h"
#include "values/Widen.h"

std::wstring Quoted(const char* text) { return text ? L"\"" + Widen(text) + L"\"" : L"null"; }

std::wstring LetterName(const char* field, std::size_t letter) {
    return Widen(field) + L" " + static_cast<wchar_t>(device::kRateLetters[letter]);
}
