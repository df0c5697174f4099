/* Drives the virtual printer as a program's own test would: the site's printer restored from its
 * status, the paper broken and mended, the roll read back, a refused call and a snapshot. */
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

#include "BrivantPrinterControl.h"

/* Four of the 53 device functions, declared as the device library exports them. */
__declspec(dllimport) int __cdecl Port_Open(const char* portName, int baudRate);
__declspec(dllimport) int __cdecl Port_Close(void);
__declspec(dllimport) int __cdecl LBTRSHDR(unsigned char lineCount);
__declspec(dllimport) int __cdecl O_LBTREXIT(void);
__declspec(dllimport) int __cdecl LBFSTRQ(VpLongStatus* status);

static int failures = 0;

/* The roll and the texts are UTF-16 with Polish letters: written out as UTF-8. */
static void Print(const wchar_t* text) {
    char bytes[8192];
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof(bytes), NULL, NULL);
    if (length > 0) fputs(bytes, stdout);
}

static void Expect(int result, int expected, const char* what) {
    if (result == expected) return;
    wchar_t text[256];
    VP_GetLastError(text, 256);
    printf("FAILED: %s: %d, expected %d: ", what, result, expected);
    Print(text);
    printf("\n");
    ++failures;
}

int main(void) {
    /* A printer of its own: BRIVANT_VP_HOME names the folder of its files. */
    wchar_t home[MAX_PATH], snapshot[MAX_PATH];
    GetTempPathW(MAX_PATH, home);
    swprintf(home + wcslen(home), 64, L"vp-example-%lu-%lu", GetCurrentProcessId(), GetTickCount());
    CreateDirectoryW(home, NULL);
    SetEnvironmentVariableW(L"BRIVANT_VP_HOME", home);
    swprintf(snapshot, MAX_PATH, L"%ls\\start.snapshot", home);

    /* The site's printer: its clock first, then its status as the program read it there. */
    Expect(VP_SetClock(2026, 12, 31, 23, 55, 0), VP_OK, "set the clock");
    VpLongStatus site = {0};
    const char* rates[7] = {"23.00", "8.00", "5.00", "0.00", "ZW", "--", "--"};
    const char* totals[7] = {"12.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
    site.mode = 1;
    site.lastRecordYear = 26; /* the last daily report: 2026-12-30 */
    site.lastRecordMonth = 12;
    site.lastRecordDay = 30;
    for (int i = 0; i < 7; ++i) {
        site.rateText[i] = rates[i];
        site.totalizerText[i] = totals[i];
    }
    site.receipts = 7;
    site.cash = "250.00";
    site.uniqueNumber = "ABC12345678";
    VpFiscalSummary summary = {2026, 1, 15, 2, 1997, 0, {0}}; /* 2 daily reports, 3 records used */
    Expect(VP_RestoreStatus(&site, &summary, "Sklep Przykladowy\rul. Dluga 1"), VP_OK, "restore the status");
    Expect(Port_Open("COM1", 9600), 0, "Port_Open");

    /* The paper runs out: the next receipt is refused with -8, until it is back. */
    Expect(VP_SetFault(VP_FAULT_PAPER_OUT, 1), VP_OK, "paper out");
    Expect(LBTRSHDR(0), -8, "a receipt without paper");
    Expect(VP_SetFault(VP_FAULT_PAPER_OUT, 0), VP_OK, "paper back");

    /* What the printer prints from a mark on. */
    uint64_t mark = 0;
    Expect(VP_RollMark(&mark), VP_OK, "mark the roll");
    Expect(LBTRSHDR(0), 0, "a receipt");
    Expect(O_LBTREXIT(), 0, "its cancellation");
    wchar_t roll[4096];
    int32_t length = 0;
    Expect(VP_ReadRoll(mark, roll, 4096, &length), VP_OK, "read the roll");
    Print(roll);
    if (wcsstr(roll, L"Sklep Przykladowy") == NULL) Expect(0, 1, "the site's header on the roll");

    /* The status now names the site's printer. */
    unsigned char buffer[160] = {0};
    VpLongStatus* status = (VpLongStatus*)buffer;
    Expect(LBFSTRQ(status), 0, "LBFSTRQ");
    Expect(strcmp(status->uniqueNumber, "ABC12345678"), 0, "the site's unique number");
    Expect(status->receipts, 7, "the site's receipts");

    /* A refused call changes nothing and says why. */
    wchar_t why[256];
    Expect(VP_SetFault(42, 1), VP_E_UNKNOWN_FAULT, "an unknown fault");
    Expect(VP_GetLastError(why, 256), VP_E_UNKNOWN_FAULT, "the last error");
    printf("refused: ");
    Print(why);
    printf("\n");

    /* A snapshot takes the printer back to where it was. */
    Expect(VP_SaveSnapshot(snapshot), VP_OK, "save a snapshot");
    Expect(VP_SetFault(VP_FAULT_NO_ANSWER, 1), VP_OK, "no answer");
    Expect(VP_RestoreSnapshot(snapshot), VP_OK, "restore the snapshot");
    int32_t noAnswer = -1;
    Expect(VP_GetFault(VP_FAULT_NO_ANSWER, &noAnswer), VP_OK, "read a fault");
    Expect(noAnswer, 0, "the printer answers again");

    Port_Close();
    printf(failures == 0 ? "control example: all as expected\n" : "control example: %d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
