#include "sale/CLBTRXENDdialog.h"

#include "resources/resource.h"

const fw::MessageMap<CLBTRXENDdialog> CLBTRXENDdialog::kMessages{
    .commands = {{IDC_LBTRXEND_CLOSE, BN_CLICKED, &CLBTRXENDdialog::OnClose}},
};
