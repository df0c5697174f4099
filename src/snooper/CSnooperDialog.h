#pragma once
#include <memory>
#include <string>

#include "framework/ListBox.h"
#include "routing/CommandDialog.h"
#include "snooper/LineQueue.h"
#include "snooper/SnooperReader.h"

// The live view of the mailslot: one list line per message, the newest kMaxLines kept.
class CSnooperDialog final : public CCommandDialog<CSnooperDialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new CSnooperDialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CSnooperDialog->Create() failed !";
    static constexpr int kMaxLines = 500;
    static const fw::MessageMap<CSnooperDialog> kMessages;

    // Reads the mailslot that the application created at start-up.
    explicit CSnooperDialog(HANDLE mailslot) noexcept : m_hSlot(mailslot) {}

private:
    bool OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // "Zamknij" and Esc both close the snooper.
    void OnOK() override { OnClose(); }
    void OnCancel() override { OnClose(); }

    void OnLinesArrived();
    void ShowWaitingLines();
    void AppendLine(const std::wstring& line);

    fw::CListBox m_list;
    HANDLE m_hSlot = nullptr;
    int m_nLines = 0;
    bool m_bFlooded = false;   // many lines came in while the last batch was being inserted
    CLineQueue m_lines{kMaxLines};
    // Declared after the queue it pushes into, so that it stops first.
    std::unique_ptr<CSnooperReader> m_pReader;
};
