/*
 * Brings both cancel commands into one CancelRequest, whose `withTexts` tells
 * CPrintouts::Cancelled whether to print the names.
 */
#include "requests/CancelRequest.h"
#include "device/Cp1250.h"

CancelRequest DecodeCancel(const char* registerNo, const char* cashier) {
    CancelRequest request;
    request.present = true;
    request.withTexts = true;
    request.fields.Text(registerNo).Text(cashier);
    // Tested on the pointers themselves, so an empty text counts as given.
    request.textsMissing = registerNo == nullptr || cashier == nullptr;
    request.registerNo = FromCp1250Pointer(registerNo);
    request.cashier = FromCp1250Pointer(cashier);
    return request;
}

CancelRequest DecodePlainCancel() {
    CancelRequest request;
    request.present = true;
    return request;
}
