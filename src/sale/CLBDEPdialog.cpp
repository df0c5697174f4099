#include "sale/CLBDEPdialog.h"

#include "resources/resource.h"

const fw::MessageMap<CLBDEPdialog> CLBDEPdialog::kMessages{
    .commands = {{IDC_CLOSE, BN_CLICKED, &CLBDEPdialog::OnClose}},
};
