// Resource identifiers. Numbers handed to us stay as they are; the names say the kind first
// (IDD dialog, IDC control, IDM command, IDS string) and then the dialog.
#pragma once

#include "framework/StandardIds.h"

// ---- Main window: menu, accelerators and title string share this id ----
#define IDR_MAINFRAME                   128
// Windows looks resources up by type and id together, so the icon can have the same number as the
// menu and accelerators.
#define IDI_MAINFRAME                   128

// A menu command arrives in the low word of WM_COMMAND, so its id must fit in 16 bits. These run
// from 32771 (0x8003) to 32791 (0x8017), far above the control ids, which end at 1200.
#define IDM_HEADER                      32771
#define IDM_VAT_RATES                   32772
#define IDM_TRANSACTION_START           32773
#define IDM_TRANSACTION_LINE            32774
#define IDM_DEPOSITS                    32775
#define IDM_TRANSACTION_END             32776
// The command numbers have gaps: 32777, 32779, 32787 and 32788 are not in this list. Code should
// name each command and not count on a run of numbers.
#define IDM_DAILY_REPORT                32778
#define IDM_CASHIER_REPORT              32780
#define IDM_FORM_PRINTOUT               32781
#define IDM_LONG_STATUS                 32782
#define IDM_FISCAL_MEMORY               32783
#define IDM_PORT_SETTINGS               32784
#define IDM_SNOOPER                     32785
#define IDM_SAVE_SETTINGS               32786
// The variant with today's date is not next to IDM_DAILY_REPORT: 32789 against 32778.
#define IDM_DAILY_REPORT_TODAY          32789
#define IDM_PERIODIC_REPORT_RECORDS     32790
#define IDM_PERIODIC_REPORT_DATES       32791

// ---- Controls that every command dialog shares ----
#define IDC_CLOSE                       1065    // "Koniec"
// The hidden default button "CAN" is IDCANCEL (2).

// ---- Dialog 135: connection settings ----
#define IDD_PORT_SETTINGS               135
// A control id has to be unique within its own dialog, not across the program. Many numbers below
// therefore return in other dialogs with another meaning, and a handler must use the names of its
// own dialog.
#define IDC_PORT_SETTINGS_PORT          1094
#define IDC_PORT_SETTINGS_BAUD_RATE     1095

// ---- Dialog 138: receipt header (LBSETHDR) ----
#define IDD_LBSETHDR                    138
// 1064 is the send button in five dialogs: 138, 137, 132, 133 and 130. Deposits and the older
// transaction end use 1154 instead.
#define IDC_LBSETHDR_SEND               1064    // "&Wyślij"
// The register and cashier fields, their labels, the group, its switch and the defaults button
// have the same numbers here as in dialog 137.
#define IDC_LBSETHDR_REGISTER_NO        1117
#define IDC_LBSETHDR_CASHIER            1118
#define IDC_LBSETHDR_REGISTER_NO_LABEL  1119
#define IDC_LBSETHDR_CASHIER_LABEL      1120
#define IDC_LBSETHDR_DEFAULTS           1134    // "Wart. domyśl."
#define IDC_LBSETHDR_REGISTER_GROUP     1136
#define IDC_LBSETHDR_REGISTER_ON        1137
// Here the match with dialog 137 ends: 1138 and 1139 are the header text and its group in this
// dialog, but the date group and its switch in that one.
#define IDC_LBSETHDR_HEADER             1138
#define IDC_LBSETHDR_HEADER_GROUP       1139

// ---- Dialog 137: VAT rates (LBSETPTU) ----
#define IDD_LBSETPTU                    137
#define IDC_LBSETPTU_SEND               1064    // "&Wyślij"
// From B on the ids go in steps of 3, with the exempt box one above the edit: B is 1100 and 1101,
// C is 1103 and 1104. Row A breaks the pattern. Counting back 3 from edit B gives 1097, which is
// the exempt box of A and not its edit, 1099. That is why rows are looked up in a table and not
// computed.
#define IDC_LBSETPTU_EXEMPT_A           1097
#define IDC_LBSETPTU_RATE_A             1099
#define IDC_LBSETPTU_RATE_B             1100
#define IDC_LBSETPTU_EXEMPT_B           1101
#define IDC_LBSETPTU_RATE_C             1103
#define IDC_LBSETPTU_EXEMPT_C           1104
#define IDC_LBSETPTU_RATE_D             1106
#define IDC_LBSETPTU_EXEMPT_D           1107
#define IDC_LBSETPTU_RATE_E             1109
#define IDC_LBSETPTU_EXEMPT_E           1110
#define IDC_LBSETPTU_RATE_F             1112
#define IDC_LBSETPTU_EXEMPT_F           1113
#define IDC_LBSETPTU_RATE_G             1115
#define IDC_LBSETPTU_EXEMPT_G           1116
#define IDC_LBSETPTU_REGISTER_NO        1117
#define IDC_LBSETPTU_CASHIER            1118
#define IDC_LBSETPTU_REGISTER_NO_LABEL  1119
#define IDC_LBSETPTU_CASHIER_LABEL      1120
// The labels, unlike the boxes and edits, are consecutive from A to G: 1121 to 1127.
#define IDC_LBSETPTU_LABEL_A            1121
#define IDC_LBSETPTU_LABEL_B            1122
#define IDC_LBSETPTU_LABEL_C            1123
#define IDC_LBSETPTU_LABEL_D            1124
#define IDC_LBSETPTU_LABEL_E            1125
#define IDC_LBSETPTU_LABEL_F            1126
#define IDC_LBSETPTU_LABEL_G            1127
#define IDC_LBSETPTU_COUNT_LABEL        1131
#define IDC_LBSETPTU_COUNT              1132    // the up-down's buddy
// The message map and the row counter are bound to this control and not to its buddy, because
// UDN_DELTAPOS comes from the up-down itself.
#define IDC_LBSETPTU_COUNT_SPIN         1133
#define IDC_LBSETPTU_DEFAULTS           1134    // "Wart. domyśl."
#define IDC_LBSETPTU_REGISTER_GROUP     1136
#define IDC_LBSETPTU_REGISTER_ON        1137
#define IDC_LBSETPTU_DATE_GROUP         1138
// Its click goes to the switched date group, and while it is off no date is put in the record.
#define IDC_LBSETPTU_DATE_ON            1139
#define IDC_LBSETPTU_DATE               1142

// ---- Dialog 132: transaction start (LBTRSHDR) ----
#define IDD_LBTRSHDR                    132
#define IDC_LBTRSHDR_SEND               1064    // "&Wyślij"
#define IDC_LBTRSHDR_ONLINE             1068    // "Paragon &ON-LINE"
// 1070 is a line count in this dialog but the "Anuluj" button in dialog 130, so the two names must
// not be mixed up.
#define IDC_LBTRSHDR_LINES              1070    // line count, buddy of the spin control
#define IDC_LBTRSHDR_LINES_SPIN         1071
#define IDC_LBTRSHDR_LINES_LABEL        1073    // "Pozycje sprzedaży:"

// ---- Dialog 133: transaction line (LBTRSLN) ----
#define IDD_LBTRSLN                     133
// The discount group and its switch, and the defaults and send buttons, have the same numbers as
// in dialog 130: 1057, 1058, 1063 and 1064.
#define IDC_LBTRSLN_DISCOUNT_GROUP      1057    // "Rabat"
#define IDC_LBTRSLN_DISCOUNT            1058    // switches the discount fields
#define IDC_LBTRSLN_DEFAULTS            1063    // "Wart. domyśl."
#define IDC_LBTRSLN_SEND                1064    // "&Wyślij", hidden
// Labels and fields do not pair up by a fixed distance. The quantity label 1074 belongs to field
// 1077, with the name pair 1075 and 1076 in between; from the price on, the label follows its
// field.
#define IDC_LBTRSLN_QUANTITY_LABEL      1074
#define IDC_LBTRSLN_NAME_LABEL          1075
#define IDC_LBTRSLN_NAME                1076
#define IDC_LBTRSLN_QUANTITY            1077
#define IDC_LBTRSLN_PTU_LABEL           1078
#define IDC_LBTRSLN_PTU                 1079
#define IDC_LBTRSLN_PRICE               1080
#define IDC_LBTRSLN_PRICE_LABEL         1081
#define IDC_LBTRSLN_GROSS               1082
#define IDC_LBTRSLN_GROSS_LABEL         1083
// Value and kind are 1084 and 1085, but their labels come in the opposite order: 1090 for the
// value and 1089 for the kind.
#define IDC_LBTRSLN_DISCOUNT_VALUE      1084
#define IDC_LBTRSLN_DISCOUNT_KIND       1085
#define IDC_LBTRSLN_LINES               1086    // the lines sent since the last reset
#define IDC_LBTRSLN_ADD                 1087    // "&Dodaj"
#define IDC_LBTRSLN_REMOVE              1088    // "&Usun", hidden
#define IDC_LBTRSLN_DISCOUNT_KIND_LABEL 1089
#define IDC_LBTRSLN_DISCOUNT_VALUE_LABEL 1090

// ---- Dialog 141: deposits (LBDEP) ----
#define IDD_LBDEP                       141
// The defaults button is 1134 here and in dialogs 138, 137 and 131, but 1063 in dialogs 133 and
// 130.
#define IDC_LBDEP_DEFAULTS              1134    // "Wart. domyśl."
#define IDC_LBDEP_NUMBER                1145
#define IDC_LBDEP_SEND                  1154    // "Wyślij"
// Radio functions such as CheckRadioButton take the first and last id of a group, so 1155 and 1156
// should stay neighbours, with no other control's number between them.
#define IDC_LBDEP_TAKEN                 1155    // "Pobrana", first of the radio group
#define IDC_LBDEP_RETURNED              1156    // "Zwrócona"
#define IDC_LBDEP_STORNO                1157
#define IDC_LBDEP_AMOUNT                1158
// The fields behind this switch are not numbered together: the number is 1145 with label 1165, the
// quantity 1163 with label 1162.
#define IDC_LBDEP_OPTIONAL              1160    // switches number and quantity
#define IDC_LBDEP_OPTIONAL_GROUP        1161    // "Opcjonalne"
#define IDC_LBDEP_QUANTITY_LABEL        1162
#define IDC_LBDEP_QUANTITY              1163
#define IDC_LBDEP_NUMBER_LABEL          1165

// ---- Dialog 130: transaction end, current command set (LBTRXEND1) ----
#define IDD_LBTRXEND1                   130
// This dialog is nearly full between 1000 and 1070: with 1065 for IDC_CLOSE, just 1007, 1009 and
// 1011 are not taken. A new control needs one of those or a number above 1070.
#define IDC_LBTRXEND1_REGISTER_NO       1000
#define IDC_LBTRXEND1_CASHIER           1001
#define IDC_LBTRXEND1_REGISTER_NO_LABEL 1002
#define IDC_LBTRXEND1_CASHIER_LABEL     1003
#define IDC_LBTRXEND1_SYSTEM_NUMBER     1004
#define IDC_LBTRXEND1_SYSTEM_NUMBER_LABEL 1005
// The three lines go in steps of two: 1006, 1008, 1010. The next step, 1012, is already the label
// of the line count.
#define IDC_LBTRXEND1_LINE1             1006
#define IDC_LBTRXEND1_LINE2             1008
#define IDC_LBTRXEND1_LINE3             1010
#define IDC_LBTRXEND1_LINE_COUNT_LABEL  1012
#define IDC_LBTRXEND1_PAYMENT_KIND_LABEL 1013
#define IDC_LBTRXEND1_PAYMENT_NAME      1014
#define IDC_LBTRXEND1_PAYMENT_NAME_LABEL 1015
#define IDC_LBTRXEND1_PAYMENT_KIND      1016
#define IDC_LBTRXEND1_TAKEN_NUMBER_LABEL 1017
// In the payment, taken and returned groups alike, the remove button is one above the add button:
// 1018 and 1019, 1024 and 1025, 1038 and 1039.
#define IDC_LBTRXEND1_PAYMENT_ADD       1018        // "Dodaj"
#define IDC_LBTRXEND1_PAYMENT_REMOVE    1019        // "Usuń"
#define IDC_LBTRXEND1_TAKEN_QUANTITY    1020
#define IDC_LBTRXEND1_TAKEN_QUANTITY_LABEL 1021
#define IDC_LBTRXEND1_PAYMENTS          1022        // list of payment forms
// The buddy and its spin are not neighbours here: 1023 and 1028.
#define IDC_LBTRXEND1_LINE_COUNT        1023        // the spin's buddy
#define IDC_LBTRXEND1_TAKEN_ADD         1024        // "Dodaj"
#define IDC_LBTRXEND1_TAKEN_REMOVE      1025        // "Usuń"
#define IDC_LBTRXEND1_TAKEN_LIST        1026        // list of deposits taken
#define IDC_LBTRXEND1_DISCOUNT_KIND_LABEL 1027
#define IDC_LBTRXEND1_LINE_COUNT_SPIN   1028
#define IDC_LBTRXEND1_PAYMENT_AMOUNT    1029
#define IDC_LBTRXEND1_PAYMENT_AMOUNT_LABEL 1030
#define IDC_LBTRXEND1_RETURNED_GROUP    1031        // "Kaucja zwrócona"
#define IDC_LBTRXEND1_TAKEN_GROUP       1032        // "Kaucja pobrana"
#define IDC_LBTRXEND1_PAYMENT_GROUP     1033        // "Formy płatności"
#define IDC_LBTRXEND1_TAKEN_NUMBER      1034
#define IDC_LBTRXEND1_RETURNED_NUMBER_LABEL 1035
#define IDC_LBTRXEND1_RETURNED_QUANTITY 1036
#define IDC_LBTRXEND1_RETURNED_QUANTITY_LABEL 1037
#define IDC_LBTRXEND1_RETURNED_ADD      1038        // "Dodaj"
#define IDC_LBTRXEND1_RETURNED_REMOVE   1039        // "Usuń"
#define IDC_LBTRXEND1_RETURNED_LIST     1040        // list of deposits returned
#define IDC_LBTRXEND1_RETURNED_NUMBER   1041
#define IDC_LBTRXEND1_TOTAL             1042
#define IDC_LBTRXEND1_TOTAL_LABEL       1043
#define IDC_LBTRXEND1_DSP               1044
#define IDC_LBTRXEND1_DSP_LABEL         1045
#define IDC_LBTRXEND1_TAKEN_AMOUNT      1046
#define IDC_LBTRXEND1_TAKEN_AMOUNT_LABEL 1047
#define IDC_LBTRXEND1_PAID              1048
#define IDC_LBTRXEND1_PAID_LABEL        1049
#define IDC_LBTRXEND1_CHANGE            1050
#define IDC_LBTRXEND1_CHANGE_LABEL      1051
#define IDC_LBTRXEND1_DISCOUNT_VALUE    1052
// The switches stand in the opposite order to their fields: the amount paid is 1048 and the change
// 1050, but the change switch is 1053 and the paid switch 1054.
#define IDC_LBTRXEND1_CHANGE_ON         1053
#define IDC_LBTRXEND1_PAID_ON           1054
#define IDC_LBTRXEND1_DISCOUNT_VALUE_LABEL 1055
#define IDC_LBTRXEND1_DISCOUNT_KIND     1056
#define IDC_LBTRXEND1_DISCOUNT_GROUP    1057        // "Rabat:"
#define IDC_LBTRXEND1_DISCOUNT_ON       1058
#define IDC_LBTRXEND1_RETURNED_ON       1059
#define IDC_LBTRXEND1_TAKEN_ON          1060
#define IDC_LBTRXEND1_PAYMENTS_ON       1061
#define IDC_LBTRXEND1_SYSTEM_NUMBER_ON  1062
#define IDC_LBTRXEND1_DEFAULTS          1063        // "Wart. domyśl."
#define IDC_LBTRXEND1_SEND              1064        // "Zatwierdź"
// 1065 "Koniec" is IDC_CLOSE.
#define IDC_LBTRXEND1_LINES_ON          1066
#define IDC_LBTRXEND1_LINES_GROUP       1067        // "&Linie dodatkowe"
// Numbered apart from the other returned deposit controls, which lie between 1031 and 1041, with
// their switch at 1059.
#define IDC_LBTRXEND1_RETURNED_AMOUNT   1068
#define IDC_LBTRXEND1_RETURNED_AMOUNT_LABEL 1069
#define IDC_LBTRXEND1_CANCEL_TRANSACTION 1070       // "Anuluj"

// ---- Dialog 131: transaction end, older command set (LBTRXEND) ----
#define IDD_LBTRXEND                    131
#define IDC_LBTRXEND_LINE4              1009
#define IDC_LBTRXEND_LINE5              1011
#define IDC_LBTRXEND_CHEQUE_NAME        1016
#define IDC_LBTRXEND_CHEQUE_NAME_LABEL  1017
// 1018 is a text field here but the "Dodaj" button for payments in dialog 130. The total and its
// label, 1042 and 1043, do match in both dialogs.
#define IDC_LBTRXEND_VOUCHER_NAME       1018
#define IDC_LBTRXEND_VOUCHER_NAME_LABEL 1019
#define IDC_LBTRXEND_CHEQUE_AMOUNT      1031
#define IDC_LBTRXEND_CHEQUE_AMOUNT_LABEL 1032
#define IDC_LBTRXEND_VOUCHER_AMOUNT     1034
#define IDC_LBTRXEND_VOUCHER_AMOUNT_LABEL 1035
#define IDC_LBTRXEND_DEPOSIT_TAKEN      1038
#define IDC_LBTRXEND_DEPOSIT_TAKEN_AMOUNT_LABEL 1039
#define IDC_LBTRXEND_DEPOSIT_RETURNED   1040
#define IDC_LBTRXEND_DEPOSIT_RETURNED_AMOUNT_LABEL 1041
#define IDC_LBTRXEND_TOTAL              1042
#define IDC_LBTRXEND_TOTAL_LABEL        1043
#define IDC_LBTRXEND_CARD_ON            1072
#define IDC_LBTRXEND_CHEQUE_ON          1073
#define IDC_LBTRXEND_VOUCHER_ON         1074
#define IDC_LBTRXEND_DEPOSIT_TAKEN_ON   1075
// The run of switches skips 1076: card, cheque, voucher and deposit taken are 1072 to 1075, and
// deposit returned is 1077.
#define IDC_LBTRXEND_DEPOSIT_RETURNED_ON 1077
#define IDC_LBTRXEND_DEFAULTS           1134    // "Wart. domyśl."
#define IDC_LBTRXEND_PAID_LABEL         1136
#define IDC_LBTRXEND_SEND               1154    // "Zatwierdź"
#define IDC_LBTRXEND_VOUCHER_LABEL      1167    // "Bon"
#define IDC_LBTRXEND_DEPOSIT_TAKEN_LABEL 1168   // "Przyjęcie"
#define IDC_LBTRXEND_DEPOSIT_RETURNED_LABEL 1169 // "Wydanie"
#define IDC_LBTRXEND_CHEQUE_LABEL       1170    // "Czek"
#define IDC_LBTRXEND_CARD_LABEL         1171    // "Karta"
// For the card each label is one below its field, 1172 for 1173 and 1174 for 1175. For the cheque
// and the voucher the label is one above, as in 1016 and 1017.
#define IDC_LBTRXEND_CARD_NAME_LABEL    1172
#define IDC_LBTRXEND_CARD_NAME          1173
#define IDC_LBTRXEND_CARD_AMOUNT_LABEL  1174
#define IDC_LBTRXEND_CARD_AMOUNT        1175
#define IDC_LBTRXEND_CODE               1177
#define IDC_LBTRXEND_LINES_ON           1178
#define IDC_LBTRXEND_LINES_GROUP        1179    // "&Linie dodatkowe"
#define IDC_LBTRXEND_DISCOUNT_ON        1180
#define IDC_LBTRXEND_DISCOUNT_GROUP     1181    // "Rabat / dopłata"
#define IDC_LBTRXEND_DISCOUNT_RATE_LABEL 1184
#define IDC_LBTRXEND_DISCOUNT_RATE      1185
#define IDC_LBTRXEND_CANCEL_TRANSACTION 1186    // "Anuluj"
#define IDC_LBTRXEND_CHANGE_LABEL       1187
#define IDC_LBTRXEND_CHANGE             1188
#define IDC_LBTRXEND_PAID               1189
#define IDC_LBTRXEND_CHANGE_ON          1190
#define IDC_LBTRXEND_PAID_ON            1191
// This dialog has its own close button number, so a handler bound to IDC_CLOSE (1065) does not
// receive its click.
#define IDC_LBTRXEND_CLOSE              1192    // "Koniec"
#define IDC_LBTRXEND_LINE_COUNT_LABEL   1193
#define IDC_LBTRXEND_LINE_COUNT         1194    // the up-down's buddy
#define IDC_LBTRXEND_LINE_COUNT_SPIN    1195
#define IDC_LBTRXEND_LINE1              1196
#define IDC_LBTRXEND_LINE2              1197
#define IDC_LBTRXEND_LINE3              1198
// The discount and surcharge radio buttons are neighbours, 1199 and 1200, as a first-to-last id
// range needs.
#define IDC_LBTRXEND_DISCOUNT           1199    // "Rabat", first of the radio group
#define IDC_LBTRXEND_SURCHARGE          1200    // "Dopłata"

// ---- Dialog 140: long status (LBFSTRQ) ----
#define IDD_LBFSTRQREP                  140
// Rates, totalizers and receipt texts each run consecutively from A to G, starting at 1121, 1128
// and 1141. Rate F, the sixth, is thus 1126, 1133 and 1146. New ids must not split these runs.
#define IDC_LBFSTRQREP_RATE_A           1121    // "Stawki PTU"
#define IDC_LBFSTRQREP_RATE_B           1122
#define IDC_LBFSTRQREP_RATE_C           1123
#define IDC_LBFSTRQREP_RATE_D           1124
#define IDC_LBFSTRQREP_RATE_E           1125
#define IDC_LBFSTRQREP_RATE_F           1126
#define IDC_LBFSTRQREP_RATE_G           1127
#define IDC_LBFSTRQREP_TOTALIZER_A      1128    // "Totalizery"
#define IDC_LBFSTRQREP_TOTALIZER_B      1129
#define IDC_LBFSTRQREP_TOTALIZER_C      1130
#define IDC_LBFSTRQREP_TOTALIZER_D      1131
#define IDC_LBFSTRQREP_TOTALIZER_E      1132
#define IDC_LBFSTRQREP_TOTALIZER_F      1133
// 1134 is a display field here, while four other dialogs use the number for their defaults button.
#define IDC_LBFSTRQREP_TOTALIZER_G      1134
#define IDC_LBFSTRQREP_UNIQUE_NUMBER    1135
#define IDC_LBFSTRQREP_CASH             1136
#define IDC_LBFSTRQREP_RECEIPTS         1137
#define IDC_LBFSTRQREP_RAM_CLEARS       1138
#define IDC_LBFSTRQREP_LAST_RECORD      1139
#define IDC_LBFSTRQREP_FISCALIZATION    1140
#define IDC_LBFSTRQREP_RECEIPT_TEXT_A   1141    // "Paragon"
#define IDC_LBFSTRQREP_RECEIPT_TEXT_B   1142
#define IDC_LBFSTRQREP_RECEIPT_TEXT_C   1143
#define IDC_LBFSTRQREP_RECEIPT_TEXT_D   1144
#define IDC_LBFSTRQREP_RECEIPT_TEXT_E   1145
#define IDC_LBFSTRQREP_RECEIPT_TEXT_F   1146
#define IDC_LBFSTRQREP_RECEIPT_TEXT_G   1147
#define IDC_LBFSTRQREP_DAILY_RECORDS    1148
#define IDC_LBFSTRQREP_FREE_RECORDS     1149
#define IDC_LBFSTRQREP_REFRESH          1150    // "Uaktualnij"
// The status flags take six numbers in a row, 1151 to 1156, directly after the refresh button.
#define IDC_LBFSTRQREP_FISCAL           1151
#define IDC_LBFSTRQREP_TRAINING         1152
#define IDC_LBFSTRQREP_PREV_SEQ_ERROR   1153
#define IDC_LBFSTRQREP_BLOCKED_GOODS    1154
#define IDC_LBFSTRQREP_ACTIVE           1155
#define IDC_LBFSTRQREP_TRF              1156

// ---- Dialog 139: fiscal memory reader (LBFSTRQ) ----
#define IDD_LBFSTRQ                     139
// The reader reuses numbers of the long status dialog: 1141 is the record tree here and the
// receipt text of rate A there.
#define IDC_LBFSTRQ_RECORDS             1141    // the tree of the records read
#define IDC_LBFSTRQ_DATE                1142
#define IDC_LBFSTRQ_TIME                1143
#define IDC_LBFSTRQ_NUMBER              1145
#define IDC_LBFSTRQ_FIRST_GROUP         1146    // "Pierwszy rekord"
// Picks whether reading starts from a date or a record number; 1147 and 1148 are neighbours, so
// they work as one radio range.
#define IDC_LBFSTRQ_BY_DATE             1147    // "Data", first of the radio group
#define IDC_LBFSTRQ_BY_NUMBER           1148    // "Numer"
#define IDC_LBFSTRQ_READ                1149    // "&Pobierz"

// ---- Dialog 143: sequence snooper ----
#define IDD_SNOOPER                     143
#define IDC_SNOOPER_LINES               1166
