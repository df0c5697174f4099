#pragma once
#include "values/Refusal.h"
#include "requests/RequestFields.h"

// What every decoded record holds: its fields for the sequence, whether it came at all, and
// the first thing wrong with it.
struct DecodedRecord {
    CRequestFields fields;
    bool present = false;
    Refusal refusal;
};

// Decodes `params` with `read(params, request)` when there is a record; a missing record shows no fields.
template <typename Request, typename Params, typename Read>
Request DecodeRecord(const Params* params, Read read) {
    Request request;
    if (params == nullptr) return request;
    request.present = true;
    read(*params, request);
    return request;
}
