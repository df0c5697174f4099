#include "status/CLBFSTRQdialog.h"

#include "resources/resource.h"

const fw::MessageMap<CLBFSTRQdialog> CLBFSTRQdialog::kMessages{
    .commands = {{IDC_CLOSE, BN_CLICKED, &CLBFSTRQdialog::OnClose}},
};

bool CLBFSTRQdialog::OnInitDialog() {
    DisableCancelButton();
    return true;
}
