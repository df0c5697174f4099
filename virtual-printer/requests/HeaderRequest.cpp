/*
 * Decodes a new receipt header, recording its three texts before judging the header, so that a
 * refused request still shows what came.
 */
#include "requests/HeaderRequest.h"

#include <cstring>

HeaderRequest DecodeHeader(const char* header, const char* registerNo, const char* cashier) {
    HeaderRequest request;
    request.present = true;
    request.fields.Text(header).Text(registerNo).Text(cashier);
    if (header == nullptr) {
        request.refusal = Refusal(vp::kMissingArgument, L"Nagłówek: brak");
    } else if (const std::size_t length = std::strlen(header); length > kMaxHeaderLength) {
        // strlen counts bytes, one per Windows-1250 character; a length equal to the limit still
        // passes.
        request.refusal = Refusal(vp::kTextTooLong, L"Nagłówek ma " + std::to_wstring(length) + L" znaków, oczekiwano do 500");
    } else {
        request.header = header;
    }
    return request;
}
