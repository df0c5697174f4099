#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CLBSETPTUdialog final : public CCommandDialog<CLBSETPTUdialog> {
public:
    static constexpr UINT kTemplateId = 137;
    static constexpr auto kAppPointer = &CDemoApp::p_CLBSETPTUdialog;
    static constexpr const wchar_t* kNewFailedText = L"new CLBSETPTUdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBSETPTUdialog->Create() failed !";
    static const fw::MessageMap<CLBSETPTUdialog> kMessages;

    explicit CLBSETPTUdialog(CDemoApp& app) noexcept : CCommandDialog(app) {}

private:
    bool OnInitDialog() override;
};
