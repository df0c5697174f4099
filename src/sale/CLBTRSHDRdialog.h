#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CLBTRSHDRdialog final : public CCommandDialog<CLBTRSHDRdialog> {
public:
    static constexpr UINT kTemplateId = 132;
    static constexpr auto kAppPointer = &CDemoApp::p_CLBTRSHDRdialog;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRSHDRdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRSHDRdialog->Create() failed !";
    static const fw::MessageMap<CLBTRSHDRdialog> kMessages;

    explicit CLBTRSHDRdialog(CDemoApp& app) noexcept : CCommandDialog(app) {}

private:
    bool OnInitDialog() override;
};
