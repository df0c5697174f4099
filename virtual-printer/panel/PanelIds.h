#pragma once
// The panel's template, window class and control ids: for its .rc, its code, and whoever drives it
// from outside (the tests). Plain macros, since the resource compiler reads this header too.

#define IDD_PRINTER_PANEL          100
// A dialog class of its own name, so that a tool finds the panel among the program's dialogs.
#define PRINTER_PANEL_CLASS        "BrivantVirtualPrinterPanel"

#define IDC_PANEL_ROLL             100
#define IDC_PANEL_PAPER_OUT        101
#define IDC_PANEL_COVER_OPEN       102
#define IDC_PANEL_NO_ANSWER        103
#define IDC_PANEL_DELAY            104
#define IDC_PANEL_DELAY_SET        105
#define IDC_PANEL_CLOCK_DATE       106
#define IDC_PANEL_CLOCK_TIME       107
#define IDC_PANEL_CLOCK_SET        108
#define IDC_PANEL_CLOCK_RESET      109
#define IDC_PANEL_ROLL_BAR         110
// What each switch makes the printer answer, filled in from the printer's own texts.
#define IDC_PANEL_PAPER_OUT_CODE   111
#define IDC_PANEL_COVER_OPEN_CODE  112
#define IDC_PANEL_NO_ANSWER_CODE   113
#define IDC_PANEL_CLOCK            120
#define IDC_PANEL_OPEN_DAY         121
#define IDC_PANEL_RECEIPT          122
#define IDC_PANEL_COUNTERS         123
#define IDC_PANEL_FREE_RECORDS     124
#define IDC_PANEL_TOTALS           125
#define IDC_PANEL_LAST_ANSWER      126
#define IDC_PANEL_NOTICES          127
