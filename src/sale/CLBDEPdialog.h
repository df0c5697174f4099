#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CLBDEPdialog final : public CCommandDialog<CLBDEPdialog> {
public:
    static constexpr UINT kTemplateId = 141;
    static constexpr auto kAppPointer = &CDemoApp::p_CLBDEPdialog;
    static constexpr const wchar_t* kNewFailedText = L"new p_CLBDEPdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBDEPdialog->Create() failed !";
    static const fw::MessageMap<CLBDEPdialog> kMessages;

    explicit CLBDEPdialog(CDemoApp& app) noexcept : CCommandDialog(app) {}
};
