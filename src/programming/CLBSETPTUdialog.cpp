#include "programming/CLBSETPTUdialog.h"

#include "resources/resource.h"

const fw::MessageMap<CLBSETPTUdialog> CLBSETPTUdialog::kMessages{
    .commands = {{IDC_CLOSE, BN_CLICKED, &CLBSETPTUdialog::OnClose}},
};

bool CLBSETPTUdialog::OnInitDialog() {
    DisableCancelButton();
    return true;
}
