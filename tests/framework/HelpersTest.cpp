/*
 * Exercises the dialog helpers on a real window: a test ties a helper to the controls of a small
 * dialog, acts on it, then reads the state back from the helper and from the controls themselves.
 * The dialog's message map is empty, so the tests call Follow() after a click, and OnDeltaPos()
 * with a spin notification they build. The groups and row helpers need Attach before anything
 * else, and the window they refer to lives from SetUp to TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDialogIds.h"
#include "framework/ComboBox.h"
#include "framework/CountedRows.h"
#include "framework/DialogBase.h"
#include "framework/ListGroup.h"
#include "framework/SwitchedGroup.h"
#include "framework/SwitchedRows.h"
#include "sale/KindCatalogue.h"
#include "support/DialogControls.h"

namespace {

// A dialog with nothing of its own: each test attaches the helper it needs.
class CTestDialog final : public fw::CDialogBase<CTestDialog> {
public:
    static const fw::MessageMap<CTestDialog> kMessages;
    CTestDialog() noexcept : fw::CDialogBase<CTestDialog>(IDD_FRAMEWORK_TEST) {}
};
const fw::MessageMap<CTestDialog> CTestDialog::kMessages{};

// Indexed by the row number that the helpers pass to their callbacks, which counts from 0.
constexpr int kRows[] = {IDC_TEST_ROW1, IDC_TEST_ROW2, IDC_TEST_ROW3};
constexpr fw::CListGroup::Ids kListIds{
    IDC_TEST_LIST_ON,
    {IDC_TEST_FIELD1, IDC_TEST_FIELD2, IDC_TEST_FIELD3},
    IDC_TEST_ADD,
    IDC_TEST_REMOVE,
    IDC_TEST_LIST,
    {IDC_TEST_LABEL1, IDC_TEST_LABEL2, IDC_TEST_LABEL3, IDC_TEST_LIST_GROUP},
};
constexpr fw::CListView::Column kColumns[] = {{L"A", L"__A__"}, {L"B", L"__B__"}, {L"C", L"__C__"}};

class HelpersTest : public testing::Test, protected DialogControls {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp skips the test body, so no test runs without a window.
        ASSERT_TRUE(m_dialog.Create(nullptr));
        // The inherited helpers such as Enabled, Text and Click find their controls through this
        // handle, so it is set before a test uses them.
        dialog = m_dialog.Hwnd();
        ::ShowWindow(dialog, SW_SHOWNOACTIVATE);
    }
    // Helpers made in a test body are gone by now, as its locals are destroyed before TearDown
    // runs.
    void TearDown() override { m_dialog.DestroyWindow(); }

    std::vector<bool> RowsEnabled() const {
        std::vector<bool> enabled;
        for (const int id : kRows) enabled.push_back(Enabled(id));
        return enabled;
    }
    // The notification a click on the spin sends: from `pos`, `delta` steps.
    static NMUPDOWN SpinStep(int pos, int delta) {
        // The handlers are given only the NMHDR, the first member of NMUPDOWN, so the whole
        // structure has to stay alive during the call.
        NMUPDOWN change{};
        change.hdr.code = UDN_DELTAPOS;
        // iPos is the position before the step; the one asked for is iPos + iDelta.
        change.iPos = pos;
        change.iDelta = delta;
        return change;
    }
    // Sets the first field only, so the other columns take whatever their fields hold at that
    // moment.
    void AddRow(const fw::CListGroup& list, const std::wstring& first) const {
        list.SetField(0, first);
        list.AddRow();
    }

    CTestDialog m_dialog;
};

TEST_F(HelpersTest, SwitchedGroupEnablesItsControlsAsItsBoxSaysAndKeepsTheirTexts) {
    using Enables = fw::CSwitchedGroup::Enables;
    struct Case {
        Enables enables;
        bool checked;
        bool on;
    };
    for (const Case& c : {Case{Enables::WhenChecked, true, true}, Case{Enables::WhenChecked, false, false},
                          Case{Enables::WhenClear, true, false}, Case{Enables::WhenClear, false, true}}) {
        SCOPED_TRACE(testing::Message() << "when clear " << (c.enables == Enables::WhenClear) << ", checked " << c.checked);
        fw::CSwitchedGroup group;
        group.Attach(m_dialog, IDC_TEST_SWITCH, {IDC_TEST_SWITCHED_A, IDC_TEST_SWITCHED_B}, c.enables);
        SetText(IDC_TEST_SWITCHED_A, L"kept");
        group.SetChecked(c.checked);
        EXPECT_EQ(Checked(IDC_TEST_SWITCH), c.checked);
        EXPECT_EQ(group.IsOn(), c.on);
        EXPECT_EQ(Enabled(IDC_TEST_SWITCHED_A), c.on);
        EXPECT_EQ(Enabled(IDC_TEST_SWITCHED_B), c.on);
        EXPECT_EQ(Text(IDC_TEST_SWITCHED_A), L"kept");
        // A click checks the box only; Follow() is what the table entry calls after it.
        Click(IDC_TEST_SWITCH);
        EXPECT_EQ(Enabled(IDC_TEST_SWITCHED_A), c.on);
        group.Follow();
        // One click turned the box over, so the controls now have the opposite state: for
        // WhenClear with a checked box, off becomes on.
        EXPECT_EQ(Enabled(IDC_TEST_SWITCHED_A), !c.on);
    }
}

TEST_F(HelpersTest, CountedRowsFollowTheSpinWithinItsRange) {
    fw::CCountedRows rows;
    // The range is 1 to 3, yet EnableRows below also takes 0, which turns all rows off.
    rows.Attach(m_dialog, IDC_TEST_COUNT_SPIN, 1, 3,
                [this](int row, bool inUse) { ::EnableWindow(Item(kRows[row]), inUse ? TRUE : FALSE); });
    rows.SetCount(2);
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(RowsEnabled(), (std::vector<bool>{true, true, false}));

    rows.EnableRows(4);   // above the range: nothing changes
    EXPECT_EQ(RowsEnabled(), (std::vector<bool>{true, true, false}));
    rows.EnableRows(0);
    EXPECT_EQ(RowsEnabled(), (std::vector<bool>{false, false, false}));

    struct Step {
        int pos;
        int delta;
        std::vector<bool> enabled;
    };
    // Each step asks for pos + delta rows: 1 + 1 gives two and 2 + 1 three, while 3 + 1 is 4 and 1
    // - 1 is 0, both outside the range, so the rows stay as the step before left them.
    for (const Step& step : {Step{1, 1, {true, true, false}}, Step{2, 1, {true, true, true}},
                             Step{3, 1, {true, true, true}},      // past the top: as it was
                             Step{2, -1, {true, false, false}}, Step{1, -1, {true, false, false}}}) {
        NMUPDOWN change = SpinStep(step.pos, step.delta);
        // As the answer to UDN_DELTAPOS, 0 lets the control make the change; any other value would
        // stop it.
        EXPECT_EQ(rows.OnDeltaPos(change.hdr), 0);
        EXPECT_EQ(RowsEnabled(), step.enabled) << step.pos << " " << step.delta;
    }

    // The count is the spin's, whatever the buddy holds.
    SetText(IDC_TEST_COUNT, L"");
    EXPECT_EQ(rows.Count(), 3);
    SetText(IDC_TEST_COUNT, L"9");
    EXPECT_EQ(rows.Count(), 3);
}

TEST_F(HelpersTest, SwitchedRowsUseAsManyRowsAsTheSpinShowsOnlyWhileOn) {
    fw::CSwitchedRows lines;
    lines.Attach(m_dialog, IDC_TEST_ROWS_ON, {IDC_TEST_COUNT, IDC_TEST_COUNT_SPIN}, IDC_TEST_COUNT_SPIN, 3,
                 [this](int row, bool inUse) { ::EnableWindow(Item(kRows[row]), inUse ? TRUE : FALSE); });
    // Set before the rows are switched off, to show that the position 2 outlasts that and counts
    // again after Follow().
    lines.Spin().SetPos(2);
    lines.SetChecked(false);
    // While off, the count is 0 and not the position of the spin.
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_FALSE(Enabled(IDC_TEST_COUNT_SPIN));
    EXPECT_EQ(RowsEnabled(), (std::vector<bool>{false, false, false}));

    Click(IDC_TEST_ROWS_ON);
    lines.Follow();
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_TRUE(Enabled(IDC_TEST_COUNT_SPIN));
    EXPECT_EQ(RowsEnabled(), (std::vector<bool>{true, true, false}));

    NMUPDOWN change = SpinStep(2, 1);
    lines.OnDeltaPos(change.hdr);
    EXPECT_EQ(RowsEnabled(), (std::vector<bool>{true, true, true}));
}

TEST_F(HelpersTest, ListGroupAddsAndRemovesAtTheEndWithinItsRoom) {
    fw::CListGroup list;
    list.Attach(m_dialog, kListIds, 2);
    list.InsertColumns(kColumns);
    list.SetChecked(true);
    EXPECT_TRUE(Enabled(IDC_TEST_ADD));
    EXPECT_FALSE(Enabled(IDC_TEST_REMOVE));

    // Set once: adding a row does not clear the fields, so both rows carry this b.
    list.SetField(1, L"b");
    AddRow(list, L"first");
    AddRow(list, L"second");
    EXPECT_FALSE(Enabled(IDC_TEST_ADD));   // no room left
    AddRow(list, L"third");                 // refused, as the record has no room
    EXPECT_EQ(list.Rows(), (std::vector<fw::CListGroup::Row>{{L"first", L"b", L""}, {L"second", L"b", L""}}));

    list.RemoveLastRow();
    // Removing one row makes room again, so the add button comes back.
    EXPECT_TRUE(Enabled(IDC_TEST_ADD));
    EXPECT_EQ(ListRowTexts(IDC_TEST_LIST, 0, 1), std::vector<std::wstring>{L"first"});
    list.RemoveLastRow();
    list.RemoveLastRow();                   // nothing left to remove
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(Enabled(IDC_TEST_REMOVE));
    EXPECT_EQ(Text(IDC_TEST_FIELD1), L"third");   // the fields keep their texts
}

// Clearing a group that is switched off must not leave its add button usable.
TEST_F(HelpersTest, ListGroupClearKeepsASwitchedOffGroupDisabled) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        fw::CListGroup list;
        list.Attach(m_dialog, kListIds, 2);
        list.SetChecked(true);
        // Added while the group is on, so that Clear() has a row to remove in both passes.
        AddRow(list, L"row");
        list.SetChecked(on);
        list.Clear();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(ListRowCount(IDC_TEST_LIST), 0);
        EXPECT_EQ(Enabled(IDC_TEST_ADD), on);
        EXPECT_FALSE(Enabled(IDC_TEST_REMOVE));
        EXPECT_EQ(Enabled(IDC_TEST_FIELD1), on);
    }
}

// The list view's own count is the group's: rows it loses some other way are not counted.
TEST_F(HelpersTest, ListGroupCountsTheListViewsRows) {
    fw::CListGroup list;
    list.Attach(m_dialog, kListIds, 3);
    list.SetChecked(true);
    AddRow(list, L"one");
    AddRow(list, L"two");
    ::SendMessageW(Item(IDC_TEST_LIST), LVM_DELETEITEM, 0, 0);
    // A counter kept apart from the list view would still say 2 here.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Rows(), (std::vector<fw::CListGroup::Row>{{L"two", L"", L""}}));
    AddRow(list, L"three");
    EXPECT_EQ(ListRowTexts(IDC_TEST_LIST, 1, 1), std::vector<std::wstring>{L"three"});
}

TEST_F(HelpersTest, KindCatalogueFillsItsBoxInOrderAndCodesAnyOtherTextAsOther) {
    enum class Kind { Cash, Card, Other };
    static constexpr KindName<Kind> kKinds[] = {{L"Gotówka", Kind::Cash}, {L"Karta", Kind::Card}};
    constexpr CKindCatalogue<Kind> catalogue(kKinds, Kind::Other);
    const fw::CComboBox box(Item(IDC_TEST_COMBO));
    catalogue.FillComboBox(box);
    // Two, not three: the kind for other texts has no line in the box.
    ASSERT_EQ(box.Count(), 2);
    EXPECT_EQ(box.ItemText(0), L"Gotówka");
    EXPECT_EQ(box.ItemText(1), L"Karta");

    struct Case {
        const wchar_t* text;
        Kind kind;
    };
    // Case does not matter, not even for Ó, but a trailing space or an empty text already falls to
    // Other.
    for (const Case& c : {Case{L"GOTÓWKA", Kind::Cash}, Case{L"karta", Kind::Card}, Case{L"Karta ", Kind::Other},
                          Case{L"", Kind::Other}, Case{L"czek", Kind::Other}})
        EXPECT_EQ(catalogue.CodeOf(c.text), c.kind) << testing::PrintToString(std::wstring(c.text));
}

}  // namespace
