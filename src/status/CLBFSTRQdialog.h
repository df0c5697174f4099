#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CLBFSTRQdialog final : public CCommandDialog<CLBFSTRQdialog> {
public:
    static constexpr UINT kTemplateId = 139;
    static constexpr auto kAppPointer = &CDemoApp::p_CLBFSTRQdialog;
    static constexpr const wchar_t* kNewFailedText = L"new CLBFSTRQdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBFSTRQdialog->Create() failed !";
    static const fw::MessageMap<CLBFSTRQdialog> kMessages;

    explicit CLBFSTRQdialog(CDemoApp& app) noexcept : CCommandDialog(app) {}

private:
    bool OnInitDialog() override;
};
