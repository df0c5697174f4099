#pragma once

// The name a payment form of `kind` (1 to 5) has on the roll.
const wchar_t* PaymentKindName(int kind);
