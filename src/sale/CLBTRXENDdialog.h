#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CLBTRXENDdialog final : public CCommandDialog<CLBTRXENDdialog> {
public:
    static constexpr UINT kTemplateId = 131;
    static constexpr auto kAppPointer = &CDemoApp::p_CLBTRXENDdialog;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRXENDdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRXENDdialog->Create() failed !";
    static const fw::MessageMap<CLBTRXENDdialog> kMessages;

    explicit CLBTRXENDdialog(CDemoApp& app) noexcept : CCommandDialog(app) {}
};
