#pragma once
#include "device/DeviceSession.h"
#include "framework/SwitchedGroup.h"
#include "routing/CommandDialog.h"

// Starts a receipt: on-line, or with a declared number of sales lines (1 to 80).
class CLBTRSHDRdialog final : public CCommandDialog<CLBTRSHDRdialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRSHDRdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRSHDRdialog->Create() failed !";
    static const fw::MessageMap<CLBTRSHDRdialog> kMessages;

    explicit CLBTRSHDRdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    void OnSend();
    void OnOnLineClicked();

    fw::CSwitchedGroup m_lines;   // the line count, in use while "on-line" is clear
    fw::CControl m_edLines;
    bool m_bLinesEnabled = false;
    const CDeviceSession& m_session;
};
