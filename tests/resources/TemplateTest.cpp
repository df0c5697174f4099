/*
 * Holds one table per dialog of the program and hands it to CheckDialogTemplate, which creates the
 * dialog and compares it. A row gives id, class, text, bits that must be set and bits that must be
 * clear; behind the rows come the pairs of check box and group box whose corners must meet. Rows
 * are matched by position and not by id, so a control moved in the resource has to move in its
 * table too. The numbers in front of the rows are resource id, size in dialog units and font,
 * followed by the flags for modal frame, extended template and hidden dialog.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "DialogTemplateCheck.h"

// The dialogs' outside surface, one line per control in resource order. Ids are written as
// numbers on purpose: these tables are checked against the program's resources, not built from them.
namespace {

// Short names keep a control on one line of the tables; the values are the window class names that
// Windows reports.
constexpr const wchar_t* B = L"Button";
constexpr const wchar_t* E = L"Edit";
constexpr const wchar_t* S = L"Static";
constexpr const wchar_t* CB = L"ComboBox";
constexpr const wchar_t* LV = L"SysListView32";
constexpr const wchar_t* UD = L"msctls_updown32";
constexpr const wchar_t* DTP = L"SysDateTimePick32";
constexpr const wchar_t* TV = L"SysTreeView32";
constexpr const wchar_t* LB = L"ListBox";

// BS_PUSHBUTTON is 0, so it asks for no bit by itself; the exact comparison of button types is
// what tells it from the others.
constexpr DWORD kPush = BS_PUSHBUTTON;
constexpr DWORD kDefault = BS_DEFPUSHBUTTON;
constexpr DWORD kCheck = BS_AUTOCHECKBOX;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kGroup = BS_GROUPBOX;
// Belongs in the fifth column. Among the bits that must be set it would ask for the opposite, a
// visible control.
constexpr DWORD kHidden = WS_VISIBLE;                    // as an absent bit
// The scroll bar bit is found on the combo's list, where the check looks for it. A drop-down list,
// which can't be edited, fails on the exact type bits.
constexpr DWORD kDropDown = CBS_DROPDOWN | WS_VSCROLL;   // editable, with CBS_SORT absent
// UDS_AUTOBUDDY takes the control before the spin as its buddy, so in the tables a spin's row
// stands right behind the field it counts in.
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
// DTS_SHORTDATEFORMAT is 0 and can only be seen by what is missing. DTS_TIMEFORMAT includes the
// DTS_UPDOWN bit, so these absent bits rule out the up-down arrows as well.
constexpr DWORD kNotShortDate = DTS_LONGDATEFORMAT | DTS_TIMEFORMAT;
// Both bits are compared exactly, so fields with this style and fields with plain ES_RIGHT can't
// stand in for each other.
constexpr DWORD kScrollingEdit = ES_RIGHT | ES_AUTOHSCROLL;
// SS_RIGHT and SS_CENTER are values of the static type, which is compared exactly; the sunken edge
// and the centred image bit only have to be set.
constexpr DWORD kRightValue = SS_RIGHT | SS_SUNKEN | SS_CENTERIMAGE;
constexpr DWORD kCentredValue = SS_CENTER | SS_SUNKEN | SS_CENTERIMAGE;
// BS_CHECKBOX, unlike kCheck, does not change on a click; the program has to set the mark. The
// exact type comparison keeps the two apart.
constexpr DWORD kFlag = BS_CHECKBOX | BS_FLAT;

class TemplateTest : public ::testing::Test {
protected:
    void TearDown() override {
        MSG msg;
        // Throws away what the dialog left in the thread's queue, so it can't reach the next test.
        // The dialog is already destroyed by then; a window still waiting to be painted would keep
        // WM_PAINT coming and the loop running.
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}
    }
};

TEST_F(TemplateTest, ConnectionSettings) {
    // The labels have no id of their own and are told apart by position and text alone. Static
    // rows without a style still ask for something: the type bits must be 0, which is left-aligned
    // text. Without CBS_SORT the lists keep the order in which their entries are added.
    CheckDialogTemplate({135, L"Ustawienia", 136, 63, L"MS Sans Serif", 8, true, false, false, {
        {1, B, L"Zatwierdź", kDefault},
        {2, B, L"Anuluj", kPush},
        {1094, CB, L"", kDropDown, CBS_SORT},
        {-1, S, L"Port"},
        {1095, CB, L"", kDropDown, CBS_SORT},
        {-1, S, L"Prędkość transmisji"},
    }, {}});
}

TEST_F(TemplateTest, ReceiptHeader) {
    // The default button is the hidden one with id 2, so none of the visible buttons is drawn as
    // default. For the multi-line field, ES_AUTOHSCROLL is not among the absent bits because the
    // exact edit comparison already rejects it, as it would right alignment. The pair at the end
    // puts the untitled check box 1137 on the corner of group 1136.
    CheckDialogTemplate({138, L"LBSETHDR", 232, 141, L"MS Sans Serif", 8, false, false, false, {
        {1117, E, L"", kScrollingEdit},
        {1118, E, L"", kScrollingEdit},
        {1119, S, L"Nr kasy:"},
        {1120, S, L"Kasjer:"},
        {1136, B, L"Kasa / kasjer", kGroup},
        {1137, B, L"", kCheck},
        {1065, B, L"Koniec", kPush},
        {2, B, L"CAN", kDefault, kHidden},
        {1134, B, L"Wart. domyśl.", kPush},
        {1064, B, L"&Wyślij", kPush},
        // Enter breaks the line; no scroll bar and no automatic scrolling of either kind.
        {1138, E, L"", ES_MULTILINE | ES_WANTRETURN, ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL},
        {1139, B, L"Nagłówek", kGroup},
    }, {{1137, 1136}}});
}

TEST_F(TemplateTest, VatRates) {
    // The only table here that asks for an extended template. The label "A:" follows the first
    // rate's fields directly, while "B:" to "G:" come much later; the rows keep that order because
    // they are matched by position. The spin 1133 has the static 1132 as its buddy, so the count
    // is shown as text and can't be typed. Both untitled check boxes, 1137 and 1139, must sit on
    // the corners of their groups.
    CheckDialogTemplate({137, L"LBSETPTU", 216, 225, L"MS Sans Serif", 8, false, true, false, {
        {1065, B, L"Koniec", kPush},
        {2, B, L"CAN", kDefault, kHidden},
        {1099, E, L"", ES_RIGHT}, {1097, B, L"Zwolniona", kCheck}, {1121, S, L"A:"},
        {1100, E, L"", ES_RIGHT}, {1101, B, L"Zwolniona", kCheck},
        {1103, E, L"", ES_RIGHT}, {1104, B, L"Zwolniona", kCheck},
        {1106, E, L"", ES_RIGHT}, {1107, B, L"Zwolniona", kCheck},
        {1109, E, L"", ES_RIGHT}, {1110, B, L"Zwolniona", kCheck},
        {1112, E, L"", ES_RIGHT}, {1113, B, L"Zwolniona", kCheck},
        {1115, E, L"", ES_RIGHT}, {1116, B, L"Zwolniona", kCheck},
        // Not said to scroll horizontally, unlike the same fields of the header dialog.
        {1117, E, L"", ES_RIGHT},
        {1118, E, L"", ES_RIGHT},
        {1119, S, L"Nr kasy:"},
        {1122, S, L"B:"}, {1123, S, L"C:"}, {1124, S, L"D:"}, {1125, S, L"E:"}, {1126, S, L"F:"}, {1127, S, L"G:"},
        {1120, S, L"Kasjer:"},
        {-1, B, L"Stawki PTU", kGroup},
        {1131, S, L"Liczba:"},
        {1132, S, L"0", SS_CENTER | SS_SUNKEN},
        {1133, UD, L"", kSpin},
        {1134, B, L"Wart. domyśl.", kPush},
        {1136, B, L"Kasa / kasjer", kGroup},
        {1137, B, L"", kCheck},
        {1064, B, L"&Wyślij", kPush},
        {1138, B, L"Data", kGroup},
        {1139, B, L"", kCheck},
        {1142, DTP, nullptr, DTS_SHORTDATEFORMAT | DTS_RIGHTALIGN, kNotShortDate},
    }, {{1137, 1136}, {1139, 1138}}});
}

TEST_F(TemplateTest, TransactionStart) {
    // The row of id 2 does not ask for WS_DISABLED, so the check also fails if the template itself
    // disables that button. Texts are compared with their ampersands: "&Koniec" here and "Koniec"
    // in other dialogs are different texts.
    CheckDialogTemplate({132, L"LBTRSHDR", 144, 65, L"MS Sans Serif", 8, true, false, false, {
        {1068, B, L"Paragon &ON-LINE", kCheck},
        {1070, E, nullptr, ES_NUMBER | ES_RIGHT},  // its spin writes a position into it at creation
        {1071, UD, L"Spin1", kSpin},
        {1064, B, L"&Wyślij", kPush},
        {1065, B, L"&Koniec", kPush},
        {1073, S, L"Pozycje sprzedaży:"},
        {2, B, L"CAN", kDefault, kHidden},  // disabled by the opening code, not by the template
    }, {}});
}

TEST_F(TemplateTest, TransactionLine) {
    // Buttons 1088 and 1064 must be both hidden and disabled in the template, which takes
    // WS_DISABLED in the fourth column and kHidden in the fifth. The list's WS_BORDER is met by a
    // sunken client edge, because TemplateStyle translates that edge back. The check box 1058
    // belongs to no corner pair, so its place on the dialog is not checked.
    CheckDialogTemplate({133, L"LBTRSLN", 386, 162, L"MS Sans Serif", 8, true, false, false, {
        {1075, S, L"Nazwa:"},
        {1076, E, L"", ES_RIGHT},
        {1074, S, L"Ilość:"},
        {1077, E, L"", ES_RIGHT},
        {1078, S, L"PTU:"},
        {1079, CB, L"", kDropDown, CBS_SORT},
        {1081, S, L"Cena:"},
        {1080, E, L"", ES_RIGHT},
        {1083, S, L"Brutto:"},
        {1082, E, L"", ES_RIGHT},
        {1058, B, L"", kCheck},
        {1089, S, L"Rodzaj:"},
        {1085, CB, L"", kDropDown, CBS_SORT},
        {1090, S, L"Kwota/stopa:"},
        {1084, E, L"", ES_RIGHT},
        {1087, B, L"&Dodaj", kPush},
        {1088, B, L"&Usun", kPush | WS_DISABLED, kHidden},
        {1063, B, L"Wart. domyśl.", kPush},
        {1064, B, L"&Wyślij", kPush | WS_DISABLED, kHidden},
        {1065, B, L"&Koniec", kPush},
        {1086, LV, L"List1", LVS_REPORT | WS_BORDER},
        {1057, B, L"Rabat", kGroup},
        {2, B, L"CAN", kDefault, kHidden},  // disabled by the opening code, not by the template
    }, {}});
}

TEST_F(TemplateTest, Deposits) {
    // WS_GROUP on the first radio button and its absence on the second make the two one group, in
    // which marking one clears the other. If the second had the bit too, it would start a group of
    // its own and both could be marked. The two untitled group boxes have the same id and text, so
    // only their number and place in the order are checked.
    CheckDialogTemplate({141, L"LBDEP...", 216, 119, L"MS Sans Serif", 8, true, false, false, {
        {1065, B, L"Koniec", kPush},
        {2, B, L"CAN", kDefault, kHidden},
        {1154, B, L"Wyślij", kPush},
        {1155, B, L"Pobrana", kRadio | WS_GROUP},
        {1156, B, L"Zwrócona", kRadio, WS_GROUP},
        {1157, B, L"Storno", kCheck},
        {1158, E, L"", ES_RIGHT},
        {-1, S, L"Kwota:"},
        {1160, B, L"", kCheck},
        {1163, E, L"", ES_RIGHT},
        {1162, S, L"Ilość:"},
        {1161, B, L"Opcjonalne", kGroup},
        {1145, E, L"", ES_RIGHT},
        {1165, S, L"Numer:"},
        {-1, B, L"", kGroup},
        {-1, B, L"", kGroup},
        {1134, B, L"Wart. domyśl.", kPush},
    }, {}});
}

// The end dialogs' check boxes are only called "check box": they switch their part on a click,
// so they are automatic. Their spins keep a tab stop: with a label as buddy, that is how the
// arrow keys reach them through the dialog's keyboard handling.
TEST_F(TemplateTest, TransactionEnd) {
    // The spin's row leaves out UDS_ALIGNRIGHT, and since up-down controls have no exactly
    // compared bits, the test passes with or without it. The same goes for a border on the three
    // lists: it is not asked for and not ruled out. The lists share the text "List1" and differ by
    // id and position. Most labels stand behind the fields in the resource, so the rows are not in
    // the order seen on screen.
    CheckDialogTemplate({130, L"LBTRXEND1", 492, 274, L"MS Sans Serif", 8, false, false, false, {
        {1002, S, L"Nr kasy:"},
        {1000, E, L"", kScrollingEdit},
        {1003, S, L"Kasjer:"},
        {1001, E, L"", kScrollingEdit},
        {1062, B, L"", kCheck},
        {1005, S, L"Nr systemowy:"},
        {1004, E, L"", kScrollingEdit},
        {1066, B, L"", kCheck},
        {1012, S, L"Liczba:"},
        {1023, S, L"0", SS_CENTER | SS_SUNKEN},
        {1028, UD, L"Spin1", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | WS_TABSTOP},
        {1006, E, L"", kScrollingEdit},
        {1008, E, L"", kScrollingEdit},
        {1010, E, L"", kScrollingEdit},
        {1042, E, L"", kScrollingEdit},
        {1044, E, L"", kScrollingEdit},
        {1058, B, L"", kCheck},
        {1056, CB, L"", kDropDown, CBS_SORT},
        {1052, E, L"", kScrollingEdit},
        {1054, B, L"", kCheck},
        {1048, E, L"", kScrollingEdit},
        {1053, B, L"", kCheck},
        {1050, E, L"", kScrollingEdit},
        {1061, B, L"", kCheck},
        {1016, CB, L"", kDropDown, CBS_SORT},
        {1014, E, L"", kScrollingEdit},
        {1029, E, L"", kScrollingEdit},
        {1018, B, L"Dodaj", kPush},
        {1019, B, L"Usuń", kPush},
        {1022, LV, L"List1", LVS_REPORT},
        {1060, B, L"", kCheck},
        {1034, E, L"", kScrollingEdit},
        {1020, E, L"", kScrollingEdit},
        {1046, E, L"", kScrollingEdit},
        {1024, B, L"Dodaj", kPush},
        {1025, B, L"Usuń", kPush},
        {1026, LV, L"List1", LVS_REPORT},
        {1059, B, L"", kCheck},
        {1041, E, L"", kScrollingEdit},
        {1036, E, L"", kScrollingEdit},
        {1068, E, L"", kScrollingEdit},
        {1038, B, L"Dodaj", kPush},
        {1039, B, L"Usuń", kPush},
        {1040, LV, L"List1", LVS_REPORT},
        {1063, B, L"Wart. domyśl.", kPush},
        {1064, B, L"Zatwierdź", kPush},
        {1065, B, L"Koniec", kPush},
        {1013, S, L"Rodzaj"},
        {1015, S, L"Nazwa:"},
        {1017, S, L"Numer:"},
        {1021, S, L"Ilość:"},
        {1035, S, L"Numer:"},
        {1037, S, L"Ilość:"},
        {1030, S, L"Kwota:"},
        {1043, S, L"Total:"},
        {1067, B, L"&Linie dodatkowe", kGroup},
        {1031, B, L"Kaucja zwrócona", kGroup},
        {1032, B, L"Kaucja pobrana", kGroup},
        {1033, B, L"Formy płatności", kGroup},
        {1045, S, L"DSP:"},
        {1049, S, L"Wpłata:"},
        {1051, S, L"Reszta:"},
        {1027, S, L"Rodzaj:"},
        {1055, S, L"Kwota/stopa:"},
        {1057, B, L"Rabat:", kGroup},
        {1047, S, L"Kwota:"},
        {1069, S, L"Kwota:"},
        {2, B, L"CAN", kDefault, kHidden},
        {1070, B, L"Anuluj", kPush},
    }, {}});
}

TEST_F(TemplateTest, OlderTransactionEnd) {
    // Ids are only unique within a dialog: 1016 is an edit field here and a combo box in the other
    // end dialog, so rows can't be copied between the two by id. The spin asks for the full kSpin
    // set, including UDS_ALIGNRIGHT, plus its tab stop. The last two rows form one radio group,
    // started by the WS_GROUP bit of 1199.
    CheckDialogTemplate({131, L"LBTRXEND", 488, 189, L"MS Sans Serif", 8, true, false, false, {
        {-1, S, L"Kod:"},
        {1177, E, L"", kScrollingEdit},
        {1178, B, L"", kCheck},
        {1193, S, L"Liczba:"},
        {1194, S, L"0", SS_CENTER | SS_SUNKEN},
        {1195, UD, L"Spin1", kSpin | WS_TABSTOP},
        {1196, E, L"", kScrollingEdit},
        {1197, E, L"", kScrollingEdit},
        {1198, E, L"", kScrollingEdit},
        {1042, E, L"", kScrollingEdit},
        {1180, B, L"", kCheck},
        {1185, E, L"", kScrollingEdit},
        {1191, B, L"", kCheck},
        {1190, B, L"", kCheck},
        {1189, E, L"", kScrollingEdit},
        {1188, E, L"", kScrollingEdit},
        {1173, E, L"", kScrollingEdit},
        {1175, E, L"", kScrollingEdit},
        {1134, B, L"Wart. domyśl.", kPush},
        {1154, B, L"Zatwierdź", kPush},
        {1192, B, L"Koniec", kPush},
        {1172, S, L"Nazwa:"},
        {1174, S, L"Kwota:"},
        {1043, S, L"Total:"},
        {1179, B, L"&Linie dodatkowe", kGroup},
        {-1, B, L"Formy płatności", kGroup},
        {1136, S, L"Wpłata:"},
        {1187, S, L"Reszta:"},
        {1184, S, L"Stopa:"},
        {1181, B, L"Rabat / dopłata", kGroup},
        {2, B, L"CAN", kDefault, kHidden},
        {1186, B, L"Anuluj", kPush},
        {1016, E, L"", kScrollingEdit},
        {1031, E, L"", kScrollingEdit},
        {1017, S, L"Nazwa:"},
        {1032, S, L"Kwota:"},
        {1018, E, L"", kScrollingEdit},
        {1034, E, L"", kScrollingEdit},
        {1019, S, L"Nazwa:"},
        {1035, S, L"Kwota:"},
        {1072, B, L"", kCheck},
        {1073, B, L"", kCheck},
        {1074, B, L"", kCheck},
        {1038, E, L"", kScrollingEdit},
        {1039, S, L"Kwota:"},
        {1075, B, L"", kCheck},
        {1040, E, L"", kScrollingEdit},
        {1041, S, L"Kwota:"},
        {1077, B, L"", kCheck},
        {1167, S, L"Bon"},
        {1168, S, L"Przyjęcie"},
        {1169, S, L"Wydanie"},
        {1170, S, L"Czek"},
        {1009, E, L"", kScrollingEdit},
        {1011, E, L"", kScrollingEdit},
        {1171, S, L"Karta"},
        {-1, B, L"", kGroup},
        {1199, B, L"Rabat", kRadio | WS_GROUP},
        {1200, B, L"Dopłata", kRadio, WS_GROUP},
    }, {}});
}

// Where a value field's label stands in resource order is left open: the label comes first, and
// the untitled group box of the unique number comes before that label.
TEST_F(TemplateTest, LongStatus) {
    // The last flag makes the check ask that the dialog is not visible after creation, while its
    // controls must still have their own visible bit. Labels have id -1, so only the order ties
    // "A:" to the value behind it, and the same seven letters come back for rates, totalizers and
    // receipt texts. Value fields must be empty in the template. The kFlag boxes only show a
    // state, as a click does not switch them.
    CheckDialogTemplate({140, L"LBFSTRQ", 340, 274, L"MS Sans Serif", 8, false, false, true, {
        {1150, B, L"Uaktualnij", kPush},
        {1065, B, L"&Koniec", kPush},
        {2, B, L"CAN", kDefault, kHidden},
        {-1, B, L"Stawki PTU", kGroup},
        {-1, S, L"A:"}, {1121, S, L"", kRightValue},
        {-1, S, L"B:"}, {1122, S, L"", kRightValue},
        {-1, S, L"C:"}, {1123, S, L"", kRightValue},
        {-1, S, L"D:"}, {1124, S, L"", kRightValue},
        {-1, S, L"E:"}, {1125, S, L"", kRightValue},
        {-1, S, L"F:"}, {1126, S, L"", kRightValue},
        {-1, S, L"G:"}, {1127, S, L"", kRightValue},
        {-1, B, L"Totalizery", kGroup},
        {-1, S, L"A:"}, {1128, S, L"", kRightValue},
        {-1, S, L"B:"}, {1129, S, L"", kRightValue},
        {-1, S, L"C:"}, {1130, S, L"", kRightValue},
        {-1, S, L"D:"}, {1131, S, L"", kRightValue},
        {-1, S, L"E:"}, {1132, S, L"", kRightValue},
        {-1, S, L"F:"}, {1133, S, L"", kRightValue},
        {-1, S, L"G:"}, {1134, S, L"", kRightValue},
        {-1, B, L"Tryb pracy", kGroup},
        {1151, B, L"Fiskalny", kFlag},
        {1152, B, L"Szkoleniowy", kFlag},
        {-1, B, L"Transakcja", kGroup},
        {1155, B, L"Aktywna", kFlag},
        {1156, B, L"TRF", kFlag},
        {-1, B, L"", kGroup},
        {-1, S, L"Numer unikatowy:"}, {1135, S, L"", kCentredValue},
        {-1, S, L"Gotówka:"}, {1136, S, L"", kRightValue},
        {-1, S, L"Paragony:"}, {1137, S, L"", kRightValue},
        {-1, S, L"Zerowania RAM:"}, {1138, S, L"", kRightValue},
        {1153, B, L"Błąd wykonania poprzedniej sekwencji", kFlag | BS_CENTER | BS_MULTILINE},
        {-1, S, L"Ostatni zapis:"}, {1139, S, L"", kCentredValue},
        {-1, S, L"Data fiskalizacji:"}, {1140, S, L"", kCentredValue},
        {-1, B, L"Paragon", kGroup},
        {-1, S, L"A:"}, {1141, S, L"", kRightValue},
        {-1, S, L"B:"}, {1142, S, L"", kRightValue},
        {-1, S, L"C:"}, {1143, S, L"", kRightValue},
        {-1, S, L"D:"}, {1144, S, L"", kRightValue},
        {-1, S, L"E:"}, {1145, S, L"", kRightValue},
        {-1, S, L"F:"}, {1146, S, L"", kRightValue},
        {-1, S, L"G:"}, {1147, S, L"", kRightValue},
        {-1, S, L"Rekordy dobowe:"}, {1148, S, L"", kRightValue},
        {-1, S, L"Wolne rekordy:"}, {1149, S, L"", kRightValue},
        {-1, S, L"Towary zablokowane:"}, {1154, S, L"", kRightValue},
    }, {}});
}

TEST_F(TemplateTest, FiscalMemory) {
    // The caption is the same as that of the long status dialog; the resource id tells the two
    // apart. Tree view bits are not compared exactly, so TVS_LINESATROOT has to be named as absent
    // to be ruled out. The two date pickers differ in format: 1142 must show a short date without
    // up-down arrows, 1143 a time with them.
    CheckDialogTemplate({139, L"LBFSTRQ", 228, 309, L"MS Sans Serif", 8, false, false, false, {
        {1065, B, L"Koniec", kPush},
        {2, B, L"CAN", kDefault, kHidden},
        {1149, B, L"&Pobierz", kPush},
        // Lines only below the top level.
        {1141, TV, L"Tree1", TVS_HASBUTTONS | TVS_HASLINES | TVS_NOTOOLTIPS, TVS_LINESATROOT},
        {1142, DTP, nullptr, DTS_SHORTDATEFORMAT | DTS_RIGHTALIGN, kNotShortDate},
        {1145, E, L"", ES_NUMBER | ES_RIGHT},
        {1146, B, L"Pierwszy rekord", kGroup},
        {1147, B, L"Data", kRadio},
        {1148, B, L"Numer", kRadio},
        {1143, DTP, nullptr, DTS_TIMEFORMAT | DTS_UPDOWN},
    }, {}});
}

TEST_F(TemplateTest, Snooper) {
    // Leaving out LBS_SORT keeps the entries in the order in which they are added.
    // LBS_DISABLENOSCROLL keeps the scroll bar in view, greyed, while the list is short, and
    // LBS_NOINTEGRALHEIGHT keeps the height given by the template instead of rounding it to whole
    // lines. The default button is a visible one here, and the font differs from that of the other
    // dialogs.
    CheckDialogTemplate({143, L"Snooper", 290, 258, L"Fixedsys", 8, true, false, true, {
        {1, B, L"Zamknij", kDefault},
        {1166, LB, nullptr, LBS_NOTIFY | LBS_DISABLENOSCROLL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER, LBS_SORT},
    }, {}});
}

}  // namespace
