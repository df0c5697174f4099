#pragma once
#include <string>

#include "values/ErrorCodes.h"

// A command's answer: 0, or an error code with what exactly was wrong, for ErrorMessage.
struct Refusal {
    int code = vp::kOk;
    std::wstring detail;   // "Cena \"abc\"": the field, and what the printer expected when it knows

    Refusal() = default;
    Refusal(int errorCode) : code(errorCode) {}   // NOLINT: a bare code is a refusal without detail
    Refusal(int errorCode, std::wstring why) : code(errorCode), detail(std::move(why)) {}
    explicit operator bool() const { return code != vp::kOk; }
};
