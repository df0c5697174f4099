#include "sale/CLBTRSHDRdialog.h"

#include "resources/resource.h"

const fw::MessageMap<CLBTRSHDRdialog> CLBTRSHDRdialog::kMessages{
    .commands = {{IDC_CLOSE, BN_CLICKED, &CLBTRSHDRdialog::OnClose}},
};

bool CLBTRSHDRdialog::OnInitDialog() {
    DisableCancelButton();
    return true;
}
