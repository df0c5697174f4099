// Resource identifiers. Numbers handed to us stay as they are; the names say the kind first
// (IDD dialog, IDC control, IDM command, IDS string) and then the dialog.
#pragma once

// ---- Main window: menu, accelerators and title string share this id ----
#define IDR_MAINFRAME                   128
#define IDI_MAINFRAME                   128

#define IDM_HEADER                      32771
#define IDM_VAT_RATES                   32772
#define IDM_TRANSACTION_START           32773
#define IDM_TRANSACTION_LINE            32774
#define IDM_DEPOSITS                    32775
#define IDM_TRANSACTION_END             32776
#define IDM_DAILY_REPORT                32778
#define IDM_CASHIER_REPORT              32780
#define IDM_FORM_PRINTOUT               32781
#define IDM_LONG_STATUS                 32782
#define IDM_FISCAL_MEMORY               32783
#define IDM_PORT_SETTINGS               32784
#define IDM_SNOOPER                     32785
#define IDM_SAVE_SETTINGS               32786
#define IDM_DAILY_REPORT_TODAY          32789
#define IDM_PERIODIC_REPORT_RECORDS     32790
#define IDM_PERIODIC_REPORT_DATES       32791
#define IDM_APP_EXIT                    57665
#define IDM_HELP_FINDER                 57667
#define IDM_CONTEXT_HELP                57669
#define IDM_HELP                        57670
#define IDM_DEFAULT_HELP                57671

// Read by the framework layer's help handling.
#define IDS_HELP_UNAVAILABLE            61700

// ---- Controls that every command dialog shares ----
#define IDC_CLOSE                       1065    // "Koniec"
// The hidden default button "CAN" is IDCANCEL (2).

// ---- Dialog 135: connection settings ----
#define IDD_PORT_SETTINGS               135
#define IDC_PORT_SETTINGS_PORT          1094
#define IDC_PORT_SETTINGS_BAUD_RATE     1095

// ---- Dialog 138: receipt header (LBSETHDR) ----
#define IDD_LBSETHDR                    138

// ---- Dialog 137: VAT rates (LBSETPTU) ----
#define IDD_LBSETPTU                    137

// ---- Dialog 132: transaction start (LBTRSHDR) ----
#define IDD_LBTRSHDR                    132

// ---- Dialog 133: transaction line (LBTRSLN) ----
#define IDD_LBTRSLN                     133

// ---- Dialog 141: deposits (LBDEP) ----
#define IDD_LBDEP                       141

// ---- Dialog 130: transaction end, current command set (LBTRXEND1) ----
#define IDD_LBTRXEND1                   130

// ---- Dialog 131: transaction end, older command set (LBTRXEND) ----
#define IDD_LBTRXEND                    131
#define IDC_LBTRXEND_CLOSE              1192

// ---- Dialog 140: long status (LBFSTRQ) ----
#define IDD_LBFSTRQREP                  140

// ---- Dialog 139: fiscal memory reader (LBFSTRQ) ----
#define IDD_LBFSTRQ                     139

// ---- Dialog 143: sequence snooper ----
#define IDD_SNOOPER                     143
#define IDC_SNOOPER_LINES               1166
