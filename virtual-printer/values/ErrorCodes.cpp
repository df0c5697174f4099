/*
 * Turns a result code into its Polish message by searching a constant table from the top. The
 * texts are wide string literals that live as long as the library is loaded, so callers neither
 * free nor copy them to keep them. A code with no row gets a general text, so the answer is never
 * null.
 */
#include "values/ErrorCodes.h"

#include <iterator>

namespace vp {
namespace {

struct ErrorEntry {
    int code;
    const wchar_t* text;
};

// Rows are found by code, not by position, so their order is free. Position could not serve as the
// index: no code is -9, so kNoTransaction, -10, stands at index 9. A code added to the enum needs
// a row here too, or it is reported as unknown.
constexpr ErrorEntry kErrors[] = {
    {kOk, L"Operacja zakończona poprawnie"},
    {kPortNotOpen, L"Port nie jest otwarty"},
    {kPortOpenFailed, L"Nie można otworzyć portu"},
    {kNoAnswer, L"Drukarka nie odpowiada"},
    {kNotSupported, L"Rozkaz nieobsługiwany przez drukarkę"},
    {kMissingArgument, L"Brak wymaganego parametru"},
    {kBadArgument, L"Niepoprawna wartość parametru"},
    {kNotAnAmount, L"Niepoprawna kwota lub ilość"},
    {kPaperOut, L"Brak papieru"},
    {kNoTransaction, L"Brak otwartej transakcji"},
    {kTransactionOpen, L"Transakcja jest już rozpoczęta"},
    {kNotDuringTransaction, L"Operacja niedozwolona w trakcie transakcji"},
    {kTooManyLines, L"Przekroczona zadeklarowana liczba pozycji"},
    {kRateNotInUse, L"Stawka PTU nieaktywna"},
    {kGrossMismatch, L"Wartość brutto różna od iloczynu ilości i ceny"},
    {kBadDiscount, L"Niepoprawny rabat lub dopłata"},
    {kTotalMismatch, L"Total różny od sumy pozycji"},
    {kPaymentMismatch, L"Płatności nie zgadzają się z należnością"},
    {kChangeMismatch, L"Niepoprawna reszta"},
    {kDspMismatch, L"Kwota DSP różna od należności"},
    {kDepositMismatch, L"Niepoprawne kaucje"},
    {kEmptyTransaction, L"Transakcja bez pozycji"},
    {kDateMismatch, L"Data różna od daty drukarki"},
    {kDailyReportRequired, L"Wymagany raport dobowy"},
    {kErrorModeAlreadySet, L"Tryb obsługi błędów jest już ustawiony"},
    {kNoSuchRecord, L"Brak rekordu w pamięci fiskalnej"},
    {kFiscalMemoryFull, L"Pamięć fiskalna zapełniona"},
    {kTextTooLong, L"Za długi tekst"},
    {kBadDate, L"Niepoprawna data"},
    {kBadRates, L"Niepoprawne stawki PTU"},
    {kDiscountExceedsLetters, L"Rabat większy niż sprzedaż w stawkach PTU"},
    {kBooksMismatch, L"Sumy stawek PTU niezgodne z paragonem"},
    {kStateNotSaved, L"Nie można zapisać pamięci drukarki"},
    {kStateUnavailable, L"Pamięć RAM drukarki jest niedostępna"},
    {kCoverOpen, L"Otwarta pokrywa drukarki"},
};

}  // namespace

const wchar_t* ErrorText(int code) {
    for (const ErrorEntry& entry : kErrors) {
        if (entry.code == code) return entry.text;
    }
    // Reached by -9, by positive numbers and by codes below -35.
    return L"Nieznany błąd";
}

}  // namespace vp
