#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CSnooperDialog final : public CCommandDialog<CSnooperDialog> {
public:
    static constexpr UINT kTemplateId = 143;
    static constexpr auto kAppPointer = &CDemoApp::p_CSnooperDialog;
    static constexpr const wchar_t* kNewFailedText = L"new CSnooperDialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CSnooperDialog->Create() failed !";
    static const fw::MessageMap<CSnooperDialog> kMessages;

    explicit CSnooperDialog(CDemoApp& app) noexcept : CCommandDialog(app) {}

private:
    // "Zamknij" and Esc both close the snooper.
    void OnOK() override { OnClose(); }
    void OnCancel() override { OnClose(); }
};
