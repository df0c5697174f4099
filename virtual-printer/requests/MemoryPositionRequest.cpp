/*
 * Decodes the moment from which to read the fiscal memory, turning the record's short year into a
 * full one and refusing a date or time that does not exist.
 */
#include "requests/MemoryPositionRequest.h"
#include "device/CenturyYear.h"

MemoryPositionRequest DecodeMemoryPosition(const LBFSTRQ25_PARAMS* params) {
    return DecodeRecord<MemoryPositionRequest>(params, [](const LBFSTRQ25_PARAMS& p, MemoryPositionRequest& request) {
        request.fields.Number(p.year).Number(p.month).Number(p.day).Number(p.hour).Number(p.minute).Number(p.second);
        // The full year comes first, since the date check relies on it.
        request.from = DateTime{FullYearOfCenturyByte(p.year), p.month, p.day, p.hour, p.minute, p.second};
        const DateTime& when = request.from;
        if (!IsValidDate(when.year, when.month, when.day) || !IsValidTime(when.hour, when.minute, when.second)) {
            request.refusal = vp::kBadDate;
        }
    });
}
