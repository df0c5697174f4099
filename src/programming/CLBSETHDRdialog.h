#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CLBSETHDRdialog final : public CCommandDialog<CLBSETHDRdialog> {
public:
    static constexpr UINT kTemplateId = 138;
    static constexpr auto kAppPointer = &CDemoApp::p_CLBSETHDRdialog;
    static constexpr const wchar_t* kNewFailedText = L"new CLBSETHDRdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBSETHDRdialog->Create() failed !";
    static const fw::MessageMap<CLBSETHDRdialog> kMessages;

    explicit CLBSETHDRdialog(CDemoApp& app) noexcept : CCommandDialog(app) {}

private:
    bool OnInitDialog() override;
};
