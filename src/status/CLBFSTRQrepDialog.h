#pragma once
#include "routing/CommandDialog.h"

// Not yet built beyond opening and closing.
class CLBFSTRQrepDialog final : public CCommandDialog<CLBFSTRQrepDialog> {
public:
    static constexpr UINT kTemplateId = 140;
    static constexpr auto kAppPointer = &CDemoApp::p_CLBFSTRQrepDialog;
    static constexpr const wchar_t* kNewFailedText = L"new CLBFSTRQrepDialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBFSTRQrepDialog->Create() failed !";
    static const fw::MessageMap<CLBFSTRQrepDialog> kMessages;

    explicit CLBFSTRQrepDialog(CDemoApp& app) noexcept : CCommandDialog(app) {}

private:
    bool OnInitDialog() override;
};
