#include "programming/CLBSETHDRdialog.h"

#include "resources/resource.h"

const fw::MessageMap<CLBSETHDRdialog> CLBSETHDRdialog::kMessages{
    .commands = {{IDC_CLOSE, BN_CLICKED, &CLBSETHDRdialog::OnClose}},
};

bool CLBSETHDRdialog::OnInitDialog() {
    DisableCancelButton();
    return true;
}
