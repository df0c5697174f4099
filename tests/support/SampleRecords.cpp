/*
 * Fills the sample records that close a sale. The pointers lead to arrays inside the same object,
 * so a record is valid only as long as that object lives.
 */
#include "support/SampleRecords.h"

DefaultEnd::DefaultEnd() {
    record.fixed2 = 1;
    record.hasSystemNumber = 1;
    // Must match the length of the payment arrays; their amounts, 10 and 2, make up the total of
    // 12.
    record.paymentCount = 2;
    record.paymentKinds = kinds;
    record.registerNo = "Kasa 1";
    record.cashier = "Kasjer 1";
    record.systemNumber = "nr1";
    record.lines = lines;
    record.paymentNames = names;
    record.total = {0, "12"};
    record.dsp = {0, "12"};
    record.discountValue = {0, "5"};
    record.paid = {0, "0"};
    record.paymentAmounts = amounts;
    record.change = {0, "0"};
}

DefaultOlderEnd::DefaultOlderEnd() {
    record.fixed2 = 1;
    record.code = "12A";
    record.lines = lines;
    record.total = {0, "12.00"};
}
