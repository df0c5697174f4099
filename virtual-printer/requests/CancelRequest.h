#pragma once
#include <string>

#include "requests/DecodedRecord.h"

// A cancelled receipt as it came: the newer command names the register and the cashier, the
// older one names nobody.
struct CancelRequest : DecodedRecord {
    bool withTexts = false;
    bool textsMissing = false;   // the newer command without one of its texts
    std::wstring registerNo;
    std::wstring cashier;
};
CancelRequest DecodeCancel(const char* registerNo, const char* cashier);
CancelRequest DecodePlainCancel();
