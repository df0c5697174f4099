#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CLBTRXEND1dialog final : public CCommandDialog<CLBTRXEND1dialog> {
public:
    static constexpr UINT kTemplateId = 130;
    static constexpr auto kAppPointer = &CDemoApp::p_CLBTRXEND1dialog;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRXEND1dialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRXEND1dialog->Create() failed !";
    static const fw::MessageMap<CLBTRXEND1dialog> kMessages;

    explicit CLBTRXEND1dialog(CDemoApp& app) noexcept : CCommandDialog(app) {}
};
