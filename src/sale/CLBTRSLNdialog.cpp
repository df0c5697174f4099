#include "sale/CLBTRSLNdialog.h"

#include "resources/resource.h"

const fw::MessageMap<CLBTRSLNdialog> CLBTRSLNdialog::kMessages{
    .commands = {{IDC_CLOSE, BN_CLICKED, &CLBTRSLNdialog::OnClose}},
};

bool CLBTRSLNdialog::OnInitDialog() {
    DisableCancelButton();
    return true;
}
