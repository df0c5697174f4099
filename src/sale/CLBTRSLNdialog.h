#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CLBTRSLNdialog final : public CCommandDialog<CLBTRSLNdialog> {
public:
    static constexpr UINT kTemplateId = 133;
    static constexpr auto kAppPointer = &CDemoApp::p_CLBTRSLNdialog;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRSLNdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRSLNdialog->Create() failed !";
    static const fw::MessageMap<CLBTRSLNdialog> kMessages;

    explicit CLBTRSLNdialog(CDemoApp& app) noexcept : CCommandDialog(app) {}

private:
    bool OnInitDialog() override;
};
