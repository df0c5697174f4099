// The bare dialog on which the framework's helpers are tested.
#pragma once

// Control ids must differ within one dialog, because GetDlgItem finds a single control for an id.
// The dialog's own number names a template and may not be used where a control id is expected.
#define IDD_FRAMEWORK_TEST              900
#define IDC_TEST_SWITCH                 1001
#define IDC_TEST_SWITCHED_A             1002
#define IDC_TEST_SWITCHED_B             1003
#define IDC_TEST_ROWS_ON                1009
#define IDC_TEST_COUNT                  1010
#define IDC_TEST_COUNT_SPIN             1011
// The three row ids are consecutive, so a row's id is IDC_TEST_ROW1 plus its index from 0.
#define IDC_TEST_ROW1                   1020
#define IDC_TEST_ROW2                   1021
#define IDC_TEST_ROW3                   1022
#define IDC_TEST_LIST_ON                1030
#define IDC_TEST_FIELD1                 1031
#define IDC_TEST_FIELD2                 1032
#define IDC_TEST_FIELD3                 1033
#define IDC_TEST_ADD                    1034
#define IDC_TEST_REMOVE                 1035
#define IDC_TEST_LIST                   1036
#define IDC_TEST_LABEL1                 1037
#define IDC_TEST_LABEL2                 1038
#define IDC_TEST_LABEL3                 1039
#define IDC_TEST_LIST_GROUP             1040
#define IDC_TEST_COMBO                  1050
